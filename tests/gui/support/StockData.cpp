#include "support/StockData.h"

namespace vemoly::test {

void AddLotRow(CVemolDoc& doc, int32_t id, const std::string& code, const std::string& name, int32_t day,
               double count, double total, double remaining) {
    doc.Db().Execute(
        "INSERT INTO VECI (NAZEV, DATUM, KOUPENO_KUSU, CENA_CELKEM, DOKLAD, POZNAMKA, KOD, ZUSTATEK, "
        "ID_VECI_VECI, "
        "ID_VECI_NAKUP, ID_VECI_VEMOL) VALUES (?, ?, ?, ?, 'FA-2007/15', '', ?, ?, ?, ?, ?)",
        {name, day, count, total, code, remaining, id, id, doc.ActiveStoreId()});
}

void AddClientRow(CVemolDoc& doc, int32_t id, const std::string& code, const std::string& firstName,
                  const std::string& surname) {
    doc.Db().Execute(
        "INSERT INTO LIDE (JMENO, PRIJMENI, KOD, POZNAMKA, ID_LIDE_LIDE, UKAZOVAT, ID_LIDE_VEMOL) "
        "VALUES (?, ?, ?, '', ?, 1, ?)",
        {firstName, surname, code, id, doc.ActiveStoreId()});
}

void AddIssueLineRow(CVemolDoc& doc, int32_t issue, int32_t lot, int32_t client, int32_t day, double issued,
                     double out) {
    doc.Db().Execute(
        "INSERT INTO VYDEJ (ID_VYDEJ_VYDEJ, ID_VYDEJ_VECI, ID_VYDEJ_VEMOL, ID_VYDEJ_LIDE, DATUM, POCET, "
        "POZNAMKA, "
        "ID_VYDEJ_NAKUP, POCET_ORIG, VRATIT_DO, POSLEDNI_VRACENI) VALUES (?, ?, ?, ?, ?, ?, '', ?, ?, -1, "
        "-1)",
        {issue, lot, doc.ActiveStoreId(), client, day, out, lot, issued});
}

}  // namespace vemoly::test
