#include "core/printing/StockCards.h"

#include "core/printing/PrintTexts.h"
#include "core/stock/LotRecords.h"
#include "core/stock/MovementLists.h"
#include "core/store/Change.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"

namespace vemoly {
namespace {

// Issue rows at or below this are treated as fully returned.
constexpr double kNothingOut = 0.01;

std::string Money(double value) { return print_texts::Format(print_texts::kCardMoney, value); }

std::vector<std::string> HeaderValues(const CSetVeci& lot) {
    return {lot.m_KOD,
            lot.m_NAZEV,
            lot.m_POZNAMKA,
            DisplayDate(lot.m_DATUM),
            FormatAmount(lot.m_KOUPENO_KUSU),
            Money(lot.m_CENA_CELKEM),
            Money(lot.m_CENA_CELKEM / lot.m_KOUPENO_KUSU),
            lot.m_DOKLAD};
}

std::optional<Refusal> ReadIssueLines(Database& db, const CSetVeci& lot, ClientTexts& clients,
                                      StockCard& card) {
    CSetVydej issues(db);
    issues.Open(
        "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.ID_VYDEJ_VECI = ? AND "
        "VYDEJ.ID_VYDEJ_NAKUP = ? "
        "ORDER BY VYDEJ.DATUM, VYDEJ.ID_VYDEJ_LIDE",
        {lot.m_ID_VECI_VEMOL, lot.m_ID_VECI_VECI, lot.m_ID_VECI_NAKUP});
    double left = lot.m_KOUPENO_KUSU;
    for (; !issues.IsEOF(); issues.MoveNext()) {
        if (issues.m_POCET <= kNothingOut) continue;
        left -= issues.m_POCET;
        std::optional<std::string> client = clients.Of(issues.m_ID_VYDEJ_LIDE);
        if (!client) return Refuse(125);
        card.lines.push_back({DisplayDate(issues.m_DATUM), FormatAmount(issues.m_POCET),
                              FormatAmount(issues.m_POCET * lot.m_CENA_CELKEM / lot.m_KOUPENO_KUSU),
                              FormatAmount(left), *client, issues.m_POZNAMKA});
    }
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> ReadStockCards(Database& db, int32_t store, const std::vector<LotKey>& lots,
                                      CardKind kind, std::vector<StockCard>& cards) {
    cards.clear();
    auto refusal = RunRead(123, [&]() -> std::optional<Refusal> {
        CSetVeci lot(db);
        ClientTexts clients(db, store);
        for (const LotKey& key : lots) {
            if (!OpenLot(lot, {store, key.goodsId, key.receipt})) return Refuse(125);
            StockCard& card = cards.emplace_back();
            card.values = HeaderValues(lot);
            if (kind != CardKind::Filled) continue;
            if (auto failed = ReadIssueLines(db, lot, clients, card)) return failed;
        }
        return std::nullopt;
    });
    if (refusal) cards.clear();
    return refusal;
}

std::optional<LotKey> FindReceiptLot(Database& db, int32_t store, int32_t receipt, const std::string& code) {
    std::optional<LotKey> found;
    db.Query(
        "SELECT ID_VECI_VECI FROM VECI WHERE VECI.ID_VECI_VEMOL = ? AND VECI.ID_VECI_NAKUP = ? AND VECI.KOD "
        "= ?",
        {store, receipt, code}, [&](const Statement& row) {
            if (!found) found = LotKey{store, row.ColumnInt(0), receipt};
        });
    return found;
}

CardChooserFill FillCardChooser(Database& db, int32_t store, const std::string& from, const std::string& to) {
    CardChooserFill fill;
    int32_t first = kEarliest;
    int32_t last = kLatest;
    if ((fill.refusal = ReadDateBound(from, kEarliest, 121, kCardFieldFrom, first))) return fill;
    if ((fill.refusal = ReadDateBound(to, kLatest, 121, kCardFieldTo, last))) return fill;
    fill.refusal = RunRead(123, [&]() -> std::optional<Refusal> {
        CSetVeci lots(db);
        lots.Open(
            "SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? AND VECI.DATUM >= ? AND VECI.DATUM <= ? ORDER "
            "BY "
            "VECI.DATUM DESC",
            {store, first, last});
        for (; !lots.IsEOF(); lots.MoveNext()) {
            fill.rows.push_back({{store, lots.m_ID_VECI_VECI, lots.m_ID_VECI_NAKUP},
                                 lots.m_DATUM,
                                 lots.m_KOD,
                                 lots.m_NAZEV,
                                 lots.m_KOUPENO_KUSU,
                                 lots.m_CENA_CELKEM});
        }
        if (fill.rows.empty()) return Refuse(122);
        return std::nullopt;
    });
    return fill;
}

std::optional<Refusal> CheckCardChoice(size_t chosenCount) {
    if (chosenCount == 0) return Refuse(124);
    return std::nullopt;
}

}  // namespace vemoly
