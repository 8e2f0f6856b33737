#pragma once
// The report written out: an HTML page, an xlsx workbook, a CSV file and the plain text of
// the command line. Each reads a FilledReport in its current row order.

#include <iosfwd>
#include <cstddef>
#include <string>

#include "core/reports/Report.h"

namespace vemoly {

constexpr const char* kExportFolder = "Export";
constexpr const char* kDefaultHtmlFile = "sestava.html";
constexpr const char* kDefaultXlsxFile = "Report.xlsx";

// Each text format is written to a stream a line at a time (a report of a million rows is
// never held as one text), or answered as the whole text.
using TextWriter = void (*)(const FilledReport& report, std::ostream& out);

// The HTML page, UTF-8, CR LF line ends, every text escaped.
void WriteHtmlText(const FilledReport& report, std::ostream& out);
std::string HtmlText(const FilledReport& report);
// False when the file cannot be written (message 143).
bool WriteHtml(const FilledReport& report, const std::string& path);

// Sheet "Strana 1": title, headings, rows (numeric columns as numbers), footer. A report
// longer than a sheet goes on over "Strana 2", "Strana 3", ..., each with the title and
// the headings, the footer after the last row. False on any failure (message 146), the
// file then removed.
constexpr size_t kXlsxRowsPerSheet = 1'048'576 - 3;  // a sheet's rows less title, headings, footer
bool WriteXlsx(const FilledReport& report, const std::string& path, size_t rowsPerSheet = kXlsxRowsPerSheet);

// UTF-8 with a byte-order mark, ";" separated, decimal comma, quoted as RFC 4180 says.
void WriteCsvText(const FilledReport& report, std::ostream& out);
std::string CsvText(const FilledReport& report);

// Title line, heading line, one line a row, footer line; cells tab-separated as shown.
void WritePlainText(const FilledReport& report, std::ostream& out);
std::string PlainText(const FilledReport& report);

// Writes `bytes`, or the report through `write`, as the whole file; false when it cannot.
bool WriteWholeFile(const std::string& path, const std::string& bytes);
bool WriteTextFile(const std::string& path, const FilledReport& report, TextWriter write);

}  // namespace vemoly
