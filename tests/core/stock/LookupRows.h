#pragma once
// Lots, clients and issue lines written straight through the record sets, for the tests of
// browsing, goods lookup and the receipt and issue lists.

#include <cstdio>
#include <string>

#include "core/store/RecordSets.h"

namespace vemoly::test {

inline void AddLot(Database& db, int32_t store, int32_t goodsId, const std::string& code, int32_t receipt = 0,
                   int32_t date = 20070101, double bought = 1, double price = 10, double remaining = 1,
                   const std::string& document = "") {
    CSetVeci lot(db);
    lot.Open("SELECT * FROM VECI WHERE 0");
    lot.AddNew();
    lot.m_ID_VECI_VEMOL = store;
    lot.m_ID_VECI_VECI = goodsId;
    lot.m_KOD = code;
    lot.m_NAZEV = "Zboží " + code;
    lot.m_ID_VECI_NAKUP = receipt;
    lot.m_DATUM = date;
    lot.m_KOUPENO_KUSU = bought;
    lot.m_CENA_CELKEM = price;
    lot.m_ZUSTATEK = remaining;
    lot.m_DOKLAD = document;
    lot.Update();
}

// Goods 1..count with codes G001.. in code order, one lot each.
inline void AddNumberedGoods(Database& db, int32_t store, int count) {
    db.BeginTrans();
    for (int i = 1; i <= count; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "G%03d", i);
        AddLot(db, store, i, code);
    }
    db.CommitTrans();
}

inline int32_t AddClientRow(Database& db, int32_t store, int32_t id, const std::string& code) {
    CSetLide client(db);
    client.Open("SELECT * FROM LIDE WHERE 0");
    client.AddNew();
    client.m_ID_LIDE_LIDE = id;
    client.m_ID_LIDE_VEMOL = store;
    client.m_KOD = code;
    client.m_JMENO = "Jan";
    client.m_PRIJMENI = "Novák";
    client.m_UKAZOVAT = true;
    client.Update();
    return id;
}

inline void AddIssueLine(Database& db, int32_t store, int32_t number, int32_t goodsId, int32_t receipt,
                         int32_t client, int32_t date = 20070201, double issued = 1, double out = 1) {
    CSetVydej line(db);
    line.Open("SELECT * FROM VYDEJ WHERE 0");
    line.AddNew();
    line.m_ID_VYDEJ_VEMOL = store;
    line.m_ID_VYDEJ_VYDEJ = number;
    line.m_ID_VYDEJ_VECI = goodsId;
    line.m_ID_VYDEJ_NAKUP = receipt;
    line.m_ID_VYDEJ_LIDE = client;
    line.m_DATUM = date;
    line.m_POCET_ORIG = issued;
    line.m_POCET = out;
    line.m_VRATIT_DO = -1;
    line.m_POSLEDNI_VRACENI = -1;
    line.Update();
}

}  // namespace vemoly::test
