#include "core/stock/ReturnCard.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <set>
#include <unordered_map>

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

// An answer of up to this many pages is sorted by a text column in the card, read whole in
// fewer statements than a walk through the lots or clients of the store would take.
constexpr size_t kPagesSortedHeld = 16;

// The figures have no order but their values, which no index holds.
bool IsFigure(IssuedColumn column) {
    return column == kIssuedOut || column == kIssuedValue || column == kIssuedUnitPrice;
}

// The lot and the client of an issue line.
constexpr const char* kLotOfLine =
    "VECI.ID_VECI_VEMOL = VYDEJ.ID_VYDEJ_VEMOL AND VECI.ID_VECI_VECI = VYDEJ.ID_VYDEJ_VECI "
    "AND VECI.ID_VECI_NAKUP = VYDEJ.ID_VYDEJ_NAKUP";
constexpr const char* kClientOfLine =
    "LIDE.ID_LIDE_VEMOL = VYDEJ.ID_VYDEJ_VEMOL AND LIDE.ID_LIDE_LIDE = VYDEJ.ID_VYDEJ_LIDE";

// The issue day, "+" keeping the planner off the date index where another one narrows the
// lines better.
std::string DateColumn(bool narrow) { return narrow ? "+VYDEJ.DATUM" : "VYDEJ.DATUM"; }

// The search's order: newest issue day first, lines of one day newest first.
bool BeforeInSearch(const IssuedRow& a, const IssuedRow& b) {
    return a.issueDay != b.issueDay ? a.issueDay > b.issueDay : a.rowid > b.rowid;
}

// The entries of each text together, in the Czech order of the texts; texts the collation
// holds equal share a group. Each distinct text is compared, however many entries share it.
template <class Entry>
std::vector<std::vector<Entry>> GroupsInCzechOrder(
    std::unordered_map<std::string, std::vector<Entry>> byText) {
    std::vector<std::pair<std::string, std::vector<Entry>>> texts(std::make_move_iterator(byText.begin()),
                                                                  std::make_move_iterator(byText.end()));
    std::sort(texts.begin(), texts.end(),
              [](const auto& a, const auto& b) { return CompareCzech(a.first, b.first) < 0; });
    std::vector<std::vector<Entry>> groups;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i == 0 || CompareCzech(texts[i - 1].first, texts[i].first) != 0) groups.emplace_back();
        groups.back().insert(groups.back().end(), texts[i].second.begin(), texts[i].second.end());
    }
    return groups;
}

// Each entry's place in the Czech order of its text, equal texts sharing one, so that the
// many lines of a lot or a client are ordered by a number instead of by their texts.
template <class Id, class Info, class Text>
std::map<Id, double> PlacesInOrder(const std::map<Id, Info>& entries, const Text& text) {
    std::unordered_map<std::string, std::vector<Id>> byText;
    for (const auto& entry : entries) byText[text(entry.first)].push_back(entry.first);
    std::vector<std::vector<Id>> groups = GroupsInCzechOrder(std::move(byText));
    std::map<Id, double> places;
    for (size_t place = 0; place < groups.size(); ++place) {
        for (const Id& id : groups[place]) places.emplace(id, static_cast<double>(place));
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
    return {line.ColumnInt(0), line.ColumnInt(1),  line.ColumnInt(2),    line.ColumnInt(3),
            line.ColumnInt(4), line.ColumnText(5), line.ColumnDouble(6), line.ColumnInt64(15)};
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

// The statements of one reading, each prepared once however many lots or clients it reads,
// and finalized at its end, so that none stays open between pages.
class ReturnCard::PreparedLines {
public:
    explicit PreparedLines(sqlite3* db) : m_db(db) {}
    // The statement of `sql`, bound to `params` from the first placeholder on.
    Statement& Bound(const std::string& sql, const SqlParams& params) {
        std::unique_ptr<Statement>& statement = m_statements[sql];
        if (!statement) statement = std::make_unique<Statement>(m_db, sql);
        statement->Reset();
        statement->Bind(params);
        return *statement;
    }

private:
    sqlite3* m_db;
    std::map<std::string, std::unique_ptr<Statement>> m_statements;
};

void ReturnCard::EmptyLists() {
    m_issued.clear();
    m_returned.clear();
    m_lots.clear();
    m_clients.clear();
    m_next.reset();
    m_reading = LineSource::kSearch;
    m_parts.clear();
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
        PreparedLines statements(m_doc.Db().Handle());
        return ReadLines(statements, {}, kWholeAnswer, [&](LineRead read) {
            found = true;
            line(read.row, read.lot, read.client);
        });
    });
    if (!refusal && !found) Inform(ui, texts::kNoIssueFound);
    return refusal;
}

std::optional<Refusal> ReturnCard::FetchMore() { return Fetch(m_pageSize); }

std::optional<Refusal> ReturnCard::FetchRest() { return Fetch(kWholeAnswer); }

std::optional<Refusal> ReturnCard::SortIssued(IssuedColumn column) {
    if (m_next) {
        if (auto refusal = Guarded([&] { return StartSorted(column); })) return refusal;
    }
    if (!m_next) SortHeld(column);
    return std::nullopt;
}

bool ReturnCard::SortReadsEveryLine(IssuedColumn column) const { return HasMoreIssued() && IsFigure(column); }

std::optional<Refusal> ReturnCard::StartSorted(IssuedColumn column) {
    auto restart = [&](LineSource::Kind reading) {
        m_issued.clear();
        m_reading = reading;
        m_part = 0;
        m_next = LineKey{};
    };
    m_parts.clear();
    if (column == kIssuedDay) {
        restart(LineSource::kByDay);
        return Read(m_pageSize);
    }
    restart(LineSource::kSearch);
    // A figure's order reads every line, to be sorted in the card (SortHeld); so does a
    // small answer in any order. A larger one is read part after part.
    if (IsFigure(column)) return Read(kWholeAnswer);
    const size_t held =
        m_pageSize <= kWholeAnswer / kPagesSortedHeld ? m_pageSize * kPagesSortedHeld : kWholeAnswer;
    if (auto refusal = Read(held)) return refusal;
    if (!m_next) return std::nullopt;
    m_parts = PartsInOrder(column);
    restart(column == kIssuedClient ? LineSource::kClient : LineSource::kLot);
    return Read(m_pageSize);
}

std::vector<ReturnCard::Part> ReturnCard::PartsInOrder(IssuedColumn column) const {
    std::unordered_map<std::string, Part> byText;
    SqlParams params{m_doc.ActiveStoreId()};
    if (column == kIssuedClient) {
        std::string sql = "SELECT ID_LIDE_LIDE, KOD, JMENO, PRIJMENI FROM LIDE WHERE ID_LIDE_VEMOL = ?";
        if (m_filters[kClientFilter] != -1) {
            sql += " AND ID_LIDE_LIDE = ?";
            params.emplace_back(m_filters[kClientFilter]);
        }
        m_doc.Db().Query(sql, params, [&](const Statement& client) {
            const ReturnClientInfo info{client.ColumnText(1), client.ColumnText(2), client.ColumnText(3)};
            byText[ClientListText(info)].push_back({LineSource::kClient, client.ColumnInt(0)});
        });
    } else {
        std::string sql = std::string("SELECT ID_VECI_VECI, ID_VECI_NAKUP, ") +
                          (column == kIssuedCode ? "KOD" : "NAZEV") + " FROM VECI WHERE ID_VECI_VEMOL = ?";
        if (m_filters[kGoodsFilter] != -1) {
            sql += " AND ID_VECI_VECI = ?";
            params.emplace_back(m_filters[kGoodsFilter]);
        }
        m_doc.Db().Query(sql, params, [&](const Statement& lot) {
            byText[lot.ColumnText(2)].push_back({LineSource::kLot, lot.ColumnInt(0), lot.ColumnInt(1)});
        });
    }
    // As SortKeys places them: texts the collation holds equal share a part.
    return GroupsInCzechOrder(std::move(byText));
}

void ReturnCard::SortHeld(IssuedColumn column) {
    // Keyed once each; lines of equal key keep the search's order.
    std::vector<double> keys = SortKeys(column);
    std::vector<size_t> order(m_issued.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return keys[a] != keys[b] ? keys[a] < keys[b] : BeforeInSearch(m_issued[a], m_issued[b]);
    });
    std::vector<IssuedRow> sorted;
    sorted.reserve(m_issued.size());
    for (size_t i : order) sorted.push_back(std::move(m_issued[i]));
    m_issued = std::move(sorted);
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
    return Guarded([&] { return Read(count); });
}

std::optional<Refusal> ReturnCard::Guarded(const std::function<std::optional<Refusal>()>& read) {
    std::optional<Refusal> refusal = RunRead(kSearchDbError, read);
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
    PreparedLines statements(m_doc.Db().Handle());
    size_t read = 0;
    if (m_reading == LineSource::kSearch || m_reading == LineSource::kByDay) {
        std::optional<Refusal> refusal = ReadLines(statements, {m_reading}, count, [&](LineRead line) {
            ++read;
            AddLine(std::move(line));
        });
        if (refusal) return refusal;
        if (read < count) m_next.reset();
        return std::nullopt;
    }
    while (read < count && m_part < m_parts.size()) {
        if (auto refusal = ReadPart(statements, count - read, read)) return refusal;
    }
    if (m_part < m_parts.size()) return std::nullopt;
    m_next.reset();
    return CheckNoLinePassedBy();
}

std::optional<Refusal> ReturnCard::ReadPart(PreparedLines& statements, size_t count, size_t& read) {
    std::vector<LineRead> lines;
    for (const LineSource& source : m_parts[m_part]) {
        std::optional<Refusal> refusal =
            ReadLines(statements, source, count, [&](LineRead line) { lines.push_back(std::move(line)); });
        if (refusal) return refusal;
    }
    // Each lot's or client's lines come in the search's order; merged, the first `count` go
    // on, and the part ends when fewer were left.
    std::sort(lines.begin(), lines.end(),
              [](const LineRead& a, const LineRead& b) { return BeforeInSearch(a.row, b.row); });
    const bool partEnds = lines.size() < count;
    if (!partEnds) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(count), lines.end());
    read += lines.size();
    for (LineRead& line : lines) AddLine(std::move(line));
    if (partEnds) {
        ++m_part;
        m_next = LineKey{};
    }
    return std::nullopt;
}

std::optional<Refusal> ReturnCard::ReadLines(PreparedLines& statements, const LineSource& source,
                                             size_t count, const std::function<void(LineRead)>& line) {
    const bool after = m_next && m_next->day != kNoDay;
    SqlParams params;
    const std::string sql = LinesSql(source, after, params);
    Statement& lines = statements.Bound(sql, params);
    int index = static_cast<int>(params.size());
    if (after) lines.BindInt64(++index, m_next->rowid);
    lines.Bind(++index, SqlLimit(count));
    while (lines.Step()) {
        if (lines.ColumnInt(7) != 0) return Refuse(kIntegrityError);
        line({IssuedRowOf(lines), LotInfoOf(lines), ClientInfoOf(lines)});
    }
    return std::nullopt;
}

std::string ReturnCard::LinesSql(const LineSource& source, bool after, SqlParams& params) const {
    // With a goods or a client the lines are found through their index and sorted after;
    // the dates then only sift them. Without, the date index gives the order itself, and
    // so does the lot index for the lines of one lot.
    const bool narrow =
        source.kind != LineSource::kLot && (HasGoodsOrClient() || source.kind == LineSource::kClient);
    const std::string date = DateColumn(narrow);
    // The lot and the client come with each line; a line whose lot or client is missing
    // is an integrity error.
    std::string sql =
        "SELECT VYDEJ.ID_VYDEJ_VECI, VYDEJ.ID_VYDEJ_NAKUP, VYDEJ.ID_VYDEJ_LIDE, VYDEJ.ID_VYDEJ_VYDEJ, "
        "VYDEJ.DATUM, "
        "VYDEJ.POZNAMKA, VYDEJ.POCET, VECI.rowid IS NULL OR LIDE.rowid IS NULL, VECI.KOD, VECI.NAZEV, "
        "VECI.KOUPENO_KUSU, VECI.CENA_CELKEM, LIDE.KOD, LIDE.JMENO, LIDE.PRIJMENI, VYDEJ.rowid FROM VYDEJ "
        "LEFT JOIN VECI ON " +
        std::string(kLotOfLine) + " LEFT JOIN LIDE ON " + kClientOfLine + SearchConditions(date, params);
    if (source.kind == LineSource::kLot) {
        sql += " AND VYDEJ.ID_VYDEJ_VECI = ? AND VYDEJ.ID_VYDEJ_NAKUP = ?";
        params.insert(params.end(), {source.id, source.receipt});
    } else if (source.kind == LineSource::kClient) {
        sql += " AND VYDEJ.ID_VYDEJ_LIDE = ?";
        params.emplace_back(source.id);
    }
    // The rowid makes the order unique, so that a page goes on exactly after the line
    // before it, whatever was returned or issued meanwhile. Lines of one day come newest
    // first in either order, as the search lists them.
    if (source.kind == LineSource::kByDay) {
        if (after) {
            sql += " AND " + date + " >= ? AND (" + date + " > ? OR VYDEJ.rowid < ?)";
            params.insert(params.end(), {m_next->day, m_next->day});
        }
        return sql + " ORDER BY " + date + ", VYDEJ.rowid DESC LIMIT ?";
    }
    if (after) {
        sql += " AND (" + date + ", VYDEJ.rowid) < (?, ?)";
        params.emplace_back(m_next->day);
    }
    // Lines of one day newest first, as the date index walked backwards gives them.
    return sql + " ORDER BY " + date + " DESC, VYDEJ.rowid DESC LIMIT ?";
}

bool ReturnCard::HasGoodsOrClient() const {
    return m_filters[kGoodsFilter] != -1 || m_filters[kClientFilter] != -1;
}

std::string ReturnCard::SearchConditions(const std::string& date, SqlParams& params) const {
    const std::string conditions[kFilterCount] = {" AND VYDEJ.ID_VYDEJ_VECI = ?",
                                                  " AND VYDEJ.ID_VYDEJ_LIDE = ?", " AND " + date + " >= ?",
                                                  " AND " + date + " <= ?"};
    std::string sql = " WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.POCET > 0";
    params.emplace_back(m_doc.ActiveStoreId());
    for (int filter = 0; filter < kFilterCount; ++filter) {
        if (m_filters[filter] == -1) continue;
        sql += conditions[filter];
        params.emplace_back(m_filters[filter]);
    }
    return sql;
}

std::optional<Refusal> ReturnCard::CheckNoLinePassedBy() const {
    SqlParams params;
    const std::string owner = m_reading == LineSource::kLot ? std::string("VECI WHERE ") + kLotOfLine
                                                            : std::string("LIDE WHERE ") + kClientOfLine;
    const std::string sql = "SELECT 1 FROM VYDEJ" + SearchConditions(DateColumn(HasGoodsOrClient()), params) +
                            " AND NOT EXISTS (SELECT 1 FROM " + owner + ") LIMIT 1";
    bool passedBy = false;
    m_doc.Db().Query(sql, params, [&](const Statement&) { passedBy = true; });
    if (passedBy) return Refuse(kIntegrityError);
    return std::nullopt;
}

void ReturnCard::AddLine(LineRead line) {
    const LotId lot{line.row.goodsId, line.row.receipt};
    if (!m_lots.contains(lot)) m_lots.emplace(lot, std::move(line.lot));
    if (!m_clients.contains(line.row.clientId)) m_clients.emplace(line.row.clientId, std::move(line.client));
    m_next = LineKey{line.row.issueDay, line.row.rowid};
    m_issued.push_back(std::move(line.row));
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
