#pragma once
// A report on paper: the print settings that the dialog "Tisk sestavy" fills and the
// dialog's rules. The pages show the report as its view shows it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/printing/PageMetrics.h"
#include "core/reports/Report.h"

namespace vemoly {

constexpr size_t kReportPrintColumns = 12;
constexpr size_t kReportTitleLength = 255;

struct ReportPrintSettings {
    PrintFonts fonts = StandardPrintFonts();  // the title and page fonts stay fixed
    std::string title;
    std::array<bool, kReportPrintColumns> columnChosen{};
};

// The initial ticks of the dialog of the report's view class: one box per printable
// column, as many as the class's dialog has.
std::vector<bool> InitialTicks(const FilledReport& report);

// "OK" of the dialog: the title (cut to 255 characters), the ticks (boxes beyond the
// dialog's count are 0) and the chosen header and row fonts; nullopt, as a cancel, when
// nothing is ticked.
std::optional<ReportPrintSettings> ConfirmPrintSettings(const std::string& title,
                                                        const std::vector<bool>& ticks,
                                                        const FontSpec& headerFont, const FontSpec& rowFont);

}  // namespace vemoly
