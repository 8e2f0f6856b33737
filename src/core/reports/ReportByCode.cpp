// What the reports read a goods code at a time share: the codes in Czech order, the queries
// of one code's rows, and the footer counted a slice of the issue lines at a time.

#include <algorithm>
#include <climits>

#include "core/reports/ReportSource.h"
#include "core/store/TextCollation.h"

namespace vemoly::report_fill {

void SortInCzechOrder(std::vector<std::string>& codes) {
    std::sort(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) { return CompareCzech(a, b) < 0; });
}

ReportInParts::~ReportInParts() = default;

void ReportInParts::ReadPart() {
    ReadPartRows(m_next++);
    m_context.lookups.ForgetLots();
}

void ReportInParts::CheckEveryLineRead(int64_t linesInPeriod) const {
    if (m_linesRead != linesInPeriod) throw IntegrityError{};
}

int64_t ReportInParts::CountRows(const SqlQuery& query) const {
    int64_t count = 0;
    m_context.db.Query("SELECT count(*) FROM (" + query.sql + ")", query.params,
                       [&](const Statement& s) { count = s.ColumnInt64(0); });
    return count;
}

ReportByCode::ReportByCode(FillContext& context, int32_t goodsId) : ReportInParts(context) {
    SqlQuery codes{"SELECT DISTINCT IFNULL(KOD, '') COLLATE BINARY FROM VECI WHERE ID_VECI_VEMOL = ?",
                   {context.store}};
    codes.AndIf(goodsId != -1, "ID_VECI_VECI = ?", {goodsId});
    context.db.Query(codes.sql, codes.params, [&](const Statement& s) { m_codes.push_back(s.ColumnText(0)); });
    SortInCzechOrder(m_codes);
    SetPartCount(m_codes.size());
}

bool ReportByCode::HasCode(const IssueRow& line, const std::string& code) {
    return m_context.report.ValueText(m_context.lookups.Lot(line.goodsId, line.receipt).code) == code;
}

bool MoreRowsThan(FillContext& context, std::vector<SqlQuery> queries, int64_t rows) {
    int64_t counted = 0;
    for (SqlQuery& query : queries) {
        query.params.push_back(static_cast<int32_t>(std::min<int64_t>(rows + 1 - counted, INT32_MAX)));
        context.db.Query("SELECT count(*) FROM (" + query.sql + " LIMIT ?)", query.params,
                         [&](const Statement& s) { counted += s.ColumnInt64(0); });
        if (counted > rows) return true;
    }
    return false;
}

bool EachGoodsItemKeepsOneCode(FillContext& context) {
    bool oneCodeEach = true;
    context.db.Query("SELECT 1 FROM VECI WHERE ID_VECI_VEMOL = ? GROUP BY ID_VECI_VECI "
                     "HAVING min(IFNULL(KOD, '') COLLATE BINARY) <> max(IFNULL(KOD, '') COLLATE BINARY) LIMIT 1",
                     {context.store}, [&](const Statement&) { oneCodeEach = false; });
    return oneCodeEach;
}

CodeQuery::CodeQuery(Database& db, Build build)
    : m_db(db), m_build(std::move(build)), m_coded(db, m_build("KOD = ?")) {}

Statement& CodeQuery::For(const std::string& code) {
    if (!code.empty()) return m_coded.With(code);
    if (!m_uncoded) m_uncoded.emplace(m_db, m_build("(KOD = ? OR KOD IS NULL)"));
    return m_uncoded->With(code);
}

std::string LinesOfCode(const std::string& codeIs) {
    return "(ID_VYDEJ_VECI, ID_VYDEJ_NAKUP) IN (SELECT ID_VECI_VECI, ID_VECI_NAKUP FROM VECI WHERE ID_VECI_VEMOL = ? "
           "AND " + codeIs + ")";
}

FooterCount::FooterCount(FillContext& context, Slicing slicing) : m_context(context), m_slicing(slicing) {
    if (slicing == Slicing::Rowids) {
        context.db.Query("SELECT IFNULL(max(rowid), 0) FROM VYDEJ", {},
                         [&](const Statement& s) { m_lastKey = s.ColumnInt64(0); });
        return;
    }
    // Each of min and max alone is one step down the goods index; together they would walk it.
    context.db.Query("SELECT IFNULL((SELECT min(ID_VYDEJ_VECI) FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ?) - 1, 0), "
                     "IFNULL((SELECT max(ID_VYDEJ_VECI) FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ?), 0)",
                     {context.store, context.store}, [&](const Statement& s) {
                         m_counted = s.ColumnInt64(0);
                         m_lastKey = s.ColumnInt64(1);
                     });
}

FooterCount::~FooterCount() = default;

void FooterCount::CountSlice() {
    m_end = SliceEnd();
    m_linesInPeriod += CountLines();
    m_counted = m_end;
}

// A slice of goods items ends with the goods item of the line some 16,384 lines on in the
// goods index, so that each goods item's lines are counted in one slice.
int64_t FooterCount::SliceEnd() const {
    if (m_slicing == Slicing::Rowids) return std::min(m_counted + kSliceRowids, m_lastKey);
    int64_t end = m_lastKey;
    m_context.db.Query("SELECT ID_VYDEJ_VECI FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ? AND ID_VYDEJ_VECI > ? "
                       "ORDER BY ID_VYDEJ_VECI LIMIT 1 OFFSET ?",
                       {m_context.store, static_cast<double>(m_counted), static_cast<int32_t>(kSliceLinesOfGoods - 1)},
                       [&](const Statement& s) { end = s.ColumnInt64(0); });
    return end;
}

// Along the table by row id, "+" keeping the planner off the store's indexes, through which
// each slice would walk every line of the store; or along the goods index. Bounds bound as
// reals, exact far beyond any table's count.
SqlQuery FooterCount::LinesOfSlice(const std::string& columns, SqlParams columnValues) const {
    const auto after = static_cast<double>(m_counted), upTo = static_cast<double>(m_end);
    SqlQuery slice{"SELECT " + columns + " FROM VYDEJ WHERE ", std::move(columnValues)};
    if (m_slicing == Slicing::Rowids) {
        slice.sql += "rowid > ? AND rowid <= ? AND +ID_VYDEJ_VEMOL = ?";
        slice.params.insert(slice.params.end(), {after, upTo, m_context.store});
    } else {
        slice.sql += "ID_VYDEJ_VEMOL = ? AND ID_VYDEJ_VECI > ? AND ID_VYDEJ_VECI <= ?";
        slice.params.insert(slice.params.end(), {m_context.store, after, upTo});
    }
    return slice;
}

}  // namespace vemoly::report_fill
