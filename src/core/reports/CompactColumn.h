#pragma once
// One column of a long table whose cells repeat a few distinct values (a report's value
// ids, its goods ids): each row holds the index of its value among the column's distinct
// values in as many bits as their count needs (none for a single value), so that a million
// rows of 20,000 distinct values take under two megabytes instead of four. The rows lie in
// chunks of a fixed number of rows, so that the column grows without copying itself and
// widens a chunk at a time.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace vemoly {

class CompactColumn {
public:
    void Add(uint32_t value);
    uint32_t At(size_t row) const { return m_distinct[LocalAt(row)]; }
    size_t Size() const { return m_size; }
    // Drops the first `count` rows (or all), the rest moving up; keeps the distinct values
    // and the room of the rows for the next ones.
    void DropRows(size_t count);
    // Frees what finds the index of a value, until the next Add needs it again (a table as
    // long as the largest value added).
    void DropLookup();

    // Puts the rows in a new order: `destinationOf(row)`, called once for each row from the
    // first, answers where the row goes (every place once).
    template <typename Destination>
    void Permute(Destination destinationOf) {
        std::vector<Chunk> moved((m_size + kChunkRows - 1) / kChunkRows, NewChunk(m_bits));
        for (size_t row = 0; row < m_size; ++row) {
            const size_t to = destinationOf(row);
            Store(moved[to / kChunkRows], m_bits, to % kChunkRows, LocalAt(row));
        }
        m_chunks = std::move(moved);
    }

    // The distinct values in the order of their first row, and the index of a row's value
    // among them.
    const std::vector<uint32_t>& Distinct() const { return m_distinct; }
    uint32_t LocalAt(size_t row) const { return Load(m_chunks[row / kChunkRows], m_bits, row % kChunkRows); }

private:
    static constexpr size_t kChunkRows = size_t{1} << 15;
    // kChunkRows rows of the column's width, and the bytes that a row's 64-bit read goes past
    // the last of them.
    using Chunk = std::vector<uint8_t>;

    // Values this small (value ids, goods ids) find their index through a table while the
    // column's distinct values fit its two-byte entries, as a report's mostly do; larger
    // values, and every value after, through a map.
    static constexpr uint32_t kTableValues = uint32_t{1} << 20;
    static constexpr size_t kTableIndexes = UINT16_MAX;

    static Chunk NewChunk(size_t bits) { return Chunk(kChunkRows / 8 * bits + sizeof(uint64_t)); }
    static uint32_t Load(const Chunk& chunk, size_t bits, size_t row) {
        const size_t bit = row * bits;
        uint64_t word = 0;
        std::memcpy(&word, chunk.data() + bit / 8, sizeof word);
        return static_cast<uint32_t>((word >> (bit % 8)) & ((uint64_t{1} << bits) - 1));
    }
    static void Store(Chunk& chunk, size_t bits, size_t row, uint32_t index);
    bool InTable(uint32_t value) const { return value < kTableValues && m_distinct.size() <= kTableIndexes; }
    // The index of a value among the distinct ones + 1, 0 for none yet.
    uint32_t LocalOf(uint32_t value);
    void Remember(uint32_t value, uint32_t localPlusOne);
    void Widen();

    std::vector<uint32_t> m_distinct;
    // By value: its index in m_distinct + 1, 0 for none yet.
    std::vector<uint16_t> m_tableLocalOf;
    std::unordered_map<uint32_t, uint32_t> m_mapLocalOf;
    bool m_lookupDropped = false;
    std::vector<Chunk> m_chunks;  // m_bits a row
    size_t m_bits = 0;
    size_t m_size = 0;
};

}  // namespace vemoly
