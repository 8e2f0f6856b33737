#pragma once
// Page layout and pagination of a printed report: the user name line, the title, the
// column headings above a rule, the rows, the footer text after the last row and, above
// the bottom rule's band, the processing date and the page number. Printer pixels from
// the top left of the printable area.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/printing/PageMetrics.h"
#include "core/ui/Messages.h"

namespace vemoly {

// A printed column: its on-screen width and whether the report prints it.
struct ReportColumnWidth {
    int width = 0;
    bool chosen = false;
};

struct ReportLayout {
    int titleTop = 0;     // Yt
    int headingTop = 0;   // Yh
    int headerRule = 0;   // Yr
    int firstRow = 0;     // Y0
    int bottomRule = 0;   // Yb
    int pageLineTop = 0;  // the date and page line
    int gap = 0;          // G, before the footer text
    int end = 0;          // Yend: no row reaches it
    int ruleWidth = 1;
    int rowHeight = 0;     // Hr
    int footerHeight = 0;  // Hp
    int cellInset = 0;     // Wr
    size_t rowCount = 0;
    size_t rowsPerPage = 0;  // R
    int pages = 0;
    // Each chosen column's left and right edge; an unchosen column has an empty span.
    std::vector<std::pair<int, int>> columns;

    size_t FirstRow(int page) const;
    size_t RowsOn(int page) const;
    // The top of the footer text on `page`, or nullopt when the footer is not on it.
    std::optional<int> FooterTop(int page) const;
};

// Lays out `rowCount` rows; message 108 when one row, the page line and the footer gap
// do not fit below the headings.
std::optional<Refusal> LayoutReport(const PageMetrics& metrics, const std::vector<ReportColumnWidth>& columns,
                                    size_t rowCount, ReportLayout& layout);

}  // namespace vemoly
