#include "core/stock/LotRecords.h"

namespace vemoly {

bool OpenLot(CSetVeci& lots, const LotKey& lot) {
    lots.Open(
        "SELECT * FROM VECI WHERE VECI.ID_VECI_VECI = ? AND VECI.ID_VECI_NAKUP = ? AND VECI.ID_VECI_VEMOL = "
        "?",
        {lot.goodsId, lot.receipt, lot.store});
    return !lots.IsEOF();
}

std::optional<int32_t> GoodsIdOfCode(Database& db, int32_t store, const std::string& code) {
    CSetVeci lots(db);
    lots.Open("SELECT * FROM VECI WHERE VECI.KOD = ? AND VECI.ID_VECI_VEMOL = ?", {code, store});
    if (lots.IsEOF()) return std::nullopt;
    return lots.m_ID_VECI_VECI;
}

LotKey LotOfIssueLine(const CSetVydej& line) {
    return {line.m_ID_VYDEJ_VEMOL, line.m_ID_VYDEJ_VECI, line.m_ID_VYDEJ_NAKUP};
}

}  // namespace vemoly
