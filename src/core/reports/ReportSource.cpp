#include "core/reports/ReportSource.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "core/reports/ReportTexts.h"
#include "core/store/DateValue.h"

namespace vemoly::report_fill {

namespace t = report_texts;

SqlQuery& SqlQuery::And(const char* condition, SqlParams values) {
    sql += " AND ";
    sql += condition;
    params.insert(params.end(), values.begin(), values.end());
    return *this;
}

SqlQuery& SqlQuery::AndIf(bool given, const char* condition, SqlParams values) {
    return given ? And(condition, std::move(values)) : *this;
}

SqlQuery& SqlQuery::OrderBy(const char* order) {
    sql += " ORDER BY ";
    sql += order;
    return *this;
}

namespace {

// The dates of a period, on the DATUM column that lots and issue lines both have.
SqlQuery& AndPeriodDates(SqlQuery& query, const PeriodParameters& period, PeriodDates dates) {
    const bool checked = dates == PeriodDates::Checked;
    return query.AndIf(period.from != -1, checked ? "+DATUM >= ?" : "DATUM >= ?", {period.from})
        .AndIf(period.to != -1, checked ? "+DATUM <= ?" : "DATUM <= ?", {period.to});
}

// One row value refilled for every row read, so that its texts keep their buffers.
template <typename Row>
void ForEachRow(FillContext& context, Statement& bound, void (*read)(const Statement&, Row&),
                const std::function<void(const Row&)>& row) {
    Row value;
    while (bound.Step()) {
        read(bound, value);
        row(value);
        context.CountRead();
    }
}

template <typename Row>
void ForEachRow(FillContext& context, const SqlQuery& query, void (*read)(const Statement&, Row&),
                const std::function<void(const Row&)>& row) {
    Statement statement(context.db.Handle(), query.sql);
    statement.Bind(query.params);
    ForEachRow(context, statement, read, row);
}

void ReadLot(const Statement& s, LotRow& lot) {
    lot.goodsId = s.ColumnInt(0);
    lot.receipt = s.ColumnInt(1);
    lot.date = s.ColumnInt(2);
    lot.code = s.ColumnText(3);
    lot.name = s.ColumnText(4);
    lot.document = s.ColumnText(5);
    lot.note = s.ColumnText(6);
    lot.bought = s.ColumnDouble(7);
    lot.price = s.ColumnDouble(8);
    lot.remaining = s.ColumnDouble(9);
}

void ReadIssue(const Statement& s, IssueRow& issue) {
    issue.goodsId = s.ColumnInt(0);
    issue.receipt = s.ColumnInt(1);
    issue.client = s.ColumnInt(2);
    issue.date = s.ColumnInt(3);
    issue.returnBy = s.ColumnInt(4);
    issue.lastReturn = s.ColumnInt(5);
    issue.out = s.ColumnDouble(6);
    issue.issued = s.ColumnDouble(7);
    issue.note = s.ColumnText(8);
}

}  // namespace

SqlQuery LotQuery(int32_t store) {
    return {
        "SELECT ID_VECI_VECI, ID_VECI_NAKUP, DATUM, KOD, NAZEV, DOKLAD, POZNAMKA, KOUPENO_KUSU, CENA_CELKEM, "
        "ZUSTATEK FROM VECI WHERE ID_VECI_VEMOL = ?",
        {store}};
}

SqlQuery& AndLotPeriod(SqlQuery& query, const PeriodParameters& period, PeriodDates dates) {
    return AndPeriodDates(query, period, dates).AndIf(period.goodsId != -1, "ID_VECI_VECI = ?", {period.goodsId});
}

void ForEachLot(FillContext& context, const SqlQuery& query, const std::function<void(const LotRow&)>& row) {
    ForEachRow(context, query, ReadLot, row);
}

void ForEachLot(FillContext& context, Statement& bound, const std::function<void(const LotRow&)>& row) {
    ForEachRow(context, bound, ReadLot, row);
}

SqlQuery IssueQuery(int32_t store) {
    return {
        "SELECT ID_VYDEJ_VECI, ID_VYDEJ_NAKUP, ID_VYDEJ_LIDE, DATUM, VRATIT_DO, POSLEDNI_VRACENI, POCET, "
        "POCET_ORIG, POZNAMKA FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ?",
        {store}};
}

SqlQuery OverdueQuery(int32_t store, int32_t referenceDate) {
    SqlQuery query = IssueQuery(store);
    query.And("POCET > 0", {}).And("VRATIT_DO > 0", {}).And("VRATIT_DO < ?", {referenceDate});
    return query;
}

SqlQuery& AndIssuePeriod(SqlQuery& query, const PeriodParameters& period, PeriodDates dates) {
    const bool checked = dates == PeriodDates::Checked;
    return AndPeriodDates(query, period, dates)
        .AndIf(period.goodsId != -1, "ID_VYDEJ_VECI = ?", {period.goodsId})
        .AndIf(period.clientId != -1, checked ? "+ID_VYDEJ_LIDE = ?" : "ID_VYDEJ_LIDE = ?", {period.clientId});
}

void ForEachIssue(FillContext& context, const SqlQuery& query, const std::function<void(const IssueRow&)>& row) {
    ForEachRow(context, query, ReadIssue, row);
}

void ForEachIssue(FillContext& context, Statement& bound, const std::function<void(const IssueRow&)>& row) {
    ForEachRow(context, bound, ReadIssue, row);
}

RepeatedQuery::RepeatedQuery(Database& db, SqlQuery query)
    : m_statement(db.Handle(), query.sql), m_params(std::move(query.params)) {}

Statement& RepeatedQuery::With(SqlValue last) {
    m_statement.Reset();
    m_params.back() = std::move(last);
    m_statement.Bind(m_params);
    return m_statement;
}

void ForEachIssue(Database& db, const SqlQuery& query, const std::function<void(const IssueRow&)>& row) {
    IssueRow issue;
    db.Query(query.sql, query.params, [&](const Statement& s) {
        ReadIssue(s, issue);
        row(issue);
    });
}

Statement& Lookups::Prepared(std::unique_ptr<Statement>& statement, const char* sql) {
    if (!statement) statement = std::make_unique<Statement>(m_db.Handle(), sql);
    statement->Reset();
    return *statement;
}

const LotData& Lookups::Lot(int32_t goodsId, int32_t receipt) {
    const GoodsLots& goods = ReadGoods(goodsId);
    const auto first = m_lots.begin() + goods.first, last = first + goods.count;
    const auto lot = std::lower_bound(first, last, receipt,
                                      [](const StoredLot& lot, int32_t receipt) { return lot.receipt < receipt; });
    if (lot == last || lot->receipt != receipt) throw IntegrityError{};
    return lot->data;
}

LotCells Lookups::Cells(const LotData& lot) {
    return {lot.code, lot.name, m_cells.Date(lot.date), m_cells.Text(m_documents[lot.document]),
            m_cells.Amount(lot.unitPrice)};
}

uint32_t Lookups::DocumentIndex(std::string_view document) {
    auto found = m_documentIndex.find(document);
    if (found != m_documentIndex.end()) return found->second;
    const auto index = static_cast<uint32_t>(m_documents.size());
    m_documentIndex.emplace(m_documents.emplace_back(document), index);
    return index;
}

void Lookups::ForgetLots() {
    m_lots.clear();
    m_goods.clear();
    m_documentIndex.clear();
    m_documents.clear();
}

const ClientData& Lookups::Client(int32_t clientId) {
    auto [it, added] = m_clients.try_emplace(clientId);
    if (!added) return it->second;
    Statement& query = Prepared(
        m_clientQuery, "SELECT KOD, JMENO, PRIJMENI FROM LIDE WHERE ID_LIDE_VEMOL = ? AND ID_LIDE_LIDE = ?");
    query.Bind({m_store, clientId});
    if (!query.Step()) {
        m_clients.erase(it);
        throw IntegrityError{};
    }
    ClientData& client = it->second;
    client.number = static_cast<uint32_t>(m_clients.size() - 1);
    client.code = query.ColumnText(0);
    client.firstName = query.ColumnText(1);
    client.surname = query.ColumnText(2);
    client.text =
        Format(t::kClientText, client.code.c_str(), client.firstName.c_str(), client.surname.c_str());
    return client;
}

const GoodsTotals& Lookups::Goods(int32_t goodsId) { return ReadGoods(goodsId).totals; }

Lookups::GoodsLots& Lookups::ReadGoods(int32_t goodsId) {
    auto [goods, added] = m_goods.try_emplace(goodsId);
    GoodsLots& lots = goods->second;
    if (!added) return lots;
    Statement& query =
        Prepared(m_goodsQuery,
                 "SELECT ID_VECI_NAKUP, KOD, NAZEV, DOKLAD, DATUM, CENA_CELKEM, KOUPENO_KUSU, ZUSTATEK "
                 "FROM VECI WHERE ID_VECI_VEMOL = ? AND ID_VECI_VECI = ?");
    query.Bind({m_store, goodsId});
    lots.first = static_cast<uint32_t>(m_lots.size());
    while (query.Step()) {
        const double unitPrice = query.ColumnDouble(5) / query.ColumnDouble(6);
        const double remaining = query.ColumnDouble(7);
        const LotData lot{m_cells.Text(query.ColumnText(1)), m_cells.Text(query.ColumnText(2)),
                          DocumentIndex(query.ColumnText(3)), query.ColumnInt(4), unitPrice};
        m_lots.push_back({query.ColumnInt(0), lot});
        lots.totals.remaining += remaining;
        lots.totals.value += unitPrice * remaining;
    }
    lots.count = static_cast<uint32_t>(m_lots.size() - lots.first);
    // Stable, so that of two rows of one lot the first read is the one found.
    std::stable_sort(m_lots.begin() + lots.first, m_lots.end(),
                     [](const StoredLot& a, const StoredLot& b) { return a.receipt < b.receipt; });
    return lots;
}

size_t TextValues::SlotOf(std::string_view text) const {
    const size_t last = m_slots.size() - 1;
    size_t slot = std::hash<std::string_view>{}(text) & last;
    while (m_slots[slot] != kFree && m_report.ValueText(m_slots[slot]) != text) slot = (slot + 1) & last;
    return slot;
}

std::optional<ValueId> TextValues::Find(std::string_view text) const {
    if (m_slots.empty()) return std::nullopt;
    const ValueId found = m_slots[SlotOf(text)];
    return found == kFree ? std::nullopt : std::optional<ValueId>(found);
}

void TextValues::Add(ValueId value) {
    if (2 * (m_count + 1) > m_slots.size()) {
        std::vector<ValueId> held(std::max<size_t>(16, 2 * m_slots.size()), kFree);
        held.swap(m_slots);
        for (ValueId kept : held) {
            if (kept != kFree) m_slots[SlotOf(m_report.ValueText(kept))] = kept;
        }
    }
    m_slots[SlotOf(m_report.ValueText(value))] = value;
    ++m_count;
}

ValueId CellValues::Text(std::string_view text) {
    if (std::optional<ValueId> found = m_texts.Find(text)) return *found;
    const ValueId value = m_report.AddValue(std::string(text));
    m_texts.Add(value);
    return value;
}

ValueId CellValues::Amount(double value) {
    auto [id, added] = m_amounts.try_emplace(value);
    if (added) id->second = m_report.AddValue(FormatAmount(value), value);
    return id->second;
}

ValueId CellValues::Date(int32_t date) {
    auto [id, added] = m_dates.try_emplace(date);
    if (added) id->second = m_report.AddValue(date > 0 ? DisplayDate(date) : std::string(), static_cast<double>(date));
    return id->second;
}

ValueId CellValues::EmptyAmount() {
    if (!m_emptyAmount) m_emptyAmount = m_report.AddValue(std::string(), std::numeric_limits<double>::lowest());
    return *m_emptyAmount;
}

ValueId CellValues::Client(const ClientData& client) {
    if (client.number >= m_clients.size()) m_clients.resize(client.number + 1);
    std::optional<ValueId>& cell = m_clients[client.number];
    if (!cell) cell = Text(client.text);
    return *cell;
}

std::string PeriodTitle(const char* heading, const PeriodParameters& period, bool goodsWithWord) {
    std::string title = heading;
    if (!period.goodsName.empty()) title += (goodsWithWord ? t::kTitleGoods : " ") + period.goodsName;
    if (!period.clientText.empty()) title += t::kTitleClient + period.clientText;
    if (period.from != -1) title += t::kTitleFrom + DisplayDate(period.from);
    if (period.to != -1) title += t::kTitleTo + DisplayDate(period.to);
    return title;
}

void FillContext::CountRead() {
    if (++rowsRead % 10000 == 0 && progress) progress(rowsRead);
}

void FillContext::SetFooter(std::string footer) {
    report.footer = report.RowCount() == 0 ? std::string(t::kNothingFound) : std::move(footer);
}

}  // namespace vemoly::report_fill
