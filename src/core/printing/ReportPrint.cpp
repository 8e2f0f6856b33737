#include "core/printing/ReportPrint.h"

#include <algorithm>

#include "core/reports/ReportViewRules.h"

namespace vemoly {
namespace {

// The first `limit` characters of a UTF-8 text.
std::string Utf8Prefix(const std::string& text, size_t limit) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && characters++ == limit) return text.substr(0, i);
    }
    return text;
}

}  // namespace

std::vector<bool> InitialTicks(const FilledReport& report) {
    size_t boxes = static_cast<size_t>(ReportViewClassOf(report.kind).value_or(0));
    std::vector<bool> ticks;
    for (size_t c = 0; c < report.columns.size() && c < boxes; ++c)
        ticks.push_back(report.columns[c].printTicked);
    return ticks;
}

std::optional<ReportPrintSettings> ConfirmPrintSettings(const std::string& title,
                                                        const std::vector<bool>& ticks,
                                                        const FontSpec& headerFont, const FontSpec& rowFont) {
    if (std::none_of(ticks.begin(), ticks.end(), [](bool ticked) { return ticked; })) return std::nullopt;
    ReportPrintSettings settings;
    settings.title = Utf8Prefix(title, kReportTitleLength);
    for (size_t i = 0; i < ticks.size() && i < kReportPrintColumns; ++i) settings.columnChosen[i] = ticks[i];
    settings.fonts.header = headerFont;
    settings.fonts.body = rowFont;
    return settings;
}

}  // namespace vemoly
