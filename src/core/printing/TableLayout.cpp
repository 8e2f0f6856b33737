#include "core/printing/TableLayout.h"

#include <algorithm>

namespace vemoly {
namespace {

constexpr int kHeaderLines = 4;

// Rows in the room from `top` to `bottom` (both rows included) of a slip or list page.
size_t RowsBetween(int top, int bottom, int rowHeight) {
    if (rowHeight <= 0 || bottom < top) return 0;
    return static_cast<size_t>((bottom - top + 1) / rowHeight);
}

void LayoutSlipBands(const PageMetrics& m, TableLayout& layout) {
    const int lb = m.header.lineHeight;
    const int y1 = Round(1.5 * m.page.lineHeight);
    layout.titleTop = y1;
    layout.titleBottom = y1 + Round(1.5 * m.title.lineHeight);
    int line = layout.titleBottom + Round(2 * lb);
    for (int i = 0; i < kHeaderLines; ++i, line += Round(1.5 * lb)) layout.headerLines.push_back(line);
    layout.columnTitleTop = layout.headerLines.back() + Round(2.5 * lb);
    layout.lowerRule = layout.columnTitleTop + Round(1.2 * lb);
    layout.top = layout.lowerRule + (m.body.lineHeight + 1) / 2;
    layout.bandTop = m.height - y1;
    layout.bottom = m.height - y1 - Round(0.3 * lb) - Round((lb + 1) * 0.5);
}

// The lists use the slips' fonts with bands of their own: no header block, a little more
// room above the title and below the column titles.
void LayoutListBands(const PageMetrics& m, TableLayout& layout) {
    const int lb = m.header.lineHeight;
    const int y1 = Round(1.7 * m.page.lineHeight);
    layout.titleTop = y1;
    layout.titleBottom = y1 + Round(1.5 * m.title.lineHeight);
    layout.columnTitleTop = layout.titleBottom + Round(1.8 * lb);
    layout.lowerRule = layout.columnTitleTop + Round(1.3 * lb);
    layout.top = layout.lowerRule + Round(0.3 * m.body.lineHeight) + 1;
    layout.bandTop = m.height - y1;
    layout.bottom = layout.bandTop - Round(0.3 * lb);
}

}  // namespace

size_t TableLayout::FirstRow(int page) const { return std::min(rowCount, (page - 1) * rowsPerPage); }

size_t TableLayout::RowsOn(int page) const { return std::min(rowCount, page * rowsPerPage) - FirstRow(page); }

int TableLayout::TotalTop() const { return top + static_cast<int>(RowsOn(pages)) * rowHeight; }

const std::vector<double>& SlipColumnBorders() {
    static const std::vector<double> borders = {0.14, 0.39, 0.53, 0.63, 0.77};
    return borders;
}

std::optional<Refusal> LayoutTable(const PageMetrics& metrics, TableKind kind,
                                   const std::vector<double>& borderFractions, size_t rowCount,
                                   TableLayout& layout) {
    layout = {};
    if (kind == TableKind::Slip)
        LayoutSlipBands(metrics, layout);
    else
        LayoutListBands(metrics, layout);
    const int lb = metrics.header.lineHeight;
    layout.upperRule = layout.columnTitleTop - Round(0.3 * lb);
    layout.pageLineTop = layout.bandTop + (metrics.height - layout.bandTop - metrics.page.lineHeight) / 2;
    layout.ruleWidth = std::max(1, Round(0.05 * PixelsPerCm(metrics.dpiY)));
    layout.borders.push_back(0);
    for (double fraction : borderFractions) layout.borders.push_back(Round(fraction * metrics.width));
    layout.borders.push_back(metrics.width);
    layout.cellInset = metrics.body.charWidth;
    layout.rowHeight = metrics.body.lineHeight;
    layout.totalHeight = kind == TableKind::Slip ? 2 * lb : 0;
    layout.rowCount = rowCount;
    layout.rowsPerPage = RowsBetween(layout.top, layout.bottom, layout.rowHeight);
    if (layout.rowsPerPage == 0) return Refuse(108);
    layout.pages =
        std::max<int>(1, static_cast<int>((rowCount + layout.rowsPerPage - 1) / layout.rowsPerPage));
    // A total line that does not fit below the last rows gets a page of its own.
    if (kind == TableKind::Slip && layout.bottom - layout.TotalTop() < layout.totalHeight) ++layout.pages;
    return std::nullopt;
}

}  // namespace vemoly
