#include "core/reports/ReportWriters.h"

#include <xlsxwriter.h>

#include <charconv>
#include <fstream>
#include <optional>

#include "core/reports/ReportTexts.h"

namespace vemoly {
namespace {

constexpr const char* kCrLf = "\r\n";

std::string HtmlEscaped(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// One table row: "<TD %s> %s %s %s </TD>" per cell with the cell attribute, prefix and suffix.
void AppendHtmlRow(std::string& html, const std::vector<std::string>& cells, const char* attribute,
                   const char* prefix, const char* suffix) {
    html += "<TR>";
    html += kCrLf;
    for (const std::string& cell : cells) {
        html += std::string("<TD ") + attribute + "> " + prefix + " " + HtmlEscaped(cell) + " " + suffix + " </TD>" +
                kCrLf;
    }
    html += "</TR>";
    html += kCrLf;
}

std::vector<std::string> Headings(const FilledReport& report) {
    std::vector<std::string> headings;
    for (const ReportColumn& column : report.columns) headings.push_back(column.heading);
    return headings;
}

std::vector<std::string> RowTexts(const ReportRow& row) {
    std::vector<std::string> texts;
    texts.reserve(row.cells.size());
    for (const ReportCell& cell : row.cells) texts.push_back(cell.text);
    return texts;
}

// The number a cell of a numeric column shows, when its text is one.
std::optional<double> ShownNumber(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// RFC 4180: a field with the separator, a quote or a line break is quoted, quotes doubled.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ';';
        line += CsvField(fields[i]);
    }
    return line + kCrLf;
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

}  // namespace

std::string HtmlText(const FilledReport& report) {
    std::string html = std::string("<meta charset=\"utf-8\">") + kCrLf;
    html += "<H2 ALIGN=\"CENTER\"><U>" + HtmlEscaped(report.title) + "</U></H2>" + kCrLf;
    html += std::string("<BR>") + kCrLf;
    html += std::string("<CENTER><TABLE BORDER=\"1\" WIDTH=\"90%\">") + kCrLf;
    AppendHtmlRow(html, Headings(report), "BGCOLOR=\"BLUE\" ALIGN=\"LEFT\"", "<FONT FACE=\"Arial\" COLOR=\"YELLOW\"><B>",
                  "</B></FONT>");
    for (const ReportRow& row : report.rows) AppendHtmlRow(html, RowTexts(row), "ALIGN=\"LEFT\"", "", "");
    html += std::string("</TABLE></CENTER>") + kCrLf;
    html += std::string("<BR>") + kCrLf;
    html += "<CENTER>" + HtmlEscaped(report.footer) + "</CENTER>" + kCrLf;
    html += std::string("<BR>") + kCrLf;
    return html;
}

bool WriteHtml(const FilledReport& report, const std::string& path) { return WriteWholeFile(path, HtmlText(report)); }

bool WriteXlsx(const FilledReport& report, const std::string& path) {
    // The workbook opens its file only when it closes; a path that cannot be written fails
    // here, before the library would report it on standard error.
    if (!std::ofstream(path, std::ios::binary | std::ios::trunc)) return false;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go to disk as they are written
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    if (workbook == nullptr) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, report_texts::kSheetName);
    lxw_format* title = FontFormat(workbook, "Arial", true);
    format_set_align(title, LXW_ALIGN_CENTER);
    lxw_format* heading = FontFormat(workbook, "Arial", true);
    lxw_format* data = FontFormat(workbook, "Times New Roman", false);
    lxw_format* footer = FontFormat(workbook, "Arial", false);
    format_set_align(footer, LXW_ALIGN_CENTER);

    const auto columns = static_cast<lxw_col_t>(report.columns.size());
    bool ok = sheet != nullptr;
    auto check = [&ok](lxw_error error) { ok = ok && error == LXW_NO_ERROR; };
    for (lxw_col_t c = 0; ok && c < columns; ++c) {
        check(worksheet_set_column(sheet, c, c, report.columns[c].defaultWidth / 7.0, nullptr));
    }
    if (ok) check(WriteAcross(sheet, 0, columns, report.title, title));
    for (lxw_col_t c = 0; ok && c < columns; ++c) {
        check(worksheet_write_string(sheet, 1, c, report.columns[c].heading.c_str(), heading));
    }
    for (size_t r = 0; ok && r < report.rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r + 2);
        for (lxw_col_t c = 0; ok && c < columns; ++c) {
            const std::string& text = report.rows[r].cells[c].text;
            std::optional<double> number = report.columns[c].IsNumeric() ? ShownNumber(text) : std::nullopt;
            if (number) {
                check(worksheet_write_number(sheet, row, c, *number, data));
            } else if (!text.empty()) {
                check(worksheet_write_string(sheet, row, c, text.c_str(), data));
            }
        }
    }
    if (ok) check(WriteAcross(sheet, static_cast<lxw_row_t>(report.rows.size() + 2), columns, report.footer, footer));
    lxw_error closed = workbook_close(workbook);
    return ok && closed == LXW_NO_ERROR;
}

std::string CsvText(const FilledReport& report) {
    std::string csv = "\xEF\xBB\xBF" + CsvLine(Headings(report));
    for (const ReportRow& row : report.rows) {
        std::vector<std::string> fields = RowTexts(row);
        for (size_t c = 0; c < fields.size(); ++c) {
            if (report.columns[c].IsNumeric()) {
                for (char& ch : fields[c]) {
                    if (ch == '.') ch = ',';
                }
            }
        }
        csv += CsvLine(fields);
    }
    return csv;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

std::string PlainText(const FilledReport& report) {
    auto line = [](const std::vector<std::string>& cells) {
        std::string text;
        for (size_t i = 0; i < cells.size(); ++i) text += (i > 0 ? "\t" : "") + cells[i];
        return text + "\n";
    };
    std::string text = report.title + "\n" + line(Headings(report));
    for (const ReportRow& row : report.rows) text += line(RowTexts(row));
    return text + report.footer + "\n";
}

}  // namespace vemoly
