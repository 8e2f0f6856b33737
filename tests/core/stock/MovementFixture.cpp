#include "MovementFixture.h"

#include "core/stock/LotRecords.h"
#include "core/store/Counters.h"

namespace vemoly::test {

void MovementTest::SetUp() {
    DbTest::SetUp();
    store = AddStoreRow("Hlavní sklad");
    doc->SetActiveStore(store, "Hlavní sklad");
    client = AddClient("NOVAK");
}

LotKey MovementTest::AddLot(const LotSpec& entry) {
    Db().BeginTrans();
    CSetVeci lots(Db());
    lots.Open("SELECT * FROM VECI WHERE 0");
    lots.AddNew();
    lots.m_NAZEV = entry.name;
    lots.m_KOD = entry.code;
    lots.m_DATUM = entry.day;
    lots.m_KOUPENO_KUSU = lots.m_ZUSTATEK = entry.count;
    lots.m_CENA_CELKEM = entry.total;
    lots.m_DOKLAD = entry.document;
    lots.m_ID_VECI_VECI = entry.goodsId >= 0 ? entry.goodsId : TakeIdentifier(Db(), Counter::Goods);
    lots.m_ID_VECI_NAKUP = entry.receipt >= 0 ? entry.receipt : TakeIdentifier(Db(), Counter::Receipt);
    lots.m_ID_VECI_VEMOL = store;
    lots.Update();
    Db().CommitTrans();
    return {store, lots.m_ID_VECI_VECI, lots.m_ID_VECI_NAKUP};
}

int32_t MovementTest::AddClient(const std::string& code, bool shown) {
    Db().BeginTrans();
    CSetLide clients(Db());
    clients.Open("SELECT * FROM LIDE WHERE 0");
    clients.AddNew();
    clients.m_KOD = code;
    clients.m_JMENO = "Jan";
    clients.m_PRIJMENI = "Novák";
    clients.m_ID_LIDE_LIDE = TakeIdentifier(Db(), Counter::Client);
    clients.m_UKAZOVAT = shown;
    clients.m_ID_LIDE_VEMOL = store;
    clients.Update();
    Db().CommitTrans();
    return clients.m_ID_LIDE_LIDE;
}

int32_t MovementTest::AddIssueLine(const LotKey& lot, int32_t clientId, int32_t day, double count,
                                   int32_t issue) {
    Db().BeginTrans();
    CSetVydej lines(Db());
    lines.Open("SELECT * FROM VYDEJ WHERE 0");
    lines.AddNew();
    lines.m_ID_VYDEJ_VYDEJ = issue >= 0 ? issue : TakeIdentifier(Db(), Counter::Issue);
    lines.m_ID_VYDEJ_VECI = lot.goodsId;
    lines.m_ID_VYDEJ_NAKUP = lot.receipt;
    lines.m_ID_VYDEJ_VEMOL = store;
    lines.m_ID_VYDEJ_LIDE = clientId;
    lines.m_DATUM = day;
    lines.m_POCET = lines.m_POCET_ORIG = count;
    lines.Update();
    CSetVeci lots(Db());
    OpenLot(lots, lot);
    lots.Edit();
    lots.m_ZUSTATEK -= count;
    lots.Update();
    Db().CommitTrans();
    return lines.m_ID_VYDEJ_VYDEJ;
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
