#pragma once
// What every report view does the same way, whatever its toolkit: which view class serves a
// report kind, how the columns fill the list, where the six navigation commands move the
// selection and when they are enabled.

#include <optional>
#include <vector>

namespace vemoly {

// The list's place inside the view: the green bands above and below it.
inline constexpr int kReportMarginX = 10;
inline constexpr int kReportMarginY = 28;
// Rows moved by one page command.
inline constexpr int kReportPageRows = 40;

// The number in the view class's name (CSestavaView3 ... CSestavaView12) for a report kind,
// or nullopt for a number that names no report.
std::optional<int> ReportViewClassOf(int kind);

// The column widths for a list whose rows are `available` pixels wide (the list's inner
// width less its vertical scroll bar when one is shown): when the defaults leave room, every column but the
// last is scaled by available ÷ sum (truncated) and the last takes the rest, so that the columns fill the
// list exactly; otherwise the defaults stay.
std::vector<int> ScaleColumnWidths(const std::vector<int>& defaults, int available);

enum class ReportMove { First, Last, Next, Prev, PageTowardsEnd, PageTowardsStart };

// Whether the command is enabled with `selected` (nullopt: no row selected) in a list of
// `rows` rows. The jumps to the first and the last row need rows only.
bool CanMoveSelection(ReportMove move, std::optional<int> selected, int rows);
// The row the command selects, or nullopt when it does nothing.
std::optional<int> MoveSelection(ReportMove move, std::optional<int> selected, int rows);

}  // namespace vemoly
