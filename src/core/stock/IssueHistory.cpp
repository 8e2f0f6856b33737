#include "core/stock/IssueHistory.h"

#include "core/stock/LookupTexts.h"
#include "core/store/Change.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "core/ui/TextPattern.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

using namespace lookup_texts;

// An optional date field: empty is no limit, anything else must be a date.
std::optional<Refusal> ReadOptionalDate(const std::string& typed, int field, std::optional<int32_t>& value) {
    value.reset();
    if (Trim(typed).empty()) return std::nullopt;
    std::optional<CalendarDate> date = ParseDate(typed);
    if (!date) return Refuse(46, field);
    value = DateValue(*date);
    return std::nullopt;
}

std::string PeriodText(const IssueHistoryFilter& filter) {
    std::string text;
    if (filter.from) text = FillPattern(kPeriodFromText, {DisplayDate(*filter.from)});
    if (filter.to) text += (text.empty() ? "" : "  ") + FillPattern(kPeriodToText, {DisplayDate(*filter.to)});
    return text.empty() ? kNoLimit : text;
}

}  // namespace

std::optional<Refusal> ReadIssuePeriod(Database& db, int32_t store, const IssuePeriodInput& input,
                                       IssueHistoryFilter& filter) {
    filter = {};
    if (auto refusal = ReadOptionalDate(input.from, kPeriodFieldFrom, filter.from)) return refusal;
    if (auto refusal = ReadOptionalDate(input.to, kPeriodFieldTo, filter.to)) return refusal;
    filter.periodText = PeriodText(filter);
    filter.clientText = kNoLimit;
    std::string code = Trim(input.clientCode);
    if (code.empty()) return std::nullopt;
    if (HasForbiddenCharacters(code)) return Refuse(98, kPeriodFieldClient);
    return RunRead(49, [&]() -> std::optional<Refusal> {
        CSetLide client(db);
        client.Open("SELECT * FROM LIDE WHERE LIDE.KOD = ? AND LIDE.ID_LIDE_VEMOL = ?", {code, store});
        if (client.IsEOF()) return Refuse(47, kPeriodFieldClient);
        filter.clientId = client.m_ID_LIDE_LIDE;
        filter.clientText =
            FillPattern(kHistoryClientText, {client.m_KOD, client.m_JMENO, client.m_PRIJMENI});
        return std::nullopt;
    });
}

std::optional<Refusal> ListIssueHistory(Database& db, int32_t store, const IssueHistoryFilter& filter,
                                        int32_t goodsId, std::optional<int32_t> receipt,
                                        std::vector<IssueHistoryRow>& rows) {
    rows.clear();
    // Each line comes with its client; a line whose client is missing fails the list.
    std::string sql =
        "SELECT VYDEJ.DATUM, VYDEJ.POCET_ORIG, VYDEJ.POZNAMKA, LIDE.rowid IS NULL, LIDE.KOD, LIDE.JMENO, "
        "LIDE.PRIJMENI FROM VYDEJ LEFT JOIN LIDE ON LIDE.ID_LIDE_VEMOL = VYDEJ.ID_VYDEJ_VEMOL AND "
        "LIDE.ID_LIDE_LIDE = VYDEJ.ID_VYDEJ_LIDE WHERE VYDEJ.ID_VYDEJ_VEMOL = ?";
    SqlParams params{store};
    auto restrict = [&](const char* condition, std::optional<int32_t> value) {
        if (!value) return;
        sql += condition;
        params.emplace_back(*value);
    };
    // The dates are written "+DATUM" so that the lot index, not the store's date index,
    // finds the rows: the history of one goods stays quick in a store with many issues.
    restrict(" AND +VYDEJ.DATUM >= ?", filter.from);
    restrict(" AND +VYDEJ.DATUM <= ?", filter.to);
    restrict(" AND VYDEJ.ID_VYDEJ_LIDE = ?", filter.clientId);
    restrict(" AND VYDEJ.ID_VYDEJ_VECI = ?", goodsId);
    restrict(" AND VYDEJ.ID_VYDEJ_NAKUP = ?", receipt);
    // Lines of one day in the order the record set of the lot index gave them.
    sql += " ORDER BY +VYDEJ.DATUM DESC, VYDEJ.rowid";
    auto refusal = RunRead(49, [&]() -> std::optional<Refusal> {
        bool complete = true;
        db.Query(sql, params, [&](const Statement& line) {
            complete = complete && line.ColumnInt(3) == 0;
            rows.push_back(
                {line.ColumnInt(0), line.ColumnDouble(1),
                 FillPattern(kHistoryRowClient, {line.ColumnText(4), line.ColumnText(5), line.ColumnText(6)}),
                 line.ColumnText(2)});
        });
        if (!complete) return Refuse(48);
        return std::nullopt;
    });
    if (refusal) rows.clear();
    return refusal;
}

std::string IssueHistoryGoods(const std::string& code, const std::string& name) {
    return FillPattern(lookup_texts::kHistoryGoodsText, {code, name});
}

}  // namespace vemoly
