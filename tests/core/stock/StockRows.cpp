#include "stock/StockRows.h"

#include "core/store/Counters.h"
#include "core/store/RecordSets.h"

namespace vemoly::test {

void AddLotRow(Database& db, const LotRow& lot) {
    CSetVeci veci(db);
    veci.Open("SELECT * FROM VECI WHERE 0");
    veci.AddNew();
    veci.m_NAZEV = lot.name;
    veci.m_DATUM = lot.date;
    veci.m_KOUPENO_KUSU = lot.bought;
    veci.m_CENA_CELKEM = lot.price;
    veci.m_DOKLAD = lot.document;
    veci.m_POZNAMKA = lot.note;
    veci.m_KOD = lot.code;
    veci.m_ZUSTATEK = lot.remaining;
    veci.m_ID_VECI_VECI = lot.goodsId;
    veci.m_ID_VECI_NAKUP = lot.receipt;
    veci.m_ID_VECI_VEMOL = lot.store;
    veci.Update();
}

void AddIssueRow(Database& db, const IssueRow& issue) {
    CSetVydej vydej(db);
    vydej.Open("SELECT * FROM VYDEJ WHERE 0");
    vydej.AddNew();
    vydej.m_ID_VYDEJ_VYDEJ = issue.number;
    vydej.m_ID_VYDEJ_VECI = issue.goodsId;
    vydej.m_ID_VYDEJ_VEMOL = issue.store;
    vydej.m_ID_VYDEJ_LIDE = issue.client;
    vydej.m_DATUM = issue.date;
    vydej.m_POCET = issue.stillOut;
    vydej.m_ID_VYDEJ_NAKUP = issue.receipt;
    vydej.m_POCET_ORIG = issue.issued;
    vydej.m_POSLEDNI_VRACENI = issue.lastReturn;
    vydej.m_VRATIT_DO = issue.returnBy;
    vydej.m_POZNAMKA = issue.note;
    vydej.Update();
}

int32_t AddClientRow(Database& db, int32_t store, const std::string& code, const std::string& firstName,
                     const std::string& surname, bool current) {
    db.BeginTrans();
    CSetLide lide(db);
    lide.Open("SELECT * FROM LIDE WHERE 0");
    lide.AddNew();
    lide.m_JMENO = firstName;
    lide.m_PRIJMENI = surname;
    lide.m_KOD = code;
    lide.m_ID_LIDE_LIDE = TakeIdentifier(db, Counter::Client);
    lide.m_UKAZOVAT = current;
    lide.m_ID_LIDE_VEMOL = store;
    lide.Update();
    db.CommitTrans();
    return lide.m_ID_LIDE_LIDE;
}

}  // namespace vemoly::test
