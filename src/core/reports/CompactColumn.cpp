#include "core/reports/CompactColumn.h"

#include <bit>

static_assert(std::endian::native == std::endian::little, "a row keeps the low bytes of its index");

namespace vemoly {

uint32_t& CompactColumn::LocalOf(uint32_t value) {
    if (m_lookupDropped) {
        m_lookupDropped = false;
        for (size_t i = 0; i < m_distinct.size(); ++i) LocalOf(m_distinct[i]) = static_cast<uint32_t>(i + 1);
    }
    if (value >= kTableValues) return m_mapLocalOf[value];
    if (value >= m_tableLocalOf.size()) m_tableLocalOf.resize(static_cast<size_t>(value) + 1, 0);
    return m_tableLocalOf[value];
}

void CompactColumn::Add(uint32_t value) {
    uint32_t& local = LocalOf(value);
    if (local == 0) {
        m_distinct.push_back(value);
        local = static_cast<uint32_t>(m_distinct.size());
        if (m_distinct.size() > (uint64_t{1} << (8 * m_width))) Widen();
    }
    Store(m_chunks, m_width, m_size++, local - 1);
}

void CompactColumn::DropLookup() {
    m_tableLocalOf = {};
    m_mapLocalOf = {};
    m_lookupDropped = true;
}

void CompactColumn::Store(std::vector<Chunk>& chunks, size_t width, size_t row, uint32_t index) {
    const size_t offset = row * width;
    if (offset / kChunkBytes >= chunks.size()) chunks.resize(offset / kChunkBytes + 1, Chunk(kChunkBytes));
    std::memcpy(chunks[offset / kChunkBytes].data() + offset % kChunkBytes, &index, width);
}

// One byte a row to two, two to four: every row rewritten once per widening.
void CompactColumn::Widen() {
    const size_t width = m_width * 2;
    std::vector<Chunk> wider;
    for (size_t row = 0; row < m_size; ++row) Store(wider, width, row, LocalAt(row));
    m_chunks = std::move(wider);
    m_width = width;
}

}  // namespace vemoly
