#pragma once
// Reports: one filled value per shown report, consumed by every output.
//
// How the pieces are used:
//   1. A parameter form (ReportParameters.h: PeriodParametersForm, LimitParametersForm,
//      OverdueParametersForm, or SearchForm of SearchQuery.h for kind 18) checks what the
//      user typed and answers either a Refusal (message number + field to focus) or the
//      parameters of the request.
//   2. FillReport(db, store, request) reads the active store's rows in one pass and answers
//      a FilledReport: title, columns, rows (display cells with sort keys, read through
//      RowCount, Cell, Key and GoodsId) and footer, already sorted by column 0 as the view
//      shows it after filling. A failure answers
//      message 84 (database), 85 (a missing client or lot) or 3 (memory) and no rows.
//   3. SortByColumn(report, column) sorts the rows as a header click does (ascending, texts
//      by Czech collation, numbers and dates by value).
//      FillReportInParts hands the same rows over a part at a time, for writing a report
//      too large to hold; ReportReading reads them as a list shows them.
//   4. The screen model, printing, ReportWriters.h (HTML, xlsx, CSV, plain text) and the
//      command line all read that same value; nothing computes a report twice.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/reports/CompactColumn.h"
#include "core/reports/ReportParameters.h"
#include "core/reports/SearchQuery.h"
#include "core/store/Database.h"
#include "core/ui/Messages.h"

namespace vemoly {

// Report kinds (1 is the input view, 2 the search view; 13 is not assigned).
constexpr int32_t kInputViewKind = 1;
constexpr int32_t kSearchViewKind = 2;
constexpr int32_t kSearchResultKind = 18;

// Every report kind, ascending: 3 to 12 and 14 to 23.
const std::vector<int32_t>& ReportKinds();
bool IsReportKind(int32_t kind);

enum class ColumnAlign { Left, Right };

// What a column holds: texts sort by Czech collation, numbers and dates by their value.
enum class ColumnValue { Text, Number, Date };

struct ReportColumn {
    std::string heading;        // as the list header shows it
    ColumnAlign align = ColumnAlign::Left;
    ColumnValue value = ColumnValue::Text;
    int defaultWidth = 100;     // pixels, before the view's scaling rule
    std::string printLabel;     // the print dialog's check box for this column
    bool printTicked = true;    // its initial state

    // Every count, price and value column: written as a number to spreadsheets and CSV.
    bool IsNumeric() const { return value == ColumnValue::Number; }
};

// One cell as a row is handed over: the text the list shows and, for number and date
// columns, the value it sorts by.
struct ReportCell {
    std::string text;
    double key = 0;  // unused for text columns, which sort by `text`
};

// A filled report: title, columns, rows and footer. A report repeats its codes, names,
// dates, amounts and clients over many rows, so each distinct cell (text and sort key) is
// kept once in a pool of values, and each column holds per row the index of its value among
// the column's few distinct ones, the rows in the order shown.
class FilledReport {
public:
    using ValueId = uint32_t;

    int32_t kind = 0;
    std::string title;
    std::string footer;
    std::vector<ReportColumn> columns;

    // The rows as shown (after the last sort).
    size_t RowCount() const { return m_goodsIds.Size(); }
    const std::string& Cell(size_t row, size_t column) const { return ValueAt(row, column).text; }
    // The value a number or date cell sorts by.
    double Key(size_t row, size_t column) const { return ValueAt(row, column).key; }
    // The goods item the row's double click opens (-1 for none).
    int32_t GoodsId(size_t row) const { return static_cast<int32_t>(m_goodsIds.At(row)); }

    // A new value for cells; a fill adds each distinct value once and reuses its id.
    ValueId AddValue(std::string text, double key = 0);
    const std::string& ValueText(ValueId value) const { return m_values[value].text; }
    // How many values the cells share.
    size_t ValueCount() const { return m_values.size(); }
    // A row of one value id per column, shown last. Throws std::invalid_argument when the
    // count differs from the columns or an id is unknown.
    void AddRow(int32_t goodsId, std::span<const ValueId> values);
    // A row of cells, each added as a value of its own.
    void AddRow(int32_t goodsId, const std::vector<ReportCell>& cells);
    void ClearRows();
    // Drops the first `count` rows (or all) and keeps the values, for the next rows of a
    // report handed over in parts.
    void DropRows(size_t count);

    // Sorts the shown rows by one column, ascending and stable (a second call sorts the
    // same way again): texts by Czech collation, numbers and dates by their value.
    void SortByColumn(size_t column);

private:
    struct Value {
        std::string text;
        double key;
    };
    const Value& ValueAt(size_t row, size_t column) const { return m_values[m_cells[column].At(row)]; }

    std::deque<Value> m_values;          // never moved once added: the fill keeps views of them
    std::vector<CompactColumn> m_cells;  // one per column
    CompactColumn m_goodsIds;            // as uint32_t
};

// The columns of a kind, with headings, alignment, values, widths and print labels.
std::vector<ReportColumn> ReportColumns(int32_t kind);

// The parameters a kind takes: none (kinds 3 and 8), a period, a limit, a reference date,
// or the search query (kind 18).
using ReportParameters = std::variant<std::monostate, PeriodParameters, LimitParameters, OverdueParameters, SearchQuery>;

// Which parameter form a kind opens before it is filled.
enum class ParameterForm { None, Movement, Receipt, Issue, Clients, Limit, Overdue, Search };
ParameterForm ParameterFormOf(int32_t kind);
// The period form of a movement, receipt, issue or clients kind; nullopt for the others.
std::optional<PeriodFormKind> PeriodFormOf(int32_t kind);

// What a menu command (or the search view) hands over to show a report.
struct ReportRequest {
    int32_t kind = 0;
    int32_t previousKind = kInputViewKind;
    ReportParameters parameters;
};

struct FillAnswer {
    std::optional<Refusal> refusal;  // 84, 85 or 3; the report then has no rows
    FilledReport report;             // title and columns always set
};

// Told the number of lots and issue lines read so far, every 10,000 of them.
using FillProgress = std::function<void(int64_t rowsRead)>;

// Fills the report of `request.kind` over the lots, issue lines and clients of `store`.
// The rows come sorted by column 0. Never throws DbError.
FillAnswer FillReport(Database& db, int32_t store, const ReportRequest& request, const FillProgress& progress = {});

// The next rows of a report handed over while it is filled: `part` holds them (one or
// more; title and columns set), and loses them once the call returns.
using ReportPart = std::function<void(const FilledReport& part)>;

// Fills the report as FillReport does, handing its rows over a part at a time in the same
// order, so that a report too large to hold is written as it is read. The answer has the
// footer and no rows; a refusal may come after some parts. Kind 4 comes a goods code at a
// time as ReportReading reads it when it reads more than `rowsHeldWhole` lots and issue
// lines (filled whole it holds 20 bytes a row); every other kind holds less than half of
// that filled whole, is filled faster so, and comes as one part.
constexpr int64_t kRowsHeldWhole = 250000;
FillAnswer FillReportInParts(Database& db, int32_t store, const ReportRequest& request, const ReportPart& part,
                             const FillProgress& progress = {}, int64_t rowsHeldWhole = kRowsHeldWhole);

// Sorts all rows by one column as a header click does; a column the report lacks changes
// nothing.
void SortByColumn(FilledReport& report, int column);

// A report read as it is shown. The movement, issue and clients' kinds (4, 6, 7, 9, 11, 12,
// 14, 16, 17, 20) over more lots and issue lines than a report holds whole come a part at a
// time, a goods code's rows or a client code's: their first rows at once, the next ones when
// the list reaches the end of those read, and their footer counted by the database a slice
// at a time while the list waits for input. (The kinds that merge a goods item's lines are
// read so only where each goods item's lots keep one code.) Every other report is filled
// whole at the start. The rows read are those of FillReport, in its order.
class ReportReading {
public:
    ReportReading();
    ~ReportReading();
    ReportReading(const ReportReading&) = delete;
    ReportReading& operator=(const ReportReading&) = delete;

    // Reads the report of `request`, at least its first `rows` rows. A refusal (84, 85 or 3)
    // leaves the title and columns, no rows and nothing more to read.
    std::optional<Refusal> Start(Database& db, int32_t store, const ReportRequest& request, size_t rows,
                                 int64_t rowsHeldWhole = kRowsHeldWhole, const FillProgress& progress = {});
    // Shows a report filled elsewhere.
    void Show(FilledReport whole);
    void Clear() { Show({}); }

    const FilledReport& Report() const { return m_report; }
    bool HasMore() const { return m_byCode != nullptr; }
    // Reads the next codes until `rows` more rows are read, or to the end; a refusal as for
    // Start. The statements of the reading stay prepared until its end: a reading is
    // cleared before its database closes.
    std::optional<Refusal> ReadMore(size_t rows);
    // Drops the first `count` rows read so far (or all), the reading going on after them: a
    // report walked from its first row to its last holds only the rows of a page and a part.
    void DropRowsRead(size_t count) { m_report.DropRows(count); }
    // The report with the rows it holds; the reading ends.
    FilledReport TakeReport();
    // Reads every row left, by a fill of the whole report (along the date indexes, faster
    // than code after code), whose first rows are those read already.
    std::optional<Refusal> ReadRest();
    // Sorts every row by one column as a header click does, the rows left read first (but
    // for the first column, by which a reading in parts comes sorted).
    std::optional<Refusal> Sort(int column);
    // Whether the footer is still being counted (it is empty until then; once every row is
    // read, the footer is that of the rows).
    bool CountsFooter() const;
    // Counts the next slice of the footer; a refusal as for Start.
    std::optional<Refusal> CountFooter();
    // The rows of the whole report: known at the start for one held whole, and once its
    // footer is counted (before any rows are dropped) for one read in parts.
    size_t RowCount() const;

private:
    struct ByCode;
    // Counts up to `slices` slices of the footer, and sets it once they are all counted.
    void CountSlices(size_t slices);
    // After the last part: the footer of the rows read where it is not counted yet, and the
    // check that no line of the period was left out of every part.
    void EndReading();
    std::optional<Refusal> Failed(int number);

    FilledReport m_report;
    std::unique_ptr<ByCode> m_byCode;  // while rows are left to read
};

}  // namespace vemoly
