#include "core/stock/IssueCard.h"

#include "core/stock/MovementLists.h"
#include "core/stock/StockByDate.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

class IssueCardTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        store = AddRow(*doc, TestStore{.name = "Hlavní sklad"});
        doc->SetActiveStore(store, "Hlavní sklad");
        card = std::make_unique<IssueCard>(*doc);
        client =
            AddRow(*doc, TestClient{.store = store, .code = "NOV", .firstName = "Jan", .surname = "Novák"});
    }
    // A lot of goods "K1" (goods id 7) bought on `date` under receipt `receipt`.
    void AddLot(int32_t receipt, int32_t date, double bought, double remaining,
                const std::string& code = "K1") {
        AddRow(*doc, TestLot{.store = store,
                             .goodsId = code == "K1" ? 7 : 8,
                             .receipt = receipt,
                             .date = date,
                             .bought = bought,
                             .remaining = remaining,
                             .code = code,
                             .name = "Kladivo",
                             .total = bought * 10,
                             .document = "FA-" + std::to_string(receipt)});
    }
    int RowOf(int32_t receipt) {
        for (size_t row = 0; row < card->Lots().size(); ++row)
            if (card->Lots()[row].receipt == receipt) return static_cast<int>(row);
        return -1;
    }
    // Looks K1 (or `code`) up and adds an entry from lot `receipt`; answers the message number.
    int Add(int32_t receipt, const std::string& count, const std::string& date = "20.3.2007",
            const std::string& returnBy = "", const std::string& code = "K1") {
        if (auto refusal = card->Lookup(code).refusal) return refusal->number;
        std::optional<Refusal> refusal = card->AddEntry({count, "do dílny", date, returnBy, RowOf(receipt)});
        return refusal ? refusal->number : 0;
    }
    int32_t IssueCounter() {
        CSetIDS ids(Db());
        ids.Open("SELECT * FROM IDS");
        return ids.m_ID_VYDEJ_FF;
    }
    double Remaining(int32_t receipt) {
        CSetVeci veci(Db());
        veci.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_NAKUP = ?", {receipt});
        return veci.m_ZUSTATEK;
    }

    int32_t store = 0;
    int32_t client = 0;
    std::unique_ptr<IssueCard> card;
};

TEST_F(IssueCardTest, LookupOffersTheLotsThatStillHavePiecesNewestFirst) {
    AddLot(1, 20070301, 5, 5);
    AddLot(2, 20070305, 5, 0);
    AddLot(3, 20070303, 5, 2.5);
    AddLot(4, 20070301, 5, 0, "K2");
    IssueLookup found = card->Lookup(" k1 ");
    EXPECT_FALSE(found.refusal);
    EXPECT_EQ(found.name, "Kladivo");
    ASSERT_EQ(card->Lots().size(), 2u);
    EXPECT_EQ(card->Lots()[0].receipt, 3);
    EXPECT_EQ(card->Lots()[1].receipt, 1);
    EXPECT_DOUBLE_EQ(card->Lots()[0].price, 10);
    EXPECT_EQ(card->Lots()[0].document, "FA-3");
    card->SortLots(LotColumn::Remaining);
    EXPECT_EQ(card->Lots()[0].receipt, 3);
    card->SortLots(LotColumn::Date);
    EXPECT_EQ(card->Lots()[0].receipt, 1);

    struct Case {
        std::string code;
        int message;
    };
    for (const Case& c : {Case{"", 28}, Case{"K*", 98}, Case{"nic", 53}, Case{"K2", 66}}) {
        std::optional<Refusal> refusal = card->Lookup(c.code).refusal;
        ASSERT_TRUE(refusal) << c.code;
        EXPECT_EQ(refusal->number, c.message) << c.code;
        EXPECT_EQ(refusal->field, kIssueCode);
    }
}

TEST_F(IssueCardTest, EntryValidationRefusesInOrder) {
    AddLot(1, 20070310, 5, 5);
    EXPECT_EQ(MessageOf(card->AddEntry({"1", "", "20.3.2007", "", 0})), 56);
    struct Case {
        std::string count, date, returnBy;
        int message;
        int field;
    };
    for (const Case& c :
         {Case{"", "20.3.2007", "", 65, kIssueCount}, Case{"2,995", "20.3.2007", "", 57, kIssueCount},
          Case{"0", "20.3.2007", "", 57, kIssueCount}, Case{"1", "", "", 58, kIssueDate},
          Case{"1", "32.3.2007", "", 58, kIssueDate}, Case{"1", "20.3.2007", "x", 150, kIssueReturnBy},
          Case{"1", "20.3.2007", "19.3.2007", 153, kIssueReturnBy}, Case{"1", "9.3.2007", "", 59, kIssueDate},
          Case{"5.01", "20.3.2007", "", 59, kIssueDate}}) {
        ASSERT_FALSE(card->Lookup("K1").refusal);
        std::optional<Refusal> refusal = card->AddEntry({c.count, "", c.date, c.returnBy, 0});
        ASSERT_TRUE(refusal) << c.message;
        EXPECT_EQ(refusal->number, c.message) << c.count << " " << c.date << " " << c.returnBy;
        EXPECT_EQ(refusal->field, c.field) << c.message;
    }
    EXPECT_EQ(MessageOf(card->AddEntry({"1", "", "20.3.2007", "", -1})), 51);
    EXPECT_TRUE(card->Entries().empty());
    EXPECT_EQ(Add(1, "1", "20.3.2007", "20.3.2007"), 0);
    EXPECT_EQ(card->Entries()[0].returnBy, 20070320);
    EXPECT_TRUE(card->DateLocked());
}

TEST_F(IssueCardTest, LaterIssuesMustStayCovered) {
    AddLot(1, 20070310, 5, 1);
    AddRow(*doc, TestIssueLine{
                     .lot = {store, 7, 1}, .date = 20070312, .out = 1, .issued = 4, .lastReturn = 20070315});
    EXPECT_EQ(Add(1, "2", "11.3.2007"), 60);
    EXPECT_EQ(Add(1, "1", "11.3.2007"), 0);
}

// A back-dated issue: the lot list shows what each lot held on the issue date, and marks a
// lot whose later issue days the typed count would leave short.
TEST_F(IssueCardTest, LotListShowsTheStockOnTheIssueDate) {
    AddLot(1, 20070310, 5, 4);
    AddLot(2, 20070314, 3, 3);
    AddRow(*doc, TestIssueLine{.lot = {store, 7, 1},
                               .client = client,
                               .date = 20070312,
                               .out = 1,
                               .issued = 4,
                               .lastReturn = 20070315});
    ASSERT_FALSE(card->Lookup("K1").refusal);
    ASSERT_EQ(RowOf(1), 1);
    struct Case {
        const char* date;
        const char* count;
        std::optional<double> lot1, lot2;
        int32_t lot1Short;
    };
    for (const Case& c : {Case{"11.3.2007", "2", 5, 0, 20070312}, Case{"11.3.2007", "1", 5, 0, -1},
                          Case{"13.3.2007", "", 1, 0, -1}, Case{"9.3.2007", "1,5", 0, 0, 20070312},
                          Case{"16.3.2007", "4", 4, 3, -1}, Case{"32.3.2007", "1", {}, {}, -1}}) {
        SCOPED_TRACE(std::string(c.date) + " " + c.count);
        ASSERT_FALSE(card->RefreshDayStock(c.date, c.count));
        EXPECT_EQ(card->Lots()[1].dayStock, c.lot1);
        EXPECT_EQ(card->Lots()[0].dayStock, c.lot2);
        EXPECT_EQ(card->Lots()[1].shortDay, c.lot1Short);
        EXPECT_EQ(card->Lots()[0].shortDay, -1);
    }
    // Every day around the history agrees with the stock model's own checks.
    for (int32_t day = 20070308; day <= 20070317; ++day) {
        ASSERT_FALSE(card->RefreshDayStock(DisplayDate(day), "2"));
        for (const IssueLot& lot : card->Lots()) {
            LotKey key{store, lot.goodsId, lot.receipt};
            EXPECT_EQ(lot.dayStock, StockOnDay(Db(), key, day).value_or(0)) << day;
            EXPECT_EQ(lot.shortDay, LaterIssuesStayCovered(Db(), key, day, 2).firstFailingDay) << day;
        }
    }
    card->SortLots(LotColumn::DayStock);  // 4 pieces of lot 1 on 17 March, 3 of lot 2
    EXPECT_EQ(card->Lots()[0].receipt, 2);
}

TEST_F(IssueCardTest, OneLotOnceInTheListTwoLotsOfOneGoodsTogether) {
    AddLot(1, 20070301, 5, 5);
    AddLot(2, 20070302, 5, 5);
    EXPECT_EQ(Add(1, "1"), 0);
    EXPECT_EQ(Add(1, "1"), 50);
    EXPECT_EQ(Add(2, "1"), 0);
    EXPECT_EQ(card->Entries().size(), 2u);
    EXPECT_EQ(MessageOf(card->RemoveEntry(5)), 37);
    EXPECT_FALSE(card->RemoveEntry(0));
    EXPECT_FALSE(card->RemoveEntry(0));
    EXPECT_FALSE(card->DateLocked());
}

// A residue of less than 0.011 left in a lot, above or below zero, goes with the issue.
TEST_F(IssueCardTest, LotsSavedUnderOneIssueNumber) {
    AddLot(1, 20070301, 5, 5);
    AddLot(2, 20070302, 5, 3.005);
    AddLot(3, 20070303, 3, 3);
    AddLot(4, 20070304, 3, 2.995);
    ASSERT_EQ(Add(1, "1"), 0);
    ASSERT_EQ(Add(2, "3", "20.3.2007", "1.4.2007"), 0);
    ASSERT_EQ(Add(3, "2.98"), 0);
    ASSERT_EQ(Add(4, "3"), 0);
    int32_t before = IssueCounter();
    SaveOutcome saved = card->Save("NOV [Jan Novák]");
    ASSERT_FALSE(saved.refusal) << saved.refusal->number;
    EXPECT_EQ(saved.number, before);
    EXPECT_EQ(saved.notice, "Uložena výdejka č. " + ShownNumber(before));
    EXPECT_EQ(IssueCounter(), before + 1);
    EXPECT_TRUE(card->Entries().empty());

    EXPECT_DOUBLE_EQ(Remaining(1), 4);
    EXPECT_EQ(Remaining(2), 0);
    EXPECT_NEAR(Remaining(3), 0.02, 1e-12);
    EXPECT_EQ(Remaining(4), 0);
    CSetVydej vydej(Db());
    vydej.Open("SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VYDEJ = ? ORDER BY VYDEJ.ID_VYDEJ_NAKUP",
               {saved.number});
    struct Row {
        int32_t receipt;
        double stillOut, issued;
        int32_t returnBy;
    };
    for (const Row& row :
         {Row{1, 1, 1, -1}, Row{2, 3.005, 3, 20070401}, Row{3, 2.98, 2.98, -1}, Row{4, 2.995, 3, -1}}) {
        ASSERT_FALSE(vydej.IsEOF());
        EXPECT_EQ(vydej.m_ID_VYDEJ_NAKUP, row.receipt);
        EXPECT_DOUBLE_EQ(vydej.m_POCET, row.stillOut);
        EXPECT_DOUBLE_EQ(vydej.m_POCET_ORIG, row.issued);
        EXPECT_EQ(vydej.m_VRATIT_DO, row.returnBy);
        EXPECT_EQ(vydej.m_POSLEDNI_VRACENI, -1);
        EXPECT_EQ(vydej.m_DATUM, 20070320);
        EXPECT_EQ(vydej.m_ID_VYDEJ_LIDE, client);
        EXPECT_EQ(vydej.m_ID_VYDEJ_VEMOL, store);
        EXPECT_EQ(vydej.m_POZNAMKA, "do dílny");
        vydej.MoveNext();
    }
    EXPECT_TRUE(vydej.IsEOF());
}

TEST_F(IssueCardTest, TheClientMustBeACurrentOneOfTheStore) {
    AddRow(*doc,
           TestClient{
               .store = store, .code = "BYV", .firstName = "Petr", .surname = "Bývalý", .current = false});
    AddRow(*doc, TestClient{.store = AddRow(*doc, TestStore{.name = "Dílna"}),
                            .code = "CIZ",
                            .firstName = "Cizí",
                            .surname = "Klient"});
    AddLot(1, 20070301, 5, 5);
    EXPECT_EQ(card->Save("NOV").refusal.value().number, 63);
    ASSERT_EQ(Add(1, "1"), 0);
    struct Case {
        std::string field;
        int message;
    };
    for (const Case& c : {Case{"  ", 18}, Case{"[Jan Novák]", 98}, Case{"N'OV", 98},
                          Case{"BYV [Petr Bývalý]", 61}, Case{"CIZ", 61}}) {
        SaveOutcome refused = card->Save(c.field);
        ASSERT_TRUE(refused.refusal) << c.field;
        EXPECT_EQ(refused.refusal->number, c.message) << c.field;
        EXPECT_EQ(refused.refusal->field, kIssueClient);
        EXPECT_FALSE(refused.reset);
    }
    ASSERT_TRUE(FindClient(Db(), store, "byv"));
    EXPECT_FALSE(FindClient(Db(), store, "byv").value().current);
    EXPECT_FALSE(FindClient(Db(), store, "CIZ"));
    EXPECT_FALSE(card->Save(" nov ").refusal);
}

TEST_F(IssueCardTest, AVanishedLotSavesNothing) {
    AddLot(1, 20070301, 5, 5);
    AddLot(2, 20070302, 5, 5);
    ASSERT_EQ(Add(1, "1"), 0);
    ASSERT_EQ(Add(2, "1"), 0);
    Db().Execute("DELETE FROM VECI WHERE ID_VECI_NAKUP = 1");
    int32_t before = IssueCounter();
    SaveOutcome failed = card->Save("NOV");
    ASSERT_TRUE(failed.refusal);
    EXPECT_EQ(failed.refusal->number, 64);
    EXPECT_TRUE(failed.reset);
    EXPECT_TRUE(card->Entries().empty());
    EXPECT_EQ(IssueCounter(), before);
    EXPECT_DOUBLE_EQ(Remaining(2), 5);
    CSetVydej vydej(Db());
    vydej.Open("SELECT * FROM VYDEJ WHERE 1");
    EXPECT_TRUE(vydej.IsEOF());
}

TEST_F(IssueCardTest, ClientFieldTextAndNotices) {
    EXPECT_EQ(ClientFieldText("NOV", "Jan", "Novák"), "NOV [Jan Novák]");
    EXPECT_EQ(ClientCodeOf(" NOV  [Jan Novák]"), "NOV");
    EXPECT_EQ(ClientCodeOf("NOV"), "NOV");
    EXPECT_EQ(ClientCodeOf("[NOV]"), "[NOV]");
    ClientNotice added{1, "Eva", "Malá", "MAL", "", "MAL", true};
    EXPECT_EQ(ClientFieldAfterNotice("NOV [Jan Novák]", added), "MAL [Eva Malá]");
    ClientNotice changed{2, "Jan", "Nový", "NOV2", "", "NOV", false};
    EXPECT_EQ(ClientFieldAfterNotice("NOV [Jan Novák]", changed), "NOV2 [Jan Nový]");
    EXPECT_FALSE(ClientFieldAfterNotice("MAL [Eva Malá]", changed));
}

}  // namespace
}  // namespace vemoly::test
