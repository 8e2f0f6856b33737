#include "core/store/RecordSets.h"

namespace vemoly {

void CSetIDS::Exchange(FieldExchange& fx) {
    fx.Long("ID_VEMOL_FF", m_ID_VEMOL_FF);
    fx.Long("ID_VEMOL_DEFAULT", m_ID_VEMOL_DEFAULT);
    fx.Long("ID_VYDEJ_FF", m_ID_VYDEJ_FF);
    fx.Long("ID_VECI_FF", m_ID_VECI_FF);
    fx.Long("ID_LIDE_FF", m_ID_LIDE_FF);
    fx.Long("ID_NAKUP_FF", m_ID_NAKUP_FF);
}

void CSetIDS::SetDefaults() {
    m_ID_VEMOL_FF = m_ID_VEMOL_DEFAULT = m_ID_VYDEJ_FF = m_ID_VECI_FF = m_ID_LIDE_FF = m_ID_NAKUP_FF = 0;
}

void CSetVemol::Exchange(FieldExchange& fx) {
    fx.Long("ID_VEMOL_VEMOL", m_ID_VEMOL_VEMOL);
    fx.Text("NAZEV", m_NAZEV);
    fx.Text("POZNAMKA", m_POZNAMKA);
}

void CSetVemol::SetDefaults() {
    m_ID_VEMOL_VEMOL = 0;
    m_NAZEV.clear();
    m_POZNAMKA.clear();
}

void CSetLide::Exchange(FieldExchange& fx) {
    fx.Text("JMENO", m_JMENO);
    fx.Text("PRIJMENI", m_PRIJMENI);
    fx.Text("KOD", m_KOD);
    fx.Text("POZNAMKA", m_POZNAMKA);
    fx.Long("ID_LIDE_LIDE", m_ID_LIDE_LIDE);
    fx.Bool("UKAZOVAT", m_UKAZOVAT);
    fx.Long("ID_LIDE_VEMOL", m_ID_LIDE_VEMOL);
}

void CSetLide::SetDefaults() {
    m_JMENO.clear();
    m_PRIJMENI.clear();
    m_KOD.clear();
    m_POZNAMKA.clear();
    m_ID_LIDE_LIDE = 0;
    m_UKAZOVAT = false;
    m_ID_LIDE_VEMOL = 0;
}

void CSetVeci::Exchange(FieldExchange& fx) {
    fx.Text("NAZEV", m_NAZEV);
    fx.Long("DATUM", m_DATUM);
    fx.Double("KOUPENO_KUSU", m_KOUPENO_KUSU);
    fx.Double("CENA_CELKEM", m_CENA_CELKEM);
    fx.Text("DOKLAD", m_DOKLAD);
    fx.Text("POZNAMKA", m_POZNAMKA);
    fx.Text("KOD", m_KOD);
    fx.Double("ZUSTATEK", m_ZUSTATEK);
    fx.Long("ID_VECI_VECI", m_ID_VECI_VECI);
    fx.Long("ID_VECI_NAKUP", m_ID_VECI_NAKUP);
    fx.Long("ID_VECI_VEMOL", m_ID_VECI_VEMOL);
}

void CSetVeci::SetDefaults() {
    m_NAZEV.clear();
    m_DOKLAD.clear();
    m_POZNAMKA.clear();
    m_KOD.clear();
    m_DATUM = 0;
    m_KOUPENO_KUSU = m_CENA_CELKEM = m_ZUSTATEK = 0;
    m_ID_VECI_VECI = m_ID_VECI_NAKUP = m_ID_VECI_VEMOL = 0;
}

void CSetVydej::Exchange(FieldExchange& fx) {
    fx.Long("ID_VYDEJ_VYDEJ", m_ID_VYDEJ_VYDEJ);
    fx.Long("ID_VYDEJ_VECI", m_ID_VYDEJ_VECI);
    fx.Long("ID_VYDEJ_VEMOL", m_ID_VYDEJ_VEMOL);
    fx.Long("ID_VYDEJ_LIDE", m_ID_VYDEJ_LIDE);
    fx.Long("DATUM", m_DATUM);
    fx.Double("POCET", m_POCET);
    fx.Text("POZNAMKA", m_POZNAMKA);
    fx.Long("ID_VYDEJ_NAKUP", m_ID_VYDEJ_NAKUP);
    fx.Double("POCET_ORIG", m_POCET_ORIG);
    fx.Long("VRATIT_DO", m_VRATIT_DO);
    fx.Long("POSLEDNI_VRACENI", m_POSLEDNI_VRACENI);
}

void CSetVydej::SetDefaults() {
    m_ID_VYDEJ_VYDEJ = m_ID_VYDEJ_VECI = m_ID_VYDEJ_VEMOL = m_ID_VYDEJ_LIDE = 0;
    m_DATUM = 0;
    m_POCET = m_POCET_ORIG = 0;
    m_POZNAMKA.clear();
    m_ID_VYDEJ_NAKUP = 0;
    m_VRATIT_DO = -1;
    m_POSLEDNI_VRACENI = -1;
}

std::vector<TableDescription> AllTables() {
    Database unopened;  // describing a record set never touches its database
    return {CSetIDS(unopened).Describe(), CSetVemol(unopened).Describe(), CSetLide(unopened).Describe(),
            CSetVeci(unopened).Describe(), CSetVydej(unopened).Describe()};
}

}  // namespace vemoly
