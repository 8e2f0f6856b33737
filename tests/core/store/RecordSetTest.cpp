#include <gtest/gtest.h>

#include "core/store/RecordSets.h"
#include "core/store/TextCollation.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

using RecordSetTest = DbTest;

void AddLot(Database& db, const std::string& code, int32_t goods, int32_t store, int32_t date = 20070310) {
    CSetVeci lot(db);
    lot.Open("SELECT * FROM VECI WHERE 0");
    lot.AddNew();
    lot.m_KOD = code;
    lot.m_NAZEV = "Zboží " + code;
    lot.m_DATUM = date;
    lot.m_KOUPENO_KUSU = lot.m_ZUSTATEK = 5;
    lot.m_ID_VECI_VECI = goods;
    lot.m_ID_VECI_VEMOL = store;
    lot.Update();
}

TEST_F(RecordSetTest, DefaultsOfANewRecordSet) {
    CSetVydej issue(Db());
    EXPECT_EQ(issue.m_VRATIT_DO, -1);
    EXPECT_EQ(issue.m_POSLEDNI_VRACENI, -1);
    EXPECT_EQ(issue.m_POCET, 0);
    CSetLide client(Db());
    EXPECT_FALSE(client.m_UKAZOVAT);
    EXPECT_TRUE(client.m_KOD.empty());
}

TEST_F(RecordSetTest, EmptyResultAndAddThroughWhereZero) {
    CSetVeci lots(Db());
    lots.Open("SELECT * FROM VECI");
    EXPECT_TRUE(lots.IsEOF());
    EXPECT_TRUE(lots.IsBOF());
    lots.Close();
    AddLot(Db(), "A", 1, 0);
    lots.Open("SELECT * FROM VECI");
    ASSERT_FALSE(lots.IsEOF());
    EXPECT_EQ(lots.m_KOD, "A");
    EXPECT_EQ(lots.m_KOUPENO_KUSU, 5.0);
}

TEST_F(RecordSetTest, DeleteAllByFirstRowAndDelete) {
    for (int i = 0; i < 5; ++i) AddLot(Db(), "K" + std::to_string(i), i, 0);
    AddLot(Db(), "OTHER", 9, 1);
    CSetVeci lots(Db());
    lots.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ?", {0});
    int deleted = 0;
    for (lots.MoveFirst(); !lots.IsEOF(); lots.MoveFirst()) {
        lots.Delete();
        ++deleted;
    }
    EXPECT_EQ(deleted, 5);
    lots.Close();
    lots.Open("SELECT * FROM VECI");
    EXPECT_EQ(lots.m_KOD, "OTHER");
}

TEST_F(RecordSetTest, WalkBothWaysWithOrderAndBookmarks) {
    for (const char* code : {"C", "A", "B"}) AddLot(Db(), code, code[0], 0);
    CSetVeci lots(Db());
    lots.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? ORDER BY VECI.KOD DESC", {0});
    std::string walked;
    for (; !lots.IsEOF(); lots.MoveNext()) walked += lots.m_KOD;
    EXPECT_EQ(walked, "CBA");
    lots.MoveLast();
    EXPECT_EQ(lots.m_KOD, "A");
    CRecordSet::Bookmark last = lots.GetBookmark();
    lots.MovePrev();
    lots.MovePrev();
    EXPECT_EQ(lots.m_KOD, "C");
    lots.MovePrev();
    EXPECT_TRUE(lots.IsBOF());
    EXPECT_FALSE(lots.IsEOF());
    lots.SetBookmark(last);
    EXPECT_EQ(lots.m_KOD, "A");
}

TEST_F(RecordSetTest, EditUpdateAndCancelUpdate) {
    AddLot(Db(), "A", 1, 0);
    CSetVeci lot(Db());
    lot.Open("SELECT * FROM VECI");
    lot.Edit();
    lot.m_ZUSTATEK = 2.5;
    lot.Update();
    lot.Edit();
    lot.m_ZUSTATEK = 99;
    lot.CancelUpdate();
    EXPECT_EQ(lot.m_ZUSTATEK, 2.5);
    CSetVeci again(Db());
    again.Open("SELECT * FROM VECI");
    EXPECT_EQ(again.m_ZUSTATEK, 2.5);
}

TEST_F(RecordSetTest, ConditionsOfTheProgramsQueries) {
    Db().BeginTrans();
    for (int i = 0; i < 3; ++i) {
        CSetLide client(Db());
        client.Open("SELECT * FROM LIDE WHERE 0");
        client.AddNew();
        client.m_KOD = "K" + std::to_string(i);
        client.m_UKAZOVAT = i != 1;
        client.m_ID_LIDE_VEMOL = 4;
        client.Update();
    }
    Db().CommitTrans();
    auto codes = [&](const std::string& sql, const SqlParams& params) {
        CSetLide clients(Db());
        clients.Open(sql, params);
        std::string found;
        for (; !clients.IsEOF(); clients.MoveNext()) found += clients.m_KOD;
        return found;
    };
    EXPECT_EQ(codes("SELECT * FROM LIDE WHERE LIDE.UKAZOVAT AND LIDE.ID_LIDE_VEMOL = ? ORDER BY LIDE.KOD", {4}),
              "K0K2");
    EXPECT_EQ(codes("SELECT * FROM LIDE WHERE NOT LIDE.UKAZOVAT AND LIDE.ID_LIDE_VEMOL = ?", {4}), "K1");
    EXPECT_EQ(codes("SELECT * FROM LIDE WHERE LIDE.KOD <> ? ORDER BY KOD DESC", {std::string("K1")}), "K2K0");
    EXPECT_EQ(codes("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_VEMOL >= ? AND LIDE.ID_LIDE_VEMOL < ?", {5, 9}), "");
    // A value is always bound, never spliced into the SQL text.
    EXPECT_EQ(codes("SELECT * FROM LIDE WHERE LIDE.KOD = ?", {std::string("x' OR '1'='1")}), "");
}

TEST_F(RecordSetTest, TextEqualityAndLikeIgnoreCaseCzechLettersToo) {
    Db().BeginTrans();
    for (const char* code : {"abc", "ČEPICE", "Žluť"}) AddLot(Db(), code, 1, 0);
    Db().CommitTrans();
    struct Case {
        const char* sql;
        std::string value;
        const char* expected;
    };
    const Case cases[] = {
        {"SELECT * FROM VECI WHERE VECI.KOD = ?", "ABC", "abc"},
        {"SELECT * FROM VECI WHERE VECI.KOD = ?", "čepice", "ČEPICE"},
        {"SELECT * FROM VECI WHERE VECI.KOD = ?", "ŽLUŤ", "Žluť"},
        {"SELECT * FROM VECI WHERE VECI.KOD = ?", "cepice", ""},
        {"SELECT * FROM VECI WHERE VECI.KOD LIKE ?", "%epi%", "ČEPICE"},
        {"SELECT * FROM VECI WHERE VECI.KOD LIKE ?", "%LUŤ", "Žluť"},
        {"SELECT * FROM VECI WHERE VECI.KOD LIKE ?", "_B_", "abc"},
    };
    for (const Case& c : cases) {
        CSetVeci lots(Db());
        lots.Open(c.sql, {c.value});
        std::string found;
        for (; !lots.IsEOF(); lots.MoveNext()) found += lots.m_KOD;
        EXPECT_EQ(found, c.expected) << c.sql << " with " << c.value;
    }
}

TEST_F(RecordSetTest, TextOrderIgnoresCase) {
    for (const char* code : {"b", "A", "C", "a2"}) AddLot(Db(), code, 1, 0);
    CSetVeci lots(Db());
    lots.Open("SELECT * FROM VECI ORDER BY VECI.KOD");
    std::string walked;
    for (; !lots.IsEOF(); lots.MoveNext()) walked += lots.m_KOD + " ";
    EXPECT_EQ(walked, "A a2 b C ");
}

TEST(TextCollationTest, CzechListOrder) {
    EXPECT_LT(CompareCzech("cihla", "čep"), 0);
    EXPECT_LT(CompareCzech("čep", "dřevo"), 0);
    EXPECT_LT(CompareCzech("hřebík", "chmel"), 0);  // "ch" follows "h"
    EXPECT_LT(CompareCzech("abc", "Abc"), 0);       // letter case is the last difference
    EXPECT_EQ(CompareCzech("Žluť", "Žluť"), 0);
    EXPECT_TRUE(EqualIgnoringCase("ŽLUŤ", "žluť"));
}

TEST_F(RecordSetTest, RowsRoundTripExactly) {
    CSetVeci lot(Db());
    lot.Open("SELECT * FROM VECI WHERE 0");
    lot.AddNew();
    lot.m_NAZEV = "Šroub M8 „pozink“";
    lot.m_KOUPENO_KUSU = 0.1 + 0.2;
    lot.m_CENA_CELKEM = 1e-3;
    lot.m_ID_VECI_VECI = 2147483647;
    lot.m_DATUM = -1;
    lot.Update();
    CSetVeci back(Db());
    back.Open("SELECT * FROM VECI");
    EXPECT_EQ(back.m_NAZEV, lot.m_NAZEV);
    EXPECT_EQ(back.m_KOUPENO_KUSU, 0.1 + 0.2);
    EXPECT_EQ(back.m_CENA_CELKEM, 1e-3);
    EXPECT_EQ(back.m_ID_VECI_VECI, 2147483647);
    EXPECT_EQ(back.m_DATUM, -1);
}

}  // namespace
}  // namespace vemoly::test
