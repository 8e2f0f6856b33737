#include "core/reports/CompactColumn.h"

#include <algorithm>
#include <bit>

static_assert(std::endian::native == std::endian::little, "a row's bits are read as a little-endian word");

namespace vemoly {

uint32_t CompactColumn::LocalOf(uint32_t value) {
    if (m_lookupDropped) {
        m_lookupDropped = false;
        for (size_t i = 0; i < m_distinct.size(); ++i) Remember(m_distinct[i], static_cast<uint32_t>(i + 1));
    }
    if (InTable(value)) return value < m_tableLocalOf.size() ? m_tableLocalOf[value] : 0;
    const auto found = m_mapLocalOf.find(value);
    return found == m_mapLocalOf.end() ? 0 : found->second;
}

void CompactColumn::Remember(uint32_t value, uint32_t localPlusOne) {
    if (!InTable(value)) {
        if (m_distinct.size() > kTableIndexes) {
            // The first index past the table's entries moves the table into the map.
            for (uint32_t tabled = 0; tabled < m_tableLocalOf.size(); ++tabled) {
                if (m_tableLocalOf[tabled] != 0) m_mapLocalOf.emplace(tabled, m_tableLocalOf[tabled]);
            }
            m_tableLocalOf = {};
        }
        m_mapLocalOf[value] = localPlusOne;
        return;
    }
    if (value >= m_tableLocalOf.size()) m_tableLocalOf.resize(static_cast<size_t>(value) + 1, 0);
    m_tableLocalOf[value] = static_cast<uint16_t>(localPlusOne);
}

void CompactColumn::Add(uint32_t value) {
    uint32_t local = LocalOf(value);
    if (local == 0) {
        m_distinct.push_back(value);
        local = static_cast<uint32_t>(m_distinct.size());
        Remember(value, local);
        if (m_distinct.size() > (uint64_t{1} << m_bits)) Widen();
    }
    if (m_size / kChunkRows >= m_chunks.size()) m_chunks.push_back(NewChunk(m_bits));
    Store(m_chunks[m_size / kChunkRows], m_bits, m_size % kChunkRows, local - 1);
    ++m_size;
}

void CompactColumn::DropRows(size_t count) {
    count = std::min(count, m_size);
    for (size_t row = count; row < m_size; ++row) {
        const size_t to = row - count;
        Store(m_chunks[to / kChunkRows], m_bits, to % kChunkRows, LocalAt(row));
    }
    m_size -= count;
}

void CompactColumn::DropLookup() {
    m_tableLocalOf = {};
    m_mapLocalOf = {};
    m_lookupDropped = true;
}

void CompactColumn::Store(Chunk& chunk, size_t bits, size_t row, uint32_t index) {
    const size_t bit = row * bits;
    const uint64_t mask = ((uint64_t{1} << bits) - 1) << (bit % 8);
    uint64_t word = 0;
    std::memcpy(&word, chunk.data() + bit / 8, sizeof word);
    word = (word & ~mask) | (static_cast<uint64_t>(index) << (bit % 8) & mask);
    std::memcpy(chunk.data() + bit / 8, &word, sizeof word);
}

// One bit more a row, a chunk at a time, so that no more than one chunk is held twice.
void CompactColumn::Widen() {
    const size_t bits = m_bits + 1;
    for (size_t c = 0; c < m_chunks.size(); ++c) {
        Chunk wider = NewChunk(bits);
        const size_t first = c * kChunkRows;  // the chunks past the rows (kept by DropRows) hold none
        const size_t rows = first < m_size ? std::min(kChunkRows, m_size - first) : 0;
        for (size_t row = 0; row < rows; ++row) Store(wider, bits, row, Load(m_chunks[c], m_bits, row));
        m_chunks[c] = std::move(wider);
    }
    m_bits = bits;
}

}  // namespace vemoly
