#include "core/stock/GoodsLookup.h"

#include <cmath>
#include <map>

#include "core/store/Change.h"
#include "core/store/RecordSets.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

// Counts carry two decimals; a sum that rounds to none holds nothing, whatever rounding
// noise the subtractions of the movements left in it.
bool HoldsSomething(double remaining) { return std::round(remaining * 100) > 0; }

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
    // One pass over the store's lots, summed per goods: the chooser of a large store opens
    // without loading every lot as a record.
    std::map<int32_t, GoodsChoice> groups;
    db.Query(
        "SELECT ID_VECI_VECI, KOD, NAZEV, ZUSTATEK FROM VECI WHERE VECI.ID_VECI_VEMOL = ? ORDER BY VECI.KOD "
        "DESC",
        {store}, [&](const Statement& row) {
            int32_t goodsId = row.ColumnInt(0);
            auto [group, added] = groups.try_emplace(goodsId);
            if (added) group->second = {goodsId, row.ColumnText(1), row.ColumnText(2), 0};
            group->second.remaining += row.ColumnDouble(3);
        });
    std::vector<GoodsChoice> rows;
    for (auto& [goodsId, choice] : groups) {
        if (!nonZeroOnly || HoldsSomething(choice.remaining)) rows.push_back(std::move(choice));
    }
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
