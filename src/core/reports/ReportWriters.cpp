#include "core/reports/ReportWriters.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

#include "core/reports/ReportTexts.h"
#include "core/ui/TextPattern.h"

namespace vemoly {
namespace {

constexpr const char* kCrLf = "\r\n";

void AppendHtmlEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

// A report's line of cells: its headings (row nullopt) or the cells of one row.
struct ReportLine {
    const FilledReport& report;
    std::optional<size_t> row;

    size_t Size() const { return report.columns.size(); }
    const std::string& operator[](size_t column) const {
        return row ? report.Cell(*row, column) : report.columns[column].heading;
    }
};

// Each line of a text built in one buffer and written when done: a large report is never
// held as a whole text.
class LineWriter {
public:
    explicit LineWriter(std::ostream& out) : m_out(out) {}
    std::string& Start() {
        m_line.clear();
        return m_line;
    }
    void Write() { m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size())); }
    // The heading line through `append(line, cells)`.
    template <typename Append>
    void Headings(const FilledReport& report, Append append) {
        append(Start(), ReportLine{report, std::nullopt});
        Write();
    }
    // Each row line through `append(line, cells)`.
    template <typename Append>
    void Rows(const FilledReport& report, Append append) {
        for (size_t row = 0; row < report.RowCount(); ++row) {
            append(Start(), ReportLine{report, row});
            Write();
        }
    }

private:
    std::ostream& m_out;
    std::string m_line;
};

// One table row: "<TD %s> %s %s %s </TD>" per cell with the cell attribute, prefix and suffix.
void AppendHtmlRow(std::string& html, const ReportLine& cells, std::string_view attribute, std::string_view prefix,
                   std::string_view suffix) {
    html.append("<TR>").append(kCrLf);
    for (size_t c = 0; c < cells.Size(); ++c) {
        html.append("<TD ").append(attribute).append("> ").append(prefix).append(" ");
        AppendHtmlEscaped(html, cells[c]);
        html.append(" ").append(suffix).append(" </TD>").append(kCrLf);
    }
    html.append("</TR>").append(kCrLf);
}

// The number a cell of a numeric column shows, when its text is one.
std::optional<double> ShownNumber(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool NeedsCsvQuotes(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == ';' || c == '"' || c == '\r' || c == '\n'; });
}

// RFC 4180: a field with the separator, a quote or a line break is quoted, quotes doubled.
// The cells of numeric columns have a decimal comma.
void AppendCsvLine(std::string& line, const ReportLine& fields) {
    for (size_t c = 0; c < fields.Size(); ++c) {
        if (c > 0) line += ';';
        const std::string& text = fields[c];
        const size_t start = line.size();
        if (NeedsCsvQuotes(text)) {
            line += '"';
            for (char ch : text) {
                if (ch == '"') line += '"';
                line += ch;
            }
            line += '"';
        } else {
            line += text;
        }
        if (fields.row && fields.report.columns[c].IsNumeric()) std::replace(line.begin() + start, line.end(), '.', ',');
    }
    line += kCrLf;
}

void AppendPlainLine(std::string& line, const ReportLine& cells) {
    for (size_t c = 0; c < cells.Size(); ++c) {
        if (c > 0) line += '\t';
        line += cells[c];
    }
    line += '\n';
}

lxw_format* FontFormat(lxw_workbook* workbook, const char* font, bool bold) {
    lxw_format* format = workbook_add_format(workbook);
    format_set_font_name(format, font);
    if (bold) format_set_bold(format);
    return format;
}

// Writes a text over all columns of one row (a single cell for a one-column report).
lxw_error WriteAcross(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t columns, const std::string& text,
                      lxw_format* format) {
    if (columns > 1) return worksheet_merge_range(sheet, row, 0, row, columns - 1, text.c_str(), format);
    return worksheet_write_string(sheet, row, 0, text.c_str(), format);
}

struct XlsxFormats {
    lxw_format* title;
    lxw_format* heading;
    lxw_format* data;
    lxw_format* footer;
};

XlsxFormats AddXlsxFormats(lxw_workbook* workbook) {
    XlsxFormats formats{FontFormat(workbook, "Arial", true), FontFormat(workbook, "Arial", true),
                        FontFormat(workbook, "Times New Roman", false), FontFormat(workbook, "Arial", false)};
    format_set_align(formats.title, LXW_ALIGN_CENTER);
    format_set_align(formats.footer, LXW_ALIGN_CENTER);
    return formats;
}

// One sheet "Strana N": the title, the headings and the rows from `first` up to `end`,
// and after the last row of the report its footer.
bool WriteXlsxSheet(lxw_workbook* workbook, const XlsxFormats& formats, const FilledReport& report, size_t sheetNumber,
                    size_t first, size_t end) {
    const std::string name = FillPattern(report_texts::kSheetName, {std::to_string(sheetNumber)});
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, name.c_str());
    const auto columns = static_cast<lxw_col_t>(report.columns.size());
    bool ok = sheet != nullptr;
    auto check = [&ok](lxw_error error) { ok = ok && error == LXW_NO_ERROR; };
    for (lxw_col_t c = 0; ok && c < columns; ++c) {
        check(worksheet_set_column(sheet, c, c, report.columns[c].defaultWidth / 7.0, nullptr));
    }
    if (ok) check(WriteAcross(sheet, 0, columns, report.title, formats.title));
    for (lxw_col_t c = 0; ok && c < columns; ++c) {
        check(worksheet_write_string(sheet, 1, c, report.columns[c].heading.c_str(), formats.heading));
    }
    for (size_t r = first; ok && r < end; ++r) {
        const auto row = static_cast<lxw_row_t>(r - first + 2);
        for (lxw_col_t c = 0; ok && c < columns; ++c) {
            const std::string& text = report.Cell(r, c);
            std::optional<double> number = report.columns[c].IsNumeric() ? ShownNumber(text) : std::nullopt;
            if (number) {
                check(worksheet_write_number(sheet, row, c, *number, formats.data));
            } else if (!text.empty()) {
                check(worksheet_write_string(sheet, row, c, text.c_str(), formats.data));
            }
        }
    }
    if (ok && end == report.RowCount()) {
        check(WriteAcross(sheet, static_cast<lxw_row_t>(end - first + 2), columns, report.footer, formats.footer));
    }
    return ok;
}

void AppendHtmlDataRow(std::string& html, const ReportLine& cells) { AppendHtmlRow(html, cells, "ALIGN=\"LEFT\"", "", ""); }

void WriteHtmlTop(const FilledReport& report, std::ostream& out) {
    LineWriter writer(out);
    std::string& top = writer.Start();
    top.append("<meta charset=\"utf-8\">").append(kCrLf).append("<H2 ALIGN=\"CENTER\"><U>");
    AppendHtmlEscaped(top, report.title);
    top.append("</U></H2>").append(kCrLf).append("<BR>").append(kCrLf);
    top.append("<CENTER><TABLE BORDER=\"1\" WIDTH=\"90%\">").append(kCrLf);
    writer.Write();
    writer.Headings(report, [](std::string& html, const ReportLine& cells) {
        AppendHtmlRow(html, cells, "BGCOLOR=\"BLUE\" ALIGN=\"LEFT\"", "<FONT FACE=\"Arial\" COLOR=\"YELLOW\"><B>",
                      "</B></FONT>");
    });
}

void WriteHtmlRows(const FilledReport& report, std::ostream& out) { LineWriter(out).Rows(report, AppendHtmlDataRow); }

void WriteHtmlBottom(const FilledReport& report, std::ostream& out) {
    LineWriter writer(out);
    std::string& bottom = writer.Start();
    bottom.append("</TABLE></CENTER>").append(kCrLf).append("<BR>").append(kCrLf).append("<CENTER>");
    AppendHtmlEscaped(bottom, report.footer);
    bottom.append("</CENTER>").append(kCrLf).append("<BR>").append(kCrLf);
    writer.Write();
}

void WriteCsvTop(const FilledReport& report, std::ostream& out) {
    out << "\xEF\xBB\xBF";
    LineWriter(out).Headings(report, AppendCsvLine);
}

void WriteCsvRows(const FilledReport& report, std::ostream& out) { LineWriter(out).Rows(report, AppendCsvLine); }

void WriteNothing(const FilledReport&, std::ostream&) {}

void WritePlainTop(const FilledReport& report, std::ostream& out) {
    LineWriter writer(out);
    writer.Start().append(report.title).append("\n");
    writer.Write();
    writer.Headings(report, AppendPlainLine);
}

void WritePlainRows(const FilledReport& report, std::ostream& out) { LineWriter(out).Rows(report, AppendPlainLine); }

void WritePlainBottom(const FilledReport& report, std::ostream& out) {
    LineWriter writer(out);
    writer.Start().append(report.footer).append("\n");
    writer.Write();
}

void WriteWhole(const TextFormat& format, const FilledReport& report, std::ostream& out) {
    format.top(report, out);
    format.rows(report, out);
    format.bottom(report, out);
}

}  // namespace

const TextFormat kHtmlFormat = {WriteHtmlTop, WriteHtmlRows, WriteHtmlBottom};
const TextFormat kCsvFormat = {WriteCsvTop, WriteCsvRows, WriteNothing};
const TextFormat kPlainFormat = {WritePlainTop, WritePlainRows, WritePlainBottom};

void WriteHtmlText(const FilledReport& report, std::ostream& out) { WriteWhole(kHtmlFormat, report, out); }

bool WriteHtml(const FilledReport& report, const std::string& path) {
    return WriteTextFile(path, report, WriteHtmlText);
}

bool WriteXlsx(const FilledReport& report, const std::string& path, size_t rowsPerSheet) {
    // The workbook opens its file only when it closes; a path that cannot be written fails
    // here, before the library would report it on standard error.
    if (!std::ofstream(path, std::ios::binary | std::ios::trunc)) return false;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go to disk as they are written
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    if (workbook == nullptr) return false;
    const XlsxFormats formats = AddXlsxFormats(workbook);
    bool ok = true;
    size_t sheetNumber = 1;
    for (size_t first = 0; ok && (first < report.RowCount() || sheetNumber == 1); first += rowsPerSheet) {
        ok = WriteXlsxSheet(workbook, formats, report, sheetNumber++, first,
                            std::min(first + rowsPerSheet, report.RowCount()));
    }
    lxw_error closed = workbook_close(workbook);
    if (ok && closed == LXW_NO_ERROR) return true;
    // Half a workbook would only mislead whoever opens it.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

void WriteCsvText(const FilledReport& report, std::ostream& out) { WriteWhole(kCsvFormat, report, out); }

void WritePlainText(const FilledReport& report, std::ostream& out) { WriteWhole(kPlainFormat, report, out); }

bool WriteFileThrough(const std::string& path, const std::function<void(std::ostream&)>& write) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    write(file);
    file.close();
    return !file.fail();
}

bool WriteTextFile(const std::string& path, const FilledReport& report, TextWriter write) {
    return WriteFileThrough(path, [&](std::ostream& out) { write(report, out); });
}

void PartWriter::Part(const FilledReport& part) {
    if (!m_topWritten) m_format.top(part, m_out);
    m_topWritten = true;
    m_format.rows(part, m_out);
}

void PartWriter::Finish(const FilledReport& report) {
    if (!m_topWritten) m_format.top(report, m_out);
    m_topWritten = true;
    m_format.bottom(report, m_out);
}

}  // namespace vemoly
