#include "MovementFixture.h"

#include "core/stock/LotRecords.h"

namespace vemoly::test {

void MovementTest::SetUp() {
    DbTest::SetUp();
    store = AddRow(*doc, TestStore{.name = "Hlavní sklad"});
    doc->SetActiveStore(store, "Hlavní sklad");
    client = AddRow(*doc, TestClient{.code = "NOVAK"});
}

int32_t MovementTest::AddIssueLine(const LotKey& lot, int32_t clientId, int32_t day, double count,
                                   int32_t issue) {
    Db().BeginTrans();
    int32_t number = AddRow(
        *doc, TestIssueLine{.lot = lot, .number = issue, .client = clientId, .date = day, .issued = count});
    CSetVeci lots(Db());
    OpenLot(lots, lot);
    lots.Edit();
    lots.m_ZUSTATEK -= count;
    lots.Update();
    Db().CommitTrans();
    return number;
}

CSetVeci& MovementTest::Lot(const LotKey& lot) {
    m_lot = std::make_unique<CSetVeci>(Db());
    OpenLot(*m_lot, lot);
    return *m_lot;
}

CSetVydej& MovementTest::Line(int32_t issue, const LotKey& lot) {
    m_line = std::make_unique<CSetVydej>(Db());
    m_line->Open(
        "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VYDEJ = ? AND VYDEJ.ID_VYDEJ_VECI = ? AND "
        "VYDEJ.ID_VYDEJ_NAKUP = ?",
        {issue, lot.goodsId, lot.receipt});
    return *m_line;
}

}  // namespace vemoly::test
