#pragma once
// Page layout of the receipt and issue slips and of the store and client lists: a title,
// on slips a header block of four lines, the column titles between two rules, one-line
// rows, on slips the total line after the last row, and the date and page line at the
// bottom. All values are printer pixels from the top left of the printable area.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/printing/PageMetrics.h"
#include "core/ui/Messages.h"

namespace vemoly {

enum class TableKind { Slip, List };

struct TableLayout {
    int titleTop = 0, titleBottom = 0;
    std::vector<int> headerLines;  // tops of the header block's lines (slips only)
    int columnTitleTop = 0;
    int upperRule = 0, lowerRule = 0;  // the rules that frame the column titles
    int top = 0;                       // the first row's top
    int bottom = 0;                    // no row ends below this
    int bandTop = 0;                   // the bottom band's rule
    int pageLineTop = 0;               // "Zpracováno dne" and "strana %d / %d"
    int ruleWidth = 1;
    std::vector<int> borders;  // x of every column border, 0 and the width included
    int cellInset = 0;         // text keeps this far from the borders
    int rowHeight = 0;
    int totalHeight = 0;  // the room the total line needs below the last row
    size_t rowCount = 0;
    size_t rowsPerPage = 0;
    int pages = 0;

    size_t FirstRow(int page) const;
    size_t RowsOn(int page) const;
    // Top of the total line on the last page (slips).
    int TotalTop() const;
};

// The column borders of the slips as fractions of the printable width.
const std::vector<double>& SlipColumnBorders();

// Lays out `rowCount` rows with the inner column borders at `borderFractions` of the
// width; message 108 when not even one row fits between the column titles and the band.
std::optional<Refusal> LayoutTable(const PageMetrics& metrics, TableKind kind,
                                   const std::vector<double>& borderFractions, size_t rowCount,
                                   TableLayout& layout);

}  // namespace vemoly
