#pragma once
// A report on paper: the shown report's title, columns, rows and footer, the print
// settings that the dialog "Tisk sestavy" fills, and the dialog's rules.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/printing/PageMetrics.h"

namespace vemoly {

enum class ColumnAlign { Left, Right, Center };

struct ReportPrintColumn {
    std::string heading;
    int width = 0;  // on screen, pixels
    ColumnAlign align = ColumnAlign::Left;
};

struct ReportPrintout {
    std::string title;
    std::vector<ReportPrintColumn> columns;
    std::vector<std::vector<std::string>> rows;  // cell texts as the list shows them
    std::string footer;
};

constexpr size_t kReportPrintColumns = 12;
constexpr size_t kReportTitleLength = 255;

struct ReportPrintSettings {
    PrintFonts fonts = StandardPrintFonts();  // the title and page fonts stay fixed
    std::string title;
    std::array<bool, kReportPrintColumns> columnChosen{};
};

// One check box of the print dialog: its label and whether it starts ticked. Box i
// chooses list column i.
struct ReportColumnChoice {
    std::string label;
    bool ticked = false;
};

// What the dialog starts with: the report's title, the class's initial ticks and the
// fonts chosen last time (the defaults the first time).
ReportPrintSettings InitialPrintSettings(const std::string& reportTitle, const std::vector<ReportColumnChoice>& boxes,
                                         const PrintFonts& lastFonts);

// "OK" of the dialog: the title (cut to 255 characters), the ticks (boxes beyond the
// dialog's count are 0) and the chosen row and header fonts; nullopt, as a cancel, when
// nothing is ticked.
std::optional<ReportPrintSettings> ConfirmPrintSettings(const std::string& title, const std::vector<bool>& ticks,
                                                        const FontSpec& headerFont, const FontSpec& rowFont);

}  // namespace vemoly
