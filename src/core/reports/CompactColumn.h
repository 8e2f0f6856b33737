#pragma once
// One column of a long table whose cells repeat a few distinct values (a report's value
// ids, its goods ids): each row holds the index of its value among the column's distinct values, one, two
// or four bytes wide as their count needs, so that a million rows of a few thousand
// distinct values take two megabytes instead of four. The rows lie in chunks of a fixed
// size, so that the column grows without copying itself.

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
    // Drops the rows, keeping the distinct values and the room of the rows for the next ones.
    void DropRows() { m_size = 0; }
    // Frees what finds the index of a value, until the next Add needs it again (a table as
    // long as the largest value added).
    void DropLookup();

    // Puts the rows in a new order: `destinationOf(row)`, called once for each row from the
    // first, answers where the row goes (every place once).
    template <typename Destination>
    void Permute(Destination destinationOf) {
        std::vector<Chunk> moved((m_size * m_width + kChunkBytes - 1) / kChunkBytes, Chunk(kChunkBytes));
        for (size_t row = 0; row < m_size; ++row) Store(moved, m_width, destinationOf(row), LocalAt(row));
        m_chunks = std::move(moved);
    }

    // The distinct values in the order of their first row, and the index of a row's value
    // among them.
    const std::vector<uint32_t>& Distinct() const { return m_distinct; }
    uint32_t LocalAt(size_t row) const {
        const size_t offset = row * m_width;  // a chunk holds whole rows of every width
        const uint8_t* at = m_chunks[offset / kChunkBytes].data() + offset % kChunkBytes;
        if (m_width == 1) return at[0];
        if (m_width == 2) return static_cast<uint32_t>(at[0] | at[1] << 8);
        uint32_t index = 0;
        std::memcpy(&index, at, sizeof index);
        return index;
    }

private:
    static constexpr size_t kChunkBytes = size_t{1} << 16;
    using Chunk = std::vector<uint8_t>;  // kChunkBytes

    // Values this small (value ids, goods ids) find their index through a table, larger
    // ones through a map.
    static constexpr uint32_t kTableValues = uint32_t{1} << 20;

    uint32_t& LocalOf(uint32_t value);
    static void Store(std::vector<Chunk>& chunks, size_t width, size_t row, uint32_t index);
    void Widen();

    std::vector<uint32_t> m_distinct;
    // By value: its index in m_distinct + 1, 0 for none yet.
    std::vector<uint32_t> m_tableLocalOf;
    std::unordered_map<uint32_t, uint32_t> m_mapLocalOf;
    bool m_lookupDropped = false;
    std::vector<Chunk> m_chunks;      // m_width bytes a row: the low bytes of the index
    size_t m_width = 1;
    size_t m_size = 0;
};

}  // namespace vemoly
