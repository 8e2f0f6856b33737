#include "core/printing/ReportLayout.h"

#include <algorithm>
#include <numeric>

namespace vemoly {
namespace {

// Column edges are the running sums of the chosen widths scaled to the printable width;
// when every chosen width is 0 each chosen column counts 100.
std::vector<std::pair<int, int>> ColumnSpans(const std::vector<ReportColumnWidth>& columns, int width) {
    bool allZero = std::none_of(columns.begin(), columns.end(),
                                [](const ReportColumnWidth& c) { return c.chosen && c.width > 0; });
    std::vector<long long> counted;
    counted.reserve(columns.size());
    for (const ReportColumnWidth& column : columns)
        counted.push_back(!column.chosen ? 0 : allZero ? 100 : column.width);
    long long sum = std::accumulate(counted.begin(), counted.end(), 0LL);
    std::vector<std::pair<int, int>> spans;
    long long running = 0;
    for (long long part : counted) {
        int left = sum == 0 ? 0 : static_cast<int>(running * width / sum);
        running += part;
        int right = sum == 0 ? 0 : static_cast<int>(running * width / sum);
        spans.emplace_back(left, right);
    }
    return spans;
}

}  // namespace

size_t ReportLayout::FirstRow(int page) const { return std::min(rowCount, (page - 1) * rowsPerPage); }

size_t ReportLayout::RowsOn(int page) const {
    return std::min(rowCount, page * rowsPerPage) - FirstRow(page);
}

std::optional<int> ReportLayout::FooterTop(int page) const {
    if (page != pages && FirstRow(page) + RowsOn(page) < rowCount) return std::nullopt;
    int y = firstRow + static_cast<int>(RowsOn(page)) * rowHeight;
    // The page where the rows end carries the footer only when it fits there.
    if (footerHeight + gap + y >= end) return std::nullopt;
    return y + gap;
}

std::optional<Refusal> LayoutReport(const PageMetrics& metrics, const std::vector<ReportColumnWidth>& columns,
                                    size_t rowCount, ReportLayout& layout) {
    layout = {};
    const int hp = metrics.page.lineHeight;
    const int hr = metrics.body.lineHeight;
    layout.titleTop = Round(1.5 * hp);
    layout.headingTop = layout.titleTop + Round(2 * metrics.title.lineHeight);
    layout.headerRule = layout.headingTop + Round(1.5 * metrics.header.lineHeight);
    layout.firstRow = layout.headerRule + (hr + 1) / 2;
    layout.bottomRule = metrics.height - 2 * hp;
    layout.gap = (hp + 1) / 2;
    layout.pageLineTop = layout.bottomRule + layout.gap;
    layout.end = layout.bottomRule - layout.gap;
    layout.ruleWidth = std::max(1, Round(0.05 * PixelsPerCm(metrics.dpiX)));
    layout.rowHeight = hr;
    layout.footerHeight = hp;
    layout.cellInset = metrics.body.charWidth;
    layout.rowCount = rowCount;
    layout.columns = ColumnSpans(columns, metrics.width);
    if (hr <= 0 || layout.firstRow + hr + hp + layout.gap >= layout.end) return Refuse(108);

    // A row fits while its bottom stays above Yend.
    layout.rowsPerPage = static_cast<size_t>((layout.end - layout.firstRow - 1) / hr);
    size_t perPage = layout.rowsPerPage;
    layout.pages = std::max<int>(1, static_cast<int>((rowCount + perPage - 1) / perPage));
    layout.rowsPerPage = std::min(perPage, rowCount);
    size_t onLast = rowCount - std::min(rowCount, (layout.pages - 1) * perPage);
    int y = layout.firstRow + static_cast<int>(onLast) * hr;
    if (hp + layout.gap + y >= layout.end) ++layout.pages;
    return std::nullopt;
}

}  // namespace vemoly
