#include "core/stock/LotRecords.h"

namespace vemoly {

bool OpenLot(CSetVeci& lots, const LotKey& lot) {
    lots.Open(
        "SELECT * FROM VECI WHERE VECI.ID_VECI_VECI = ? AND VECI.ID_VECI_NAKUP = ? AND VECI.ID_VECI_VEMOL = "
        "?",
        {lot.goodsId, lot.receipt, lot.store});
    return !lots.IsEOF();
}

LotKey LotOfIssueLine(const CSetVydej& line) {
    return {line.m_ID_VYDEJ_VEMOL, line.m_ID_VYDEJ_VECI, line.m_ID_VYDEJ_NAKUP};
}

}  // namespace vemoly
