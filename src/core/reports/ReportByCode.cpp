// What the reports read a goods code at a time share: the codes in Czech order, the queries
// of one code's rows, and the footer counted a slice of the issue lines at a time.

#include <algorithm>

#include "core/reports/ReportSource.h"
#include "core/store/TextCollation.h"

namespace vemoly::report_fill {

ReportByCode::ReportByCode(FillContext& context, int32_t goodsId) : m_context(context) {
    SqlQuery codes{"SELECT DISTINCT IFNULL(KOD, '') COLLATE BINARY FROM VECI WHERE ID_VECI_VEMOL = ?",
                   {context.store}};
    codes.AndIf(goodsId != -1, "ID_VECI_VECI = ?", {goodsId});
    context.db.Query(codes.sql, codes.params, [&](const Statement& s) { m_codes.push_back(s.ColumnText(0)); });
    std::sort(m_codes.begin(), m_codes.end(),
              [](const std::string& a, const std::string& b) { return CompareCzech(a, b) < 0; });
}

ReportByCode::~ReportByCode() = default;

void ReportByCode::ReadCode() {
    ReadRowsOf(m_codes.at(m_next++));
    m_context.lookups.ForgetLots();
}

void ReportByCode::CheckEveryLineRead(int64_t linesInPeriod) const {
    if (m_linesRead != linesInPeriod) throw IntegrityError{};
}

bool ReportByCode::HasCode(const IssueRow& line, const std::string& code) {
    return m_context.report.ValueText(m_context.lookups.Lot(line.goodsId, line.receipt).code) == code;
}

int64_t ReportByCode::CountRows(const SqlQuery& query) const {
    int64_t count = 0;
    m_context.db.Query("SELECT count(*) FROM (" + query.sql + ")", query.params,
                       [&](const Statement& s) { count = s.ColumnInt64(0); });
    return count;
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

FooterCount::FooterCount(FillContext& context) : m_context(context) {
    context.db.Query("SELECT IFNULL(max(rowid), 0) FROM VYDEJ", {},
                     [&](const Statement& s) { m_lastRowid = s.ColumnInt64(0); });
}

FooterCount::~FooterCount() = default;

void FooterCount::CountSlice() {
    const int64_t end = std::min(m_counted + kSliceRowids, m_lastRowid);
    // Row ids bound as reals, exact far beyond any table's count.
    m_linesInPeriod += CountLines({static_cast<double>(m_counted), static_cast<double>(end), m_context.store});
    m_counted = end;
}

}  // namespace vemoly::report_fill
