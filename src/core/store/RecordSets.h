#pragma once
// The five record-set classes, one for each table, with their member fields in binding
// order and the defaults that a newly constructed record set holds.

#include <vector>

#include "core/store/RecordSet.h"

namespace vemoly {

// Identifier counters and the default store; exactly one row.
class CSetIDS : public CRecordSet {
public:
    explicit CSetIDS(Database& db) : CRecordSet(db) { SetDefaults(); }
    ~CSetIDS() override = default;

    int32_t m_ID_VEMOL_FF;
    int32_t m_ID_VEMOL_DEFAULT;
    int32_t m_ID_VYDEJ_FF;
    int32_t m_ID_VECI_FF;
    int32_t m_ID_LIDE_FF;
    int32_t m_ID_NAKUP_FF;

protected:
    const char* TableName() const override { return "IDS"; }
    void Exchange(FieldExchange& fx) override;
    void SetDefaults() override;
};

// Stores.
class CSetVemol : public CRecordSet {
public:
    explicit CSetVemol(Database& db) : CRecordSet(db) { SetDefaults(); }
    ~CSetVemol() override = default;

    int32_t m_ID_VEMOL_VEMOL;
    std::string m_NAZEV;
    std::string m_POZNAMKA;

protected:
    const char* TableName() const override { return "VEMOL"; }
    void Exchange(FieldExchange& fx) override;
    void SetDefaults() override;
};

// Clients of a store, current and former.
class CSetLide : public CRecordSet {
public:
    explicit CSetLide(Database& db) : CRecordSet(db) { SetDefaults(); }
    ~CSetLide() override = default;

    std::string m_JMENO;
    std::string m_PRIJMENI;
    std::string m_KOD;
    std::string m_POZNAMKA;
    int32_t m_ID_LIDE_LIDE;
    bool m_UKAZOVAT;
    int32_t m_ID_LIDE_VEMOL;

protected:
    const char* TableName() const override { return "LIDE"; }
    void Exchange(FieldExchange& fx) override;
    void SetDefaults() override;
};

// Purchase lots.
class CSetVeci : public CRecordSet {
public:
    explicit CSetVeci(Database& db) : CRecordSet(db) { SetDefaults(); }
    ~CSetVeci() override = default;

    std::string m_NAZEV;
    int32_t m_DATUM;
    double m_KOUPENO_KUSU;
    double m_CENA_CELKEM;
    std::string m_DOKLAD;
    std::string m_POZNAMKA;
    std::string m_KOD;
    double m_ZUSTATEK;
    int32_t m_ID_VECI_VECI;
    int32_t m_ID_VECI_NAKUP;
    int32_t m_ID_VECI_VEMOL;

protected:
    const char* TableName() const override { return "VECI"; }
    void Exchange(FieldExchange& fx) override;
    void SetDefaults() override;
};

// Issue lines.
class CSetVydej : public CRecordSet {
public:
    explicit CSetVydej(Database& db) : CRecordSet(db) { SetDefaults(); }
    ~CSetVydej() override = default;

    int32_t m_ID_VYDEJ_VYDEJ;
    int32_t m_ID_VYDEJ_VECI;
    int32_t m_ID_VYDEJ_VEMOL;
    int32_t m_ID_VYDEJ_LIDE;
    int32_t m_DATUM;
    double m_POCET;
    std::string m_POZNAMKA;
    int32_t m_ID_VYDEJ_NAKUP;
    double m_POCET_ORIG;
    int32_t m_VRATIT_DO;
    int32_t m_POSLEDNI_VRACENI;

protected:
    const char* TableName() const override { return "VYDEJ"; }
    void Exchange(FieldExchange& fx) override;
    void SetDefaults() override;
};

// The five tables as the record sets bind them.
std::vector<TableDescription> AllTables();

}  // namespace vemoly
