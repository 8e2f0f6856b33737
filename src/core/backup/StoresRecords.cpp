#include "core/backup/StoresRecords.h"

namespace vemoly {

StoreRecord StoresTable<StoreRecord>::FromRow(const CSetVemol& row) {
    return {row.m_NAZEV, row.m_POZNAMKA, row.m_ID_VEMOL_VEMOL};
}

void StoresTable<StoreRecord>::ToRow(const StoreRecord& record, CSetVemol& row) {
    row.m_NAZEV = record.name;
    row.m_POZNAMKA = record.note;
    row.m_ID_VEMOL_VEMOL = record.id;
}

ClientRecord StoresTable<ClientRecord>::FromRow(const CSetLide& row) {
    return {row.m_KOD,      row.m_JMENO,        row.m_PRIJMENI,     row.m_POZNAMKA,
            row.m_UKAZOVAT, row.m_ID_LIDE_LIDE, row.m_ID_LIDE_VEMOL};
}

void StoresTable<ClientRecord>::ToRow(const ClientRecord& record, CSetLide& row) {
    row.m_KOD = record.code;
    row.m_JMENO = record.firstName;
    row.m_PRIJMENI = record.surname;
    row.m_POZNAMKA = record.note;
    row.m_UKAZOVAT = record.current;
    row.m_ID_LIDE_LIDE = record.id;
    row.m_ID_LIDE_VEMOL = record.store;
}

LotRecord StoresTable<LotRecord>::FromRow(const CSetVeci& row) {
    return {row.m_KOD,          row.m_NAZEV,         row.m_DOKLAD,       row.m_POZNAMKA,
            row.m_DATUM,        row.m_KOUPENO_KUSU,  row.m_CENA_CELKEM,  row.m_ZUSTATEK,
            row.m_ID_VECI_VECI, row.m_ID_VECI_NAKUP, row.m_ID_VECI_VEMOL};
}

void StoresTable<LotRecord>::ToRow(const LotRecord& record, CSetVeci& row) {
    row.m_KOD = record.code;
    row.m_NAZEV = record.name;
    row.m_DOKLAD = record.document;
    row.m_POZNAMKA = record.note;
    row.m_DATUM = record.day;
    row.m_KOUPENO_KUSU = record.bought;
    row.m_CENA_CELKEM = record.total;
    row.m_ZUSTATEK = record.remaining;
    row.m_ID_VECI_VECI = record.goodsId;
    row.m_ID_VECI_NAKUP = record.receipt;
    row.m_ID_VECI_VEMOL = record.store;
}

IssueRecord StoresTable<IssueRecord>::FromRow(const CSetVydej& row) {
    return {row.m_POZNAMKA,      row.m_DATUM,          row.m_POCET,           row.m_ID_VYDEJ_VYDEJ,
            row.m_ID_VYDEJ_VECI, row.m_ID_VYDEJ_VEMOL, row.m_ID_VYDEJ_LIDE,   row.m_ID_VYDEJ_NAKUP,
            row.m_POCET_ORIG,    row.m_VRATIT_DO,      row.m_POSLEDNI_VRACENI};
}

void StoresTable<IssueRecord>::ToRow(const IssueRecord& record, CSetVydej& row) {
    row.m_POZNAMKA = record.note;
    row.m_DATUM = record.day;
    row.m_POCET = record.out;
    row.m_ID_VYDEJ_VYDEJ = record.issue;
    row.m_ID_VYDEJ_VECI = record.goodsId;
    row.m_ID_VYDEJ_VEMOL = record.store;
    row.m_ID_VYDEJ_LIDE = record.client;
    row.m_ID_VYDEJ_NAKUP = record.receipt;
    row.m_POCET_ORIG = record.issued;
    row.m_VRATIT_DO = record.returnBy;
    row.m_POSLEDNI_VRACENI = record.lastReturn;
}

}  // namespace vemoly
