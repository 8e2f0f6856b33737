#include "core/stock/ReturnCard.h"

#include <algorithm>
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
#include "core/store/TextCollation.h"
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

// A count of rows as the LIMIT of a statement, where -1 reads every row.
int32_t SqlLimit(size_t count) {
    return count < size_t(std::numeric_limits<int32_t>::max()) ? static_cast<int32_t>(count) : -1;
}

// Each entry's place in the Czech order of its text, equal texts sharing one, so that the
// many lines of a lot or a client are ordered by a number instead of by their texts.
template <class Id, class Info, class Text>
std::map<Id, double> PlacesInOrder(const std::map<Id, Info>& entries, const Text& text) {
    std::vector<std::pair<std::string, Id>> texts;
    for (const auto& entry : entries) texts.emplace_back(text(entry.first), entry.first);
    std::stable_sort(texts.begin(), texts.end(),
                     [](const auto& a, const auto& b) { return CompareCzech(a.first, b.first) < 0; });
    std::map<Id, double> places;
    double place = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0 && CompareCzech(texts[i - 1].first, texts[i].first) != 0) ++place;
        places.emplace(texts[i].second, place);
    }
    return places;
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

IssuedRow IssuedRowOf(const Statement& line) {
    return {line.ColumnInt(0), line.ColumnInt(1),  line.ColumnInt(2),   line.ColumnInt(3),
            line.ColumnInt(4), line.ColumnText(5), line.ColumnDouble(6)};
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
    m_next.reset();
    m_returnDay = kNoDay;
}

void ReturnCard::Reset() {
    EmptyLists();
    m_pendingDay = kNoDay;
}

std::optional<Refusal> ReturnCard::Search(const ReturnFilters& filters, Interaction& ui) {
    EmptyLists();
    if (auto refusal = Filter(filters)) return refusal;
    m_next = LineKey{};
    if (auto refusal = Fetch(m_pageSize)) return refusal;
    if (m_issued.empty()) Inform(ui, texts::kNoIssueFound);
    return std::nullopt;
}

std::optional<Refusal> ReturnCard::SearchEach(const ReturnFilters& filters, Interaction& ui,
                                              const IssuedLineVisitor& line) {
    EmptyLists();
    if (auto refusal = Filter(filters)) return refusal;
    bool found = false;
    std::optional<Refusal> refusal = RunRead(kSearchDbError, [&] {
        return ReadLines(false, kWholeAnswer, [&](const Statement& columns) {
            found = true;
            line(IssuedRowOf(columns), LotInfoOf(columns), ClientInfoOf(columns));
        });
    });
    if (!refusal && !found) Inform(ui, texts::kNoIssueFound);
    return refusal;
}

std::optional<Refusal> ReturnCard::FetchMore() { return Fetch(m_pageSize); }

std::optional<Refusal> ReturnCard::FetchRest() { return Fetch(kWholeAnswer); }

std::optional<Refusal> ReturnCard::SortIssued(IssuedColumn column) {
    if (auto refusal = FetchRest()) return refusal;
    // Keyed once each; the row's place before breaks ties, which keeps the order stable.
    std::vector<double> keys = SortKeys(column);
    std::vector<std::pair<double, size_t>> keyed;
    keyed.reserve(m_issued.size());
    for (size_t i = 0; i < m_issued.size(); ++i) keyed.emplace_back(keys[i], i);
    std::sort(keyed.begin(), keyed.end());
    std::vector<IssuedRow> sorted;
    sorted.reserve(m_issued.size());
    for (const auto& [unused, i] : keyed) sorted.push_back(std::move(m_issued[i]));
    m_issued = std::move(sorted);
    return std::nullopt;
}

std::vector<double> ReturnCard::SortKeys(IssuedColumn column) const {
    std::map<LotId, double> lotPlaces;
    if (column == kIssuedCode || column == kIssuedName) {
        lotPlaces = PlacesInOrder(m_lots, [&](const LotId& lot) {
            return column == kIssuedCode ? m_lots.at(lot).code : m_lots.at(lot).name;
        });
    }
    std::map<int32_t, double> clientPlaces;
    if (column == kIssuedClient)
        clientPlaces = PlacesInOrder(m_clients, [&](int32_t id) { return ClientText(id); });
    auto key = [&](const IssuedRow& row) -> double {
        const LotId lot{row.goodsId, row.receipt};
        switch (column) {
            case kIssuedCode:
            case kIssuedName:
                return lotPlaces.at(lot);
            case kIssuedClient:
                return clientPlaces.at(row.clientId);
            case kIssuedOut:
                return row.pocet;
            case kIssuedValue:
                return row.pocet * m_lots.at(lot).UnitPrice();
            case kIssuedUnitPrice:
                return m_lots.at(lot).UnitPrice();
            case kIssuedDay:
                return row.issueDay;
        }
        return 0;
    };
    std::vector<double> keys;
    keys.reserve(m_issued.size());
    for (const IssuedRow& row : m_issued) {
        // A lot bought with no pieces has no unit price; it comes first, and an order
        // with a value that compares with nothing would not be one.
        double value = key(row);
        keys.push_back(std::isnan(value) ? -HUGE_VAL : value);
    }
    return keys;
}

std::optional<Refusal> ReturnCard::Fetch(size_t count) {
    if (!m_next) return std::nullopt;
    std::optional<Refusal> refusal = RunRead(kSearchDbError, [&] { return Read(count); });
    if (refusal) EmptyLists();
    return refusal;
}

std::optional<Refusal> ReturnCard::Filter(const ReturnFilters& filters) {
    m_filters.assign(kFilterCount, -1);
    std::string goodsCode = Trim(filters.goodsCode), clientCode = Trim(filters.clientCode);
    std::optional<int32_t> from = ReadFilterDate(Trim(filters.from));
    if (!from) return Refuse(129, kReturnFrom);
    std::optional<int32_t> to = ReadFilterDate(Trim(filters.to));
    if (!to) return Refuse(129, kReturnTo);
    if (HasForbiddenCharacters(goodsCode)) return Refuse(98, kReturnGoodsCode);
    if (HasForbiddenCharacters(clientCode)) return Refuse(98, kReturnClientCode);
    m_filters[kFromFilter] = *from;
    m_filters[kToFilter] = *to;
    int32_t store = m_doc.ActiveStoreId();
    return RunRead(kSearchDbError, [&]() -> std::optional<Refusal> {
        if (!goodsCode.empty()) {
            CSetVeci lots(m_doc.Db());
            lots.Open("SELECT * FROM VECI WHERE VECI.KOD = ? AND VECI.ID_VECI_VEMOL = ?", {goodsCode, store});
            if (lots.IsEOF()) return Refuse(130, kReturnGoodsCode);
            m_filters[kGoodsFilter] = lots.m_ID_VECI_VECI;
        }
        if (!clientCode.empty()) {
            CSetLide clients(m_doc.Db());
            clients.Open("SELECT * FROM LIDE WHERE LIDE.KOD = ? AND LIDE.ID_LIDE_VEMOL = ?",
                         {clientCode, store});
            if (clients.IsEOF()) return Refuse(132, kReturnClientCode);
            m_filters[kClientFilter] = clients.m_ID_LIDE_LIDE;
        }
        return std::nullopt;
    });
}

std::optional<Refusal> ReturnCard::Read(size_t count) {
    size_t read = 0;
    std::optional<Refusal> refusal = ReadLines(m_next->day != kNoDay, count, [&](const Statement& line) {
        ++read;
        AddLine(line);
    });
    if (refusal) return refusal;
    if (read < count) m_next.reset();
    return std::nullopt;
}

std::optional<Refusal> ReturnCard::ReadLines(bool after, size_t count,
                                             const std::function<void(const Statement&)>& line) {
    SqlParams params;
    Statement lines(m_doc.Db().Handle(), LinesSql(after, params));
    lines.Bind(params);
    int index = static_cast<int>(params.size());
    if (after) lines.BindInt64(++index, m_next->rowid);
    lines.Bind(++index, SqlLimit(count));
    while (lines.Step()) {
        if (lines.ColumnInt(7) != 0) return Refuse(kIntegrityError);
        line(lines);
    }
    return std::nullopt;
}

std::string ReturnCard::LinesSql(bool after, SqlParams& params) const {
    // With a goods or a client the lines are found through their index and sorted after;
    // the dates then only sift them. Without, the date index gives the order itself.
    bool narrow = m_filters[kGoodsFilter] != -1 || m_filters[kClientFilter] != -1;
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
        "VECI.KOUPENO_KUSU, VECI.CENA_CELKEM, LIDE.KOD, LIDE.JMENO, LIDE.PRIJMENI, VYDEJ.rowid FROM VYDEJ "
        "LEFT JOIN VECI ON VECI.ID_VECI_VEMOL = VYDEJ.ID_VYDEJ_VEMOL AND VECI.ID_VECI_VECI = "
        "VYDEJ.ID_VYDEJ_VECI "
        "AND VECI.ID_VECI_NAKUP = VYDEJ.ID_VYDEJ_NAKUP "
        "LEFT JOIN LIDE ON LIDE.ID_LIDE_VEMOL = VYDEJ.ID_VYDEJ_VEMOL AND LIDE.ID_LIDE_LIDE = "
        "VYDEJ.ID_VYDEJ_LIDE "
        "WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.POCET > 0";
    params.emplace_back(m_doc.ActiveStoreId());
    for (int filter = 0; filter < kFilterCount; ++filter) {
        if (m_filters[filter] == -1) continue;
        sql += conditions[filter];
        params.emplace_back(m_filters[filter]);
    }
    // The rowid makes the order unique, so that a page goes on exactly after the line
    // before it, whatever was returned or issued meanwhile.
    if (after) {
        sql += " AND (" + date + ", VYDEJ.rowid) < (?, ?)";
        params.emplace_back(m_next->day);
    }
    // Lines of one day newest first, as the date index walked backwards gives them.
    return sql + " ORDER BY " + date + " DESC, VYDEJ.rowid DESC LIMIT ?";
}

void ReturnCard::AddLine(const Statement& line) {
    IssuedRow row = IssuedRowOf(line);
    // Many lines share a lot or a client: their texts are read only for the first.
    if (!m_lots.contains({row.goodsId, row.receipt}))
        m_lots.emplace(LotId{row.goodsId, row.receipt}, LotInfoOf(line));
    if (!m_clients.contains(row.clientId)) m_clients.emplace(row.clientId, ClientInfoOf(line));
    m_next = LineKey{row.issueDay, line.ColumnInt64(15)};
    m_issued.push_back(std::move(row));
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
