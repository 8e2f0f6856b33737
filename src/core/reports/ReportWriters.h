#pragma once
// The report written out: an HTML page, an xlsx workbook, a CSV file and the plain text of
// the command line. Each reads a FilledReport in its current row order.

#include <functional>
#include <iosfwd>
#include <cstddef>
#include <string>

#include "core/reports/Report.h"

namespace vemoly {

constexpr const char* kExportFolder = "Export";
constexpr const char* kDefaultHtmlFile = "sestava.html";
constexpr const char* kDefaultXlsxFile = "Report.xlsx";

// Each text format is written to a stream a line at a time (a report of a million rows is
// never held as one text).
using TextWriter = void (*)(const FilledReport& report, std::ostream& out);

// The HTML page, UTF-8, CR LF line ends, every text escaped.
void WriteHtmlText(const FilledReport& report, std::ostream& out);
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

// Title line, heading line, one line a row, footer line; cells tab-separated as shown.
void WritePlainText(const FilledReport& report, std::ostream& out);

// Writes the whole file through `write`, or the report through `write`; false when it cannot.
bool WriteFileThrough(const std::string& path, const std::function<void(std::ostream&)>& write);
bool WriteTextFile(const std::string& path, const FilledReport& report, TextWriter write);

// A text format in its three pieces: the top (title and headings), the lines of the rows
// and the bottom (the footer).
struct TextFormat {
    TextWriter top, rows, bottom;
};
extern const TextFormat kHtmlFormat, kCsvFormat, kPlainFormat;

// Writes a report handed over in parts (FillReportInParts) as its rows come, each byte as
// the whole report would be written.
class PartWriter {
public:
    PartWriter(const TextFormat& format, std::ostream& out) : m_format(format), m_out(out) {}
    // The part's rows, after the top at the first part.
    void Part(const FilledReport& part);
    // The bottom, after the top when no part came; `report` is the answer of the fill.
    void Finish(const FilledReport& report);

private:
    const TextFormat& m_format;
    std::ostream& m_out;
    bool m_topWritten = false;
};

}  // namespace vemoly
