#pragma once
// A report walked from its first row to its last, as a printout pages it.

#include <cstddef>
#include <optional>
#include <string>

#include "core/reports/Report.h"

namespace vemoly {

// The rows of a report by their place in it, for one pass after another over them. A report
// held whole (a list's, or one sorted) is walked where it is. One read from the database in
// parts has its rows and footer counted by the database first, which the first page needs,
// and is read as the rows are asked for, holding only those from the page asked for to the
// end of the part read for it: a report of millions of rows prints in the memory of a few
// thousand.
class ReportWalk {
public:
    // Walks a report held elsewhere, which outlives the walk.
    explicit ReportWalk(const FilledReport& whole) : m_whole(&whole) {}
    ReportWalk() = default;

    // Walks a report filled whole (one sorted), held by the walk.
    void Show(FilledReport whole);
    // Starts reading the report of `request` and counts its rows and footer; a refusal (84,
    // 85 or 3) leaves no rows.
    std::optional<Refusal> Read(Database& db, int32_t store, const ReportRequest& request,
                                const FillProgress& progress = {}, int64_t rowsHeldWhole = kRowsHeldWhole);

    // Title, columns and footer.
    const FilledReport& Report() const { return m_whole ? *m_whole : m_reading.Report(); }
    const std::string& Footer() const { return m_whole ? m_whole->footer : m_footer; }
    size_t RowCount() const { return m_whole ? m_whole->RowCount() : m_rowCount; }

    // Holds the rows from `first` up to `first + count` (or the last), reading on or, for
    // rows before those held, from the start again; a refusal as for Read.
    std::optional<Refusal> Hold(size_t first, size_t count);
    // A cell of a row held.
    const std::string& Cell(size_t row, size_t column) const { return Report().Cell(row - m_firstHeld, column); }

private:
    std::optional<Refusal> Restart();

    const FilledReport* m_whole = nullptr;
    ReportReading m_reading;
    Database* m_db = nullptr;
    int32_t m_store = -1;
    ReportRequest m_request;
    int64_t m_rowsHeldWhole = kRowsHeldWhole;
    size_t m_rowCount = 0;
    std::string m_footer;
    size_t m_firstHeld = 0;  // the place of the reading's first row held
};

}  // namespace vemoly
