#include "core/reports/ReportWalk.h"

#include <algorithm>

namespace vemoly {

void ReportWalk::Show(FilledReport whole) {
    m_whole = nullptr;
    m_db = nullptr;
    m_firstHeld = 0;
    m_rowCount = whole.RowCount();
    m_footer = whole.footer;
    m_reading.Show(std::move(whole));
}

std::optional<Refusal> ReportWalk::Read(Database& db, int32_t store, const ReportRequest& request,
                                        const FillProgress& progress, int64_t rowsHeldWhole) {
    m_whole = nullptr;
    m_db = &db;
    m_store = store;
    m_request = request;
    m_rowsHeldWhole = rowsHeldWhole;
    m_rowCount = 0;
    m_firstHeld = 0;
    std::optional<Refusal> refusal = m_reading.Start(db, store, request, 1, rowsHeldWhole, progress);
    while (!refusal && m_reading.CountsFooter()) refusal = m_reading.CountFooter();
    if (refusal) return refusal;
    m_rowCount = m_reading.RowCount();
    m_footer = m_reading.Report().footer;
    return std::nullopt;
}

std::optional<Refusal> ReportWalk::Hold(size_t first, size_t count) {
    if (m_whole) return std::nullopt;
    const size_t end = std::min(m_rowCount, first + std::min(count, m_rowCount));
    if (first < m_firstHeld) {
        if (std::optional<Refusal> refusal = Restart()) return refusal;
    }
    while (m_firstHeld + m_reading.Report().RowCount() < end) {
        // The store changed under the walk: it has fewer rows than it had at first.
        if (!m_reading.HasMore()) return Refuse(85);
        // The rows before the first asked for are dropped before more are read.
        const size_t held = m_reading.Report().RowCount();
        const size_t before = first > m_firstHeld ? std::min(first - m_firstHeld, held) : 0;
        m_reading.DropRowsRead(before);
        m_firstHeld += before;
        if (std::optional<Refusal> refusal = m_reading.ReadMore(1)) return refusal;
    }
    return std::nullopt;
}

std::optional<Refusal> ReportWalk::Restart() {
    m_firstHeld = 0;
    return m_reading.Start(*m_db, m_store, m_request, 1, m_rowsHeldWhole);
}

}  // namespace vemoly
