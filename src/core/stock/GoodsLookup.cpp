#include "core/stock/GoodsLookup.h"

#include <algorithm>
#include <cmath>

#include "core/store/Change.h"
#include "core/store/RecordSets.h"
#include "core/store/TextCollation.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

// Counts carry two decimals; a sum that rounds to none holds nothing, whatever rounding
// noise the subtractions of the movements left in it.
bool HoldsSomething(double remaining) { return std::round(remaining * 100) > 0; }

struct GoodsLot {
    int32_t goodsId;
    std::string code, name;
    double remaining;
    int64_t rowid;
};

// A goods item as the chooser lists it, from its lots. Lots written with other codes or
// names show the greatest code (as the lookups compare codes), of equal codes the lot
// written last; the pieces are summed in that order, so that the total is the same to the
// last bit however the lots were read.
GoodsChoice SummedGoods(std::vector<GoodsLot>& lots) {
    std::sort(lots.begin(), lots.end(), [](const GoodsLot& a, const GoodsLot& b) {
        int order = CompareIgnoringCase(a.code, b.code);
        return order != 0 ? order > 0 : a.rowid > b.rowid;
    });
    GoodsChoice choice{lots.front().goodsId, std::move(lots.front().code), std::move(lots.front().name), 0};
    for (const GoodsLot& lot : lots) choice.remaining += lot.remaining;
    return choice;
}

}  // namespace

std::optional<GoodsDisplay> ReadGoods(Database& db, int32_t store, int32_t goodsId) {
    CSetVeci set(db);
    set.Open(
        "SELECT * FROM VECI WHERE VECI.ID_VECI_VECI = ? AND VECI.ID_VECI_VEMOL = ? ORDER BY VECI.DATUM DESC",
        {goodsId, store});
    if (set.IsEOF()) return std::nullopt;
    GoodsDisplay goods{goodsId, set.m_KOD, set.m_NAZEV, {}, 0, 0};
    for (; !set.IsEOF(); set.MoveNext()) {
        double unitPrice = set.m_CENA_CELKEM / set.m_KOUPENO_KUSU;
        LotLine lot{set.m_DATUM,       set.m_DOKLAD,   set.m_KOUPENO_KUSU,
                    set.m_CENA_CELKEM, set.m_ZUSTATEK, set.m_ZUSTATEK * unitPrice,
                    unitPrice,         set.m_POZNAMKA, set.m_ID_VECI_NAKUP};
        goods.totalRemaining += lot.remaining;
        goods.totalValue += lot.remainingValue;
        goods.lots.push_back(std::move(lot));
    }
    return goods;
}

std::vector<GoodsChoice> ListGoods(Database& db, int32_t store, bool nonZeroOnly) {
    // One pass over the store's lots in the order of their goods, which is the list's: the
    // chooser of a large store opens without loading every lot as a record, and its lots
    // are read along an index of the goods rather than jumping about the table.
    std::vector<GoodsChoice> rows;
    std::vector<GoodsLot> lots;  // of the goods being read
    auto addGoods = [&] {
        if (lots.empty()) return;
        GoodsChoice choice = SummedGoods(lots);
        if (!nonZeroOnly || HoldsSomething(choice.remaining)) rows.push_back(std::move(choice));
        lots.clear();
    };
    db.Query(
        "SELECT ID_VECI_VECI, KOD, NAZEV, ZUSTATEK, rowid FROM VECI WHERE VECI.ID_VECI_VEMOL = ? ORDER BY "
        "VECI.ID_VECI_VECI",
        {store}, [&](const Statement& row) {
            if (!lots.empty() && lots.back().goodsId != row.ColumnInt(0)) addGoods();
            lots.push_back({row.ColumnInt(0), row.ColumnText(1), row.ColumnText(2), row.ColumnDouble(3),
                            row.ColumnInt64(4)});
        });
    addGoods();
    return rows;
}

GoodsCodeAnswer FindGoodsByCode(Database& db, int32_t store, const std::string& typedCode) {
    std::string code = Trim(typedCode);
    if (HasForbiddenCharacters(code)) return {Refuse(98)};
    GoodsCodeAnswer answer;
    answer.refusal = RunRead(45, [&]() -> std::optional<Refusal> {
        CSetVeci set(db);
        set.Open("SELECT * FROM VECI WHERE VECI.KOD = ? AND VECI.ID_VECI_VEMOL = ?", {code, store});
        if (set.IsEOF()) return Refuse(79);
        answer.goodsId = set.m_ID_VECI_VECI;
        return std::nullopt;
    });
    return answer;
}

}  // namespace vemoly
