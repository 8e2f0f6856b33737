#include "core/reports/ReportWriters.h"

namespace vemoly {

std::string HtmlText(const FilledReport&) { return {}; }
bool WriteHtml(const FilledReport&, const std::string&) { return false; }
bool WriteXlsx(const FilledReport&, const std::string&) { return false; }
std::string CsvText(const FilledReport&) { return {}; }
bool WriteCsv(const FilledReport&, const std::string&) { return false; }
std::string PlainText(const FilledReport&) { return {}; }

}  // namespace vemoly
