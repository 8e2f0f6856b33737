#pragma once
// What the fill of every kind shares: the query under construction, the rows of lots and
// issue lines as the kinds read them, the look-ups each report makes once per client, lot
// and goods item, and the cells and texts the rows are made of. Used by the fill only.

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/reports/Report.h"

namespace vemoly::report_fill {

// A row that names a client or lot which the store does not hold (message 85).
struct IntegrityError {};

// SQL with "?" placeholders and the values bound to them, built condition by condition.
struct SqlQuery {
    std::string sql;
    SqlParams params;

    SqlQuery& And(const char* condition, SqlParams values);
    SqlQuery& AndIf(bool given, const char* condition, SqlParams values);
    SqlQuery& OrderBy(const char* order);
};

// The order of the reports that list single lots or issue lines: as they were entered,
// so that rows equal in the sorted column keep an order of their own, the same whichever
// index finds them (rows of one day and number as they were written). "+ 0" keeps the
// planner from walking a store's whole date index only to spare sorting the rows found.
constexpr const char* kLotsInEntryOrder = "DATUM + 0, ID_VECI_NAKUP, rowid";
constexpr const char* kLinesInEntryOrder = "DATUM + 0, ID_VYDEJ_VYDEJ, rowid";

// Whether the dates of a period pick the index a statement reads (a fill of the whole
// store), or are only checked on the rows that another index finds (a fill by goods code).
enum class PeriodDates { Indexed, Checked };

// The lot columns the reports read, in this order.
struct LotRow {
    int32_t goodsId, receipt, date;
    std::string code, name, document, note;
    double bought, price, remaining;

    double UnitPrice() const { return price / bought; }
    double RemainingValue() const { return UnitPrice() * remaining; }
};
// "SELECT <lot columns> FROM VECI WHERE ID_VECI_VEMOL = ?" with the store bound.
SqlQuery LotQuery(int32_t store);
// The period conditions on VECI (dates and goods).
SqlQuery& AndLotPeriod(SqlQuery& query, const PeriodParameters& period, PeriodDates dates = PeriodDates::Indexed);

// The issue line columns the reports read, in this order.
struct IssueRow {
    int32_t goodsId, receipt, client, date, returnBy, lastReturn;
    double out, issued;
    std::string note;

    double Returned() const { return issued - out; }
};
SqlQuery IssueQuery(int32_t store);
// The issue lines past their return-by date on `referenceDate`: pieces still out and a
// return-by date before that day (the overdue reports and the reminders).
SqlQuery OverdueQuery(int32_t store, int32_t referenceDate);
// The period conditions on VYDEJ (dates, goods and client).
SqlQuery& AndIssuePeriod(SqlQuery& query, const PeriodParameters& period, PeriodDates dates = PeriodDates::Indexed);

using ValueId = FilledReport::ValueId;

// A lot as the reports read it: its code and name are values of the report, kept once
// however many lots share them (ten lots of a goods item share its code and name); its
// document (an index of its Lookups' documents), date and unit price become values only
// where a row shows them (few kinds do).
struct LotData {
    ValueId code, name;
    uint32_t document;
    int32_t date = -1;
    double unitPrice = 0;
};

struct ClientData {
    std::string code, firstName, surname;
    std::string text;  // "code (first name surname)"
    uint32_t number = 0;  // the clients of one report numbered from 0 as they are read
};

struct GoodsTotals {
    double remaining = 0;
    double value = 0;
};

// The cells of the lot columns that many rows repeat: code, name, receipt date, document
// and unit price.
struct LotCells {
    ValueId code, name, date, document, unitPrice;
};

// The text values of a report found by their text: their ids in an open-addressed table at
// most half full, each hashed and compared by the report's text of it: 8 to 16 bytes a
// text, where a set of the ids takes some 40.
class TextValues {
public:
    explicit TextValues(const FilledReport& report) : m_report(report) {}

    std::optional<ValueId> Find(std::string_view text) const;
    // A value whose text is not there yet.
    void Add(ValueId value);

private:
    static constexpr ValueId kFree = UINT32_MAX;
    // The slot holding `text`, or the free one where it would go.
    size_t SlotOf(std::string_view text) const;

    const FilledReport& m_report;
    std::vector<ValueId> m_slots;  // a power of two of them
    size_t m_count = 0;
};

// The cell values of one report, each distinct text, amount and date added to the report
// once and formatted once: texts as stored, amounts "%.02f", dates as the date text (empty
// when there is none).
class CellValues {
public:
    explicit CellValues(FilledReport& report) : m_report(report), m_texts(report) {}

    ValueId Text(std::string_view text);
    ValueId Amount(double value);
    ValueId Date(int32_t date);
    // The empty cell of a number column, sorting before every number.
    ValueId EmptyAmount();
    ValueId Client(const ClientData& client);

private:
    FilledReport& m_report;
    TextValues m_texts;
    std::unordered_map<double, ValueId> m_amounts;
    std::unordered_map<int32_t, ValueId> m_dates;
    std::optional<ValueId> m_emptyAmount;
    std::vector<std::optional<ValueId>> m_clients;  // by the client's number
};

// Each client and goods item read once per report, from the report's store only: the first
// need of a lot reads all lots of its goods item, which also gives the goods item's totals.
// The lots' codes and names become values of `cells`.
class Lookups {
public:
    Lookups(Database& db, int32_t store, CellValues& cells) : m_db(db), m_store(store), m_cells(cells) {}

    const LotData& Lot(int32_t goodsId, int32_t receipt);
    // The cells of a lot's columns.
    LotCells Cells(const LotData& lot);
    const ClientData& Client(int32_t clientId);
    // The pieces left and their value over all lots of the goods item in the store.
    const GoodsTotals& Goods(int32_t goodsId);
    int ClientCount() const { return static_cast<int>(m_clients.size()); }
    // Forgets the lots and goods items read so far (a report read a goods code at a time
    // needs each only for its code).
    void ForgetLots();

private:
    struct StoredLot {
        int32_t receipt;
        LotData data;
    };
    // A goods item's totals and its lots, m_lots[first] to m_lots[first + count - 1] in
    // the order of their receipts.
    struct GoodsLots {
        GoodsTotals totals;
        uint32_t first = 0, count = 0;
    };
    Statement& Prepared(std::unique_ptr<Statement>& statement, const char* sql);
    GoodsLots& ReadGoods(int32_t goodsId);
    uint32_t DocumentIndex(std::string_view document);

    Database& m_db;
    int32_t m_store;
    CellValues& m_cells;
    std::deque<StoredLot> m_lots;  // never moved once added: the fill keeps references to them
    std::deque<std::string> m_documents;  // never moved once added: m_documentIndex keeps views of them
    std::unordered_map<std::string_view, uint32_t> m_documentIndex;
    std::unordered_map<int32_t, ClientData> m_clients;
    std::unordered_map<int32_t, GoodsLots> m_goods;
    std::unique_ptr<Statement> m_goodsQuery, m_clientQuery;
};

// printf into a string, for the titles and footers.
template <typename... Args>
std::string Format(const char* format, Args... args) {
    int size = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

// The title of a parametrised report: heading, goods, client, from and to.
std::string PeriodTitle(const char* heading, const PeriodParameters& period, bool goodsWithWord);

// Everything one fill works with.
struct FillContext {
    FillContext(Database& db, int32_t store, FilledReport& report, const FillProgress& progress)
        : db(db), store(store), report(report), progress(progress), cells(report), lookups(db, store, cells) {}

    Database& db;
    int32_t store;
    FilledReport& report;
    const FillProgress& progress;
    CellValues cells;
    Lookups lookups;
    int64_t rowsRead = 0;

    void AddRow(int32_t goodsId, std::initializer_list<ValueId> values) { report.AddRow(goodsId, values); }
    void AddRow(int32_t goodsId, std::span<const ValueId> values) { report.AddRow(goodsId, values); }
    // The footer, or the "nothing found" one when the report has no rows.
    void SetFooter(std::string footer);
    // Counts one row read, telling the progress every 10,000 rows.
    void CountRead();
};

// Hands each issue line of a source (a query's lines, or a part's) to its argument.
using IssueLines = std::function<void(const std::function<void(const IssueRow&)>&)>;
// Run the query and call `row` for each lot or issue line.
void ForEachLot(FillContext& context, const SqlQuery& query, const std::function<void(const LotRow&)>& row);
void ForEachIssue(FillContext& context, const SqlQuery& query, const std::function<void(const IssueRow&)>& row);
// A query prepared once and run again and again, each time with another value of its last
// parameter (a report read a goods code at a time).
class RepeatedQuery {
public:
    RepeatedQuery(Database& db, SqlQuery query);
    // The statement bound to the query's parameters, `last` in place of the last of them.
    Statement& With(SqlValue last);

private:
    Statement m_statement;
    SqlParams m_params;
};
// Each lot or issue line of a bound statement.
void ForEachLot(FillContext& context, Statement& bound, const std::function<void(const LotRow&)>& row);
void ForEachIssue(FillContext& context, Statement& bound, const std::function<void(const IssueRow&)>& row);
// The issue lines of a query read outside a report fill (the reminders).
void ForEachIssue(Database& db, const SqlQuery& query, const std::function<void(const IssueRow&)>& row);

// Consecutive rows with an equal key merged into one: At() starts a new group (emitting the
// previous one) when the key changes; Finish() emits the last group.
template <typename Key, typename Group, typename Emit>
class Consecutive {
public:
    explicit Consecutive(Emit emit) : m_emit(std::move(emit)) {}
    Group& At(const Key& key) {
        if (!m_open || !(m_key == key)) {
            Finish();
            m_key = key;
            m_group = Group{};
            m_open = true;
        }
        return m_group;
    }
    void Finish() {
        if (m_open) m_emit(m_key, m_group);
        m_open = false;
    }

private:
    Emit m_emit;
    Key m_key{};
    Group m_group{};
    bool m_open = false;
};

template <typename Key, typename Group, typename Emit>
Consecutive<Key, Group, Emit> MakeConsecutive(Emit emit) {
    return Consecutive<Key, Group, Emit>(std::move(emit));
}

// The fills, one function per family of kinds.
void FillStock(FillContext& context, int32_t kind);                                  // 3, 8
void FillReceipts(FillContext& context, int32_t kind, const PeriodParameters& period);  // 5, 10, 15
void FillLowStock(FillContext& context, const LimitParameters& limit);              // 19
void FillSearchResult(FillContext& context, const SearchQuery& query);              // 18
void FillMovement(FillContext& context, int32_t kind, const PeriodParameters& period);  // 4, 9, 14
// Codes in the order of the report columns that show them (Czech).
void SortInCzechOrder(std::vector<std::string>& codes);

// A report read a part at a time: each part the rows that the sort of the filled report by
// its first column gives to one value of that column, the parts in the order of their
// values (that sort is stable, and only rows of the same value compare equal in it). Sets
// the report's title.
class ReportInParts {
public:
    virtual ~ReportInParts();

    bool HasMore() const { return m_next < m_parts; }
    // Adds the rows of the next part to the report (none when nothing of it falls into the
    // period).
    void ReadPart();
    // The issue lines of the period, counted along the table.
    virtual int64_t CountLinesInPeriod() const = 0;
    // After the last part: a line of a lot or client that the store does not hold is in no
    // part (IntegrityError).
    void CheckEveryLineRead(int64_t linesInPeriod) const;
    // The footer over the rows read so far.
    virtual std::string Footer() const = 0;

protected:
    explicit ReportInParts(FillContext& context) : m_context(context) {}
    void SetPartCount(size_t parts) { m_parts = parts; }
    // Adds the rows of a part, counting each issue line read (CountLine).
    virtual void ReadPartRows(size_t part) = 0;
    void CountLine() { ++m_linesRead; }
    // "SELECT count(*)" of a query's rows.
    int64_t CountRows(const SqlQuery& query) const;

    FillContext& m_context;

private:
    size_t m_parts = 0, m_next = 0;
    int64_t m_linesRead = 0;
};

// A report read a goods code at a time, in the Czech order of the codes. A kind reads a
// code's rows through the code index (CodeQuery), which also finds the codes that differ in
// letter case alone; their rows wait for their own turn.
class ReportByCode : public ReportInParts {
public:
    // The codes of the store's lots, of one goods item when `goodsId` is not -1.
    ReportByCode(FillContext& context, int32_t goodsId);

protected:
    // Adds the rows of `code`, counting each issue line read (CountLine).
    virtual void ReadRowsOf(const std::string& code) = 0;
    // Whether the lot of an issue line found for `code` has that very code.
    bool HasCode(const IssueRow& line, const std::string& code);

private:
    void ReadPartRows(size_t part) final { ReadRowsOf(m_codes[part]); }

    std::vector<std::string> m_codes;
};

// A query of the rows of one code, prepared once; `build(codeIs)` gives it with the
// condition on the code, whose value is bound last. The empty code stands also for the lots
// without one.
class CodeQuery {
public:
    using Build = std::function<SqlQuery(const std::string& codeIs)>;
    CodeQuery(Database& db, Build build);
    Statement& For(const std::string& code);

private:
    Database& m_db;
    Build m_build;
    RepeatedQuery m_coded;
    std::optional<RepeatedQuery> m_uncoded;
};
// The condition on an issue line that its lot is one of the code's (`codeIs`), the store and
// the code bound after the query's other values.
std::string LinesOfCode(const std::string& codeIs);

// The footer of a report read in parts over every row of its period, counted by the
// database without reading the rows: what the lots give at once, the issue lines a slice
// at a time, so that a list shows the first rows before the count has ended.
class FooterCount {
public:
    virtual ~FooterCount();

    bool Done() const { return m_counted >= m_lastKey; }
    // Counts the issue lines of the next slice.
    void CountSlice();
    virtual std::string Footer() const = 0;
    // The report's rows counted so far.
    virtual int64_t Rows() const = 0;
    int64_t LinesInPeriod() const { return m_linesInPeriod; }

protected:
    // The slices: of the table by row id, or of the store's lines by goods item, each slice
    // some 16,384 lines of whole goods items (for a footer that counts rows per goods item).
    enum class Slicing { Rowids, GoodsItems };
    FooterCount(FillContext& context, Slicing slicing);

    // "SELECT <columns> FROM VYDEJ WHERE" the lines of the slice being counted, the columns'
    // values before those of the slice.
    SqlQuery LinesOfSlice(const std::string& columns, SqlParams columnValues) const;
    // Counts the lines of the slice (LinesOfSlice); answers how many there were.
    virtual int64_t CountLines() = 0;

    FillContext& m_context;

private:
    // A slice of the table reads its lines in order (some 20 ms on a large store), one of
    // goods items reads each line's row apart (some 45 ms): both short enough for the window
    // to answer between two.
    static constexpr int64_t kSliceRowids = 65536, kSliceLinesOfGoods = 16384;
    int64_t SliceEnd() const;

    Slicing m_slicing;
    int64_t m_lastKey = 0, m_counted = 0, m_end = 0, m_linesInPeriod = 0;
};

// A kind read in parts: its rows and the count of its footer.
struct ReadingInParts {
    std::unique_ptr<ReportInParts> rows;
    std::unique_ptr<FooterCount> footer;
};
// Whether the queries' rows together are more than `rows`, each counted up to what is left
// of that number only (a report read whole or in parts is told apart without counting a
// large store's every row).
bool MoreRowsThan(FillContext& context, std::vector<SqlQuery> queries, int64_t rows);
// Whether each goods item's lots keep one code (in any letter case their bytes are one):
// then a code's lots are all the lots of its goods items, and a kind that merges a goods
// item's lines into one row can be read by code.
bool EachGoodsItemKeepsOneCode(FillContext& context);
// Whether a movement kind (4, 9, 14) or an issue kind (6, 11, 16, 20) is read by code over
// the period: it reads more than `rows` lots and issue lines (counted up to that number
// only), and it can be; and its reading by code.
bool MovementReadsMoreThan(FillContext& context, int32_t kind, const PeriodParameters& period, int64_t rows);
ReadingInParts ReadMovementByCode(FillContext& context, int32_t kind, const PeriodParameters& period);
bool IssuesReadMoreThan(FillContext& context, int32_t kind, const PeriodParameters& period, int64_t rows);
ReadingInParts ReadIssuesByCode(FillContext& context, int32_t kind, const PeriodParameters& period);
// The same for the clients' kinds (7, 12, 17), read a client's code at a time.
bool ClientsReadMoreThan(FillContext& context, int32_t kind, const PeriodParameters& period, int64_t rows);
ReadingInParts ReadClientsByClientCode(FillContext& context, int32_t kind, const PeriodParameters& period);
void FillIssues(FillContext& context, int32_t kind, const PeriodParameters& period);    // 6, 11, 16, 20
void FillClients(FillContext& context, int32_t kind, const PeriodParameters& period);   // 7, 12, 17
void FillOverdue(FillContext& context, int32_t kind, const OverdueParameters& overdue);  // 21, 22, 23

}  // namespace vemoly::report_fill
