#pragma once
// The report written out: an HTML page, an xlsx workbook, a CSV file and the plain text of
// the command line. Each reads a FilledReport in its current row order.

#include <string>

#include "core/reports/Report.h"

namespace vemoly {

constexpr const char* kExportFolder = "Export";
constexpr const char* kDefaultHtmlFile = "sestava.html";
constexpr const char* kDefaultXlsxFile = "Report.xlsx";

// The HTML page, UTF-8, CR LF line ends, every text escaped.
std::string HtmlText(const FilledReport& report);
// False when the file cannot be written (message 143).
bool WriteHtml(const FilledReport& report, const std::string& path);

// Sheet "Strana 1": title, headings, rows (numeric columns as numbers), footer.
// False on any failure (message 146).
bool WriteXlsx(const FilledReport& report, const std::string& path);

// UTF-8 with a byte-order mark, ";" separated, decimal comma, quoted as RFC 4180 says.
std::string CsvText(const FilledReport& report);

// Title line, heading line, one line a row, footer line; cells tab-separated as shown.
std::string PlainText(const FilledReport& report);

// Writes `bytes` as the whole file; false when it cannot.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace vemoly
