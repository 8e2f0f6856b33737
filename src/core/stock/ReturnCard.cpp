#include "core/stock/ReturnCard.h"

#include <cmath>
#include <set>

#include "core/stock/LookupTexts.h"
#include "core/stock/LotRecords.h"
#include "core/stock/MovementLists.h"
#include "core/stock/MovementTexts.h"
#include "core/stock/StockByDate.h"
#include "core/store/Change.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "core/ui/TextPattern.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

constexpr int kSearchDbError = 131;
constexpr int kIntegrityError = 136;

// Filters: goods id, client id, earliest and latest day; -1 when not given.
enum FilterIndex { kGoodsFilter, kClientFilter, kFromFilter, kToFilter, kFilterCount };

// A filter date: -1 when empty, nullopt when unreadable.
std::optional<int32_t> ReadFilterDate(const std::string& text) {
    if (text.empty()) return -1;
    std::optional<CalendarDate> date = ParseDate(text);
    if (!date) return std::nullopt;
    return DateValue(*date);
}

// The day the stock model counts the returned pieces back from. The line keeps one such
// day for all its returns, so the day chosen must never leave an issue day of the lot
// below zero, and should count pieces as back early as little as that allows:
// - a return dated before the previous one keeps the previous day; moving it back would
//   count the pieces returned before as back on days when they were not;
// - a later return moves the day on to its own day, but not past the first later issue
//   day that needs the pieces returned before: from there on they count as back again,
//   and only the pieces of this return are counted back a little early.
int32_t LastReturnDay(Database& db, const CSetVydej& line, int32_t returnDay) {
    int32_t previous = line.m_POSLEDNI_VRACENI;
    if (previous < 1) return returnDay;
    if (returnDay <= previous) return previous;
    double earlierBack = line.m_POCET_ORIG - line.m_POCET;
    if (earlierBack <= 0) return returnDay;
    // Moving the day on counts the pieces back earlier as out again, from the previous
    // return day (every day after previous - 1) until the new one.
    LaterIssuesAnswer later = LaterIssuesStayCovered(db, LotOfIssueLine(line), previous - 1, earlierBack);
    if (later.answer == StockAnswer::DbError) throw DbError("stock check failed");
    if (later.answer == StockAnswer::Covered || later.firstFailingDay >= returnDay) return returnDay;
    return later.firstFailingDay;
}

// The texts of a line's lot and client in the search's statement.
ReturnLotInfo LotInfoOf(const Statement& line) {
    return {line.ColumnText(8), line.ColumnText(9), line.ColumnDouble(10), line.ColumnDouble(11)};
}

ReturnClientInfo ClientInfoOf(const Statement& line) {
    return {line.ColumnText(12), line.ColumnText(13), line.ColumnText(14)};
}

std::string ClientListText(const ReturnClientInfo& client) {
    return FillPattern(lookup_texts::kListClientText, {client.code, client.firstName, client.surname});
}

}  // namespace

void ReturnCard::EmptyLists() {
    m_issued.clear();
    m_returned.clear();
    m_lots.clear();
    m_clients.clear();
    m_returnDay = kNoDay;
}

void ReturnCard::Reset() {
    EmptyLists();
    m_pendingDay = kNoDay;
}

std::optional<Refusal> ReturnCard::Search(const ReturnFilters& filters, Interaction& ui) {
    EmptyLists();
    std::vector<int32_t> ids;
    if (auto refusal = Filter(filters, ids)) return refusal;
    std::optional<Refusal> refusal = RunRead(kSearchDbError, [&] { return Fill(ids, ui); });
    if (refusal) EmptyLists();
    return refusal;
}

std::optional<Refusal> ReturnCard::Filter(const ReturnFilters& filters, std::vector<int32_t>& ids) {
    ids.assign(kFilterCount, -1);
    std::string goodsCode = Trim(filters.goodsCode), clientCode = Trim(filters.clientCode);
    std::optional<int32_t> from = ReadFilterDate(Trim(filters.from));
    if (!from) return Refuse(129, kReturnFrom);
    std::optional<int32_t> to = ReadFilterDate(Trim(filters.to));
    if (!to) return Refuse(129, kReturnTo);
    if (HasForbiddenCharacters(goodsCode)) return Refuse(98, kReturnGoodsCode);
    if (HasForbiddenCharacters(clientCode)) return Refuse(98, kReturnClientCode);
    ids[kFromFilter] = *from;
    ids[kToFilter] = *to;
    int32_t store = m_doc.ActiveStoreId();
    return RunRead(kSearchDbError, [&]() -> std::optional<Refusal> {
        if (!goodsCode.empty()) {
            CSetVeci lots(m_doc.Db());
            lots.Open("SELECT * FROM VECI WHERE VECI.KOD = ? AND VECI.ID_VECI_VEMOL = ?", {goodsCode, store});
            if (lots.IsEOF()) return Refuse(130, kReturnGoodsCode);
            ids[kGoodsFilter] = lots.m_ID_VECI_VECI;
        }
        if (!clientCode.empty()) {
            CSetLide clients(m_doc.Db());
            clients.Open("SELECT * FROM LIDE WHERE LIDE.KOD = ? AND LIDE.ID_LIDE_VEMOL = ?",
                         {clientCode, store});
            if (clients.IsEOF()) return Refuse(132, kReturnClientCode);
            ids[kClientFilter] = clients.m_ID_LIDE_LIDE;
        }
        return std::nullopt;
    });
}

std::optional<Refusal> ReturnCard::SearchEach(const ReturnFilters& filters, Interaction& ui,
                                              const IssuedLineVisitor& line) {
    EmptyLists();
    std::vector<int32_t> ids;
    if (auto refusal = Filter(filters, ids)) return refusal;
    bool found = false;
    std::optional<Refusal> refusal = RunRead(kSearchDbError, [&] {
        return ReadLines(ids, [&](IssuedRow&& row, const Statement& columns) {
            found = true;
            line(row, LotInfoOf(columns), ClientInfoOf(columns));
        });
    });
    if (!refusal && !found) Inform(ui, texts::kNoIssueFound);
    return refusal;
}

std::optional<Refusal> ReturnCard::Fill(const std::vector<int32_t>& ids, Interaction& ui) {
    std::optional<Refusal> refusal = ReadLines(ids, [&](IssuedRow&& row, const Statement& columns) {
        // Many lines share a lot or a client: their texts are read only for the first.
        if (!m_lots.contains({row.goodsId, row.receipt}))
            m_lots.emplace(LotId{row.goodsId, row.receipt}, LotInfoOf(columns));
        if (!m_clients.contains(row.clientId)) m_clients.emplace(row.clientId, ClientInfoOf(columns));
        m_issued.push_back(std::move(row));
    });
    if (!refusal && m_issued.empty()) Inform(ui, texts::kNoIssueFound);
    return refusal;
}

std::optional<Refusal> ReturnCard::ReadLines(const std::vector<int32_t>& ids,
                                             const std::function<void(IssuedRow&&, const Statement&)>& line) {
    // With a goods or a client the lines are found through their index and sorted after;
    // the dates then only sift them. Without, the date index gives the order itself.
    bool narrow = ids[kGoodsFilter] != -1 || ids[kClientFilter] != -1;
    const std::string date = narrow ? "+VYDEJ.DATUM" : "VYDEJ.DATUM";
    const std::string conditions[kFilterCount] = {" AND VYDEJ.ID_VYDEJ_VECI = ?",
                                                  " AND VYDEJ.ID_VYDEJ_LIDE = ?", " AND " + date + " >= ?",
                                                  " AND " + date + " <= ?"};
    // The lot and the client come with each line; a line whose lot or client is missing
    // is an integrity error.
    std::string sql =
        "SELECT VYDEJ.ID_VYDEJ_VECI, VYDEJ.ID_VYDEJ_NAKUP, VYDEJ.ID_VYDEJ_LIDE, VYDEJ.ID_VYDEJ_VYDEJ, "
        "VYDEJ.DATUM, "
        "VYDEJ.POZNAMKA, VYDEJ.POCET, VECI.rowid IS NULL OR LIDE.rowid IS NULL, VECI.KOD, VECI.NAZEV, "
        "VECI.KOUPENO_KUSU, VECI.CENA_CELKEM, LIDE.KOD, LIDE.JMENO, LIDE.PRIJMENI FROM VYDEJ "
        "LEFT JOIN VECI ON VECI.ID_VECI_VEMOL = VYDEJ.ID_VYDEJ_VEMOL AND VECI.ID_VECI_VECI = "
        "VYDEJ.ID_VYDEJ_VECI "
        "AND VECI.ID_VECI_NAKUP = VYDEJ.ID_VYDEJ_NAKUP "
        "LEFT JOIN LIDE ON LIDE.ID_LIDE_VEMOL = VYDEJ.ID_VYDEJ_VEMOL AND LIDE.ID_LIDE_LIDE = "
        "VYDEJ.ID_VYDEJ_LIDE "
        "WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.POCET > 0";
    SqlParams params{m_doc.ActiveStoreId()};
    for (int filter = 0; filter < kFilterCount; ++filter) {
        if (ids[filter] == -1) continue;
        sql += conditions[filter];
        params.emplace_back(ids[filter]);
    }
    // Lines of one day newest first, as the date index walked backwards gives them.
    sql += " ORDER BY " + date + " DESC, VYDEJ.rowid DESC";
    bool missing = false;
    m_doc.Db().Query(sql, params, [&](const Statement& columns) {
        missing = missing || columns.ColumnInt(7) != 0;
        if (missing) return;
        line(IssuedRow{columns.ColumnInt(0), columns.ColumnInt(1), columns.ColumnInt(2), columns.ColumnInt(3),
                       columns.ColumnInt(4), columns.ColumnText(5), columns.ColumnDouble(6)},
             columns);
    });
    if (missing) return Refuse(kIntegrityError);
    return std::nullopt;
}

std::optional<Refusal> ReturnCard::CheckAdd(std::optional<size_t> issued, const std::string& returnDate) {
    if (!ReturnDayFixed()) {
        std::optional<CalendarDate> date = ParseDate(Trim(returnDate));
        if (!date) return Refuse(151, kReturnDate);
        m_pendingDay = DateValue(*date);
    } else {
        m_pendingDay = m_returnDay;
    }
    if (!issued || *issued >= m_issued.size()) return Refuse(134, kIssuedList);
    const IssuedRow& row = m_issued[*issued];
    if (row.issueDay > m_pendingDay) return Refuse(152, kReturnDate);
    if (!m_lots.contains({row.goodsId, row.receipt})) {
        EmptyLists();
        return Refuse(kIntegrityError, kReturnGoodsCode);
    }
    for (const PolozkaVraceni& line : m_returned) {
        if (line.issue == row.issue && line.goodsId == row.goodsId && line.receipt == row.receipt &&
            line.clientId == row.clientId) {
            return Refuse(140, kIssuedList);
        }
    }
    return std::nullopt;
}

ReturnCountView ReturnCard::CountView(size_t issued) const {
    const IssuedRow& row = m_issued.at(issued);
    const ReturnLotInfo& lot = LotOf(row.goodsId, row.receipt);
    return {lot.code,
            DisplayDate(row.issueDay),
            lot.name,
            FormatAmount(row.pocet),
            FormatAmount(row.pocet * lot.UnitPrice()),
            FormatAmount(lot.UnitPrice()),
            row.pocet};
}

void ReturnCard::Add(size_t issued, double count) {
    const IssuedRow& row = m_issued.at(issued);
    m_returned.push_back({row.goodsId, row.receipt, row.note, row.clientId, row.issue, row.issueDay,
                          row.pocet, row.pocet - count});
    m_returnDay = m_pendingDay;
}

std::optional<Refusal> ReturnCard::Remove(std::optional<size_t> returned) {
    if (!returned || *returned >= m_returned.size()) return Refuse(135, kReturnedList);
    m_returned.erase(m_returned.begin() + static_cast<std::ptrdiff_t>(*returned));
    if (m_returned.empty()) m_returnDay = kNoDay;
    return std::nullopt;
}

std::optional<Refusal> ReturnCard::CarryOut() {
    if (m_returned.empty()) return Refuse(141);
    Database& db = m_doc.Db();
    int32_t store = m_doc.ActiveStoreId();
    // A failure while writing is reported like one while searching: nothing was returned.
    std::optional<Refusal> refusal = RunChange(db, kSearchDbError, [&]() -> std::optional<Refusal> {
        for (auto line = m_returned.rbegin(); line != m_returned.rend(); ++line) {
            CSetVydej issued(db);
            issued.Open(
                "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VYDEJ = ? AND VYDEJ.ID_VYDEJ_VECI = ? AND "
                "VYDEJ.ID_VYDEJ_NAKUP = ? AND VYDEJ.ID_VYDEJ_LIDE = ? AND VYDEJ.ID_VYDEJ_VEMOL = ?",
                {line->issue, line->goodsId, line->receipt, line->clientId, store});
            if (issued.IsEOF()) return Refuse(kIntegrityError);
            double back = line->Returned();
            int32_t lastReturn = LastReturnDay(db, issued, m_returnDay);
            issued.Edit();
            // A residue of rounding left out goes back with the rest, so that the lot
            // keeps exactly the pieces that are not out.
            if (std::fabs(issued.m_POCET - back) <= 0.01) back = issued.m_POCET;
            issued.m_POCET -= back;
            issued.m_POSLEDNI_VRACENI = lastReturn;
            issued.Update();
            CSetVeci lot(db);
            if (!OpenLot(lot, {store, line->goodsId, line->receipt})) return Refuse(kIntegrityError);
            lot.Edit();
            lot.m_ZUSTATEK += back;
            lot.Update();
        }
        return std::nullopt;
    });
    Reset();
    return refusal;
}

std::string ReturnCard::CarryOutNotice() const {
    std::set<int32_t> issues;
    for (const PolozkaVraceni& line : m_returned) issues.insert(line.issue);
    std::string numbers;
    for (int32_t issue : issues) numbers += (numbers.empty() ? "" : ", ") + ShownNumber(issue);
    return FillPattern(
        issues.size() == 1 ? texts::kReturnedFromIssueNotice : texts::kReturnedFromIssuesNotice, {numbers});
}

std::string ReturnCard::ClientText(int32_t clientId) const { return ClientListText(m_clients.at(clientId)); }

std::vector<std::string> ReturnCard::IssuedColumns(const IssuedRow& row) const {
    return IssuedColumns(row, LotOf(row.goodsId, row.receipt), m_clients.at(row.clientId));
}

std::vector<std::string> ReturnCard::IssuedColumns(const IssuedRow& row, const ReturnLotInfo& lot,
                                                   const ReturnClientInfo& client) {
    return {lot.code,
            lot.name,
            ClientListText(client),
            FormatAmount(row.pocet),
            FormatAmount(row.pocet * lot.UnitPrice()),
            FormatAmount(lot.UnitPrice()),
            DisplayDate(row.issueDay)};
}

std::vector<std::string> ReturnCard::ReturnedColumns(const PolozkaVraceni& row) const {
    const ReturnLotInfo& lot = LotOf(row.goodsId, row.receipt);
    return {lot.code,
            lot.name,
            ClientText(row.clientId),
            FormatAmount(row.Returned()),
            FormatAmount(row.Returned() * lot.UnitPrice()),
            FormatAmount(lot.UnitPrice())};
}

std::variant<double, Refusal> ReadReturnCount(const std::string& text, double pocet) {
    std::string count = Trim(text);
    if (count.empty()) return Refuse(137, kReturnCount);
    std::optional<double> number = ParseCount(count);
    if (!number) return Refuse(138, kReturnCount);
    if (*number > pocet) return Refuse(139, kReturnCount);
    return *number;
}

}  // namespace vemoly
