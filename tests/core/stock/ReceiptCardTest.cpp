#include "core/stock/ReceiptCard.h"

#include "core/stock/MovementLists.h"
#include "core/store/RecordSets.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

class ReceiptCardTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        doc->SetActiveStore(AddRow(*doc, TestStore{.name = "Hlavní sklad"}), "Hlavní sklad");
        card = std::make_unique<ReceiptCard>(*doc);
    }
    std::optional<Refusal> Add(const std::string& code, const std::string& name, const std::string& count,
                               const std::string& price, bool topUp = false) {
        return card->AddEntry({code, name, price, count, "FA-1", "pozn", topUp});
    }
    struct Ids {
        int32_t m_ID_VECI_FF, m_ID_NAKUP_FF;
    };
    Ids Counters() {
        CSetIDS ids(Db());
        ids.Open("SELECT * FROM IDS");
        return {ids.m_ID_VECI_FF, ids.m_ID_NAKUP_FF};
    }

    std::unique_ptr<ReceiptCard> card;
};

TEST_F(ReceiptCardTest, EntryValidationRefusesInOrder) {
    struct Case {
        ReceiptEntryInput input;
        int message;
        int field;
    };
    // Inputs are code, name, price, count, document, note, top-up.
    const Case cases[] = {
        {{" ", "Kladivo", "1", "1", "", "", false}, 28, kReceiptCode},
        {{"K1", "", "1", "1", "", "", false}, 29, kReceiptName},
        {{"K1", "Kladivo", "1", "", "", "", false}, 30, kReceiptCount},
        {{"K1", "Kladivo", "", "1", "", "", false}, 31, kReceiptPrice},
        {{"K'1", "Kladivo", "1", "1", "", "", false}, 98, kReceiptCode},
        {{"K1", "Kladivo", "1", "1,255", "", "", false}, 32, kReceiptCount},
        {{"K1", "Kladivo", "1", "2.999", "", "", false}, 32, kReceiptCount},
        {{"K1", "Kladivo", "1", "0", "", "", false}, 32, kReceiptCount},
        {{"K1", "Kladivo", "1", "x", "", "", false}, 32, kReceiptCount},
        {{"K1", "Kladivo", "-1", "1", "", "", false}, 33, kReceiptPrice},
        {{"K1", "Kladivo", "abc", "1", "", "", false}, 33, kReceiptPrice},
        {{"K1", "Kladivo", "1", "1", "", "", true}, 34, kReceiptCode},
    };
    for (const Case& c : cases) {
        std::optional<Refusal> refusal = card->AddEntry(c.input);
        ASSERT_TRUE(refusal) << c.message;
        EXPECT_EQ(refusal->number, c.message) << c.input.code << " " << c.input.count << " " << c.input.price;
        EXPECT_EQ(refusal->field, c.field) << c.message;
    }
    EXPECT_TRUE(card->Entries().empty());
}

TEST_F(ReceiptCardTest, CountsWithTwoDecimalsAndAFreePriceAreAccepted) {
    EXPECT_FALSE(Add("A", "Áčko", "1.25", "0"));
    EXPECT_FALSE(Add("B", "Béčko", "7", "0,333"));
    ASSERT_EQ(card->Entries().size(), 2u);
    EXPECT_EQ(card->Entries()[0].code, "B");  // the newest entry is on top
    EXPECT_DOUBLE_EQ(card->Entries()[1].count, 1.25);
    EXPECT_DOUBLE_EQ(card->Entries()[1].price, 0);
    EXPECT_EQ(card->History(kReceiptPrice), "0.33");
    EXPECT_EQ(card->History(kReceiptCount), "7.00");
    EXPECT_EQ(card->History(kReceiptDocument), "FA-1");
    EXPECT_EQ(card->History(kReceiptDate), "");
}

TEST_F(ReceiptCardTest, CodesAreUniqueInTheListAndTheStore) {
    EXPECT_FALSE(Add("kladivo", "Kladivo", "1", "1"));
    EXPECT_EQ(MessageOf(Add(" KLADIVO ", "Kladivo", "1", "1")), 41);
    EXPECT_EQ(MessageOf(Add("čep", "Čep", "1", "1")), 0);
    EXPECT_EQ(MessageOf(Add("ČEP", "Čep", "1", "1")), 41);
    card->ResetAll();
    int32_t other = AddRow(*doc, TestStore{.name = "Dílna"});
    AddRow(*doc, TestLot{.store = other, .goodsId = 50, .receipt = 60, .code = "PILA"});
    AddRow(*doc, TestLot{.store = doc->ActiveStoreId(), .goodsId = 51, .receipt = 61, .code = "Vrtak"});
    EXPECT_EQ(MessageOf(Add("pila", "Pila", "1", "1")), 0);
    EXPECT_EQ(MessageOf(Add("VRTAK", "Vrták", "1", "1")), 35);
    EXPECT_EQ(MessageOf(Add("VRTAK", "", "1", "1", true)), 29);
    EXPECT_EQ(MessageOf(Add("VRTAK", "Vrták", "1", "1", true)), 0);
    EXPECT_EQ(card->Entries()[0].goodsId, 51);
    EXPECT_EQ(card->Entries()[1].goodsId, -1);
}

TEST_F(ReceiptCardTest, LookupFillsTheNameAndGuardsTheCode) {
    AddRow(
        *doc,
        TestLot{
            .store = doc->ActiveStoreId(), .goodsId = 51, .receipt = 61, .code = "Vrtak", .name = "Vrták"});
    EXPECT_EQ(MessageOf(card->Lookup("nic").refusal), 34);
    EXPECT_EQ(MessageOf(card->Lookup("a%").refusal), 98);
    GoodsLookup found = card->Lookup(" vrtak ");
    EXPECT_FALSE(found.refusal);
    EXPECT_EQ(found.name, "Vrták");
    EXPECT_EQ(found.code, "Vrtak");
    // The looked-up code is the stored one; typing another after the lookup is refused.
    EXPECT_EQ(MessageOf(Add("vrtak", "Vrták", "1", "1", true)), 145);
    EXPECT_EQ(MessageOf(Add("Vrtak", "Vrták", "1", "1", true)), 0);
    // The lookup belonged to that entry: the next one may have any code.
    EXPECT_EQ(MessageOf(Add("Pila", "Pila", "1", "1")), 0);
}

TEST_F(ReceiptCardTest, MixedReceiptSharesOneNumberAndTakesGoodsIdsFromTheTop) {
    AddRow(*doc, TestLot{.store = doc->ActiveStoreId(), .goodsId = 51, .receipt = 61, .code = "Vrtak"});
    Ids before = Counters();
    ASSERT_FALSE(Add("A", "Áčko", "2", "1,5"));
    ASSERT_FALSE(Add("Vrtak", "Vrták", "3", "2", true));
    ASSERT_FALSE(Add("B", "Béčko", "7", "0,333"));  // a price per piece keeps all its decimals
    SaveOutcome saved = card->SaveNew(" 10.3.2007 ");
    ASSERT_FALSE(saved.refusal);
    EXPECT_TRUE(saved.reset);
    EXPECT_EQ(saved.number, before.m_ID_NAKUP_FF);
    EXPECT_EQ(saved.notice, "Uložena příjemka č. " + ShownNumber(saved.number));
    Ids after = Counters();
    EXPECT_EQ(after.m_ID_VECI_FF, before.m_ID_VECI_FF + 2);
    EXPECT_EQ(after.m_ID_NAKUP_FF, before.m_ID_NAKUP_FF + 1);
    CSetVeci veci(Db());
    veci.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_NAKUP = ? ORDER BY VECI.KOD", {saved.number});
    struct Row {
        std::string code;
        int32_t goodsId;
        double count, price;
    };
    for (const Row& row : {Row{"A", before.m_ID_VECI_FF + 1, 2, 3}, Row{"B", before.m_ID_VECI_FF, 7, 2.331},
                           Row{"Vrtak", 51, 3, 6}}) {
        ASSERT_FALSE(veci.IsEOF());
        EXPECT_EQ(veci.m_KOD, row.code);
        EXPECT_EQ(veci.m_ID_VECI_VECI, row.goodsId);
        EXPECT_DOUBLE_EQ(veci.m_KOUPENO_KUSU, row.count);
        EXPECT_DOUBLE_EQ(veci.m_ZUSTATEK, row.count);
        EXPECT_DOUBLE_EQ(veci.m_CENA_CELKEM, row.price);
        EXPECT_EQ(veci.m_DATUM, 20070310);
        EXPECT_EQ(veci.m_DOKLAD, "FA-1");
        veci.MoveNext();
    }
    EXPECT_TRUE(veci.IsEOF());
    EXPECT_TRUE(card->Entries().empty());
    EXPECT_EQ(card->History(kReceiptDate), "10. 3.2007");
}

TEST_F(ReceiptCardTest, SaveChecksTheDateThenTheList) {
    EXPECT_EQ(MessageOf(card->SaveNew("").refusal), 38);
    EXPECT_EQ(MessageOf(card->SaveNew("31.2.2007").refusal), 39);
    SaveOutcome empty = card->SaveNew("1.3.2007");
    EXPECT_EQ(MessageOf(empty.refusal), 40);
    EXPECT_EQ(empty.refusal->field, kReceiptCode);
    EXPECT_FALSE(empty.reset);
}

TEST_F(ReceiptCardTest, AddingIntoAReceiptKeepsItsDateAndDocumentAndRefusesDuplicates) {
    ASSERT_FALSE(Add("A", "Áčko", "2", "1"));
    int32_t receipt = card->SaveNew("1.3.2007").number;
    std::optional<ExistingReceipt> existing = FindReceipt(Db(), doc->ActiveStoreId(), receipt);
    ASSERT_TRUE(existing);
    EXPECT_EQ(existing->date, 20070301);
    EXPECT_FALSE(FindReceipt(Db(), doc->ActiveStoreId(), receipt + 1));

    ASSERT_FALSE(Add("A", "Áčko", "1", "1", true));
    ASSERT_FALSE(Add("C", "Céčko", "1", "1"));
    SaveOutcome conflict = card->SaveInto(*existing);
    EXPECT_EQ(MessageOf(conflict.refusal), 144);
    EXPECT_FALSE(conflict.reset);
    EXPECT_EQ(card->Entries().size(), 2u);

    ASSERT_FALSE(card->RemoveEntry(1));
    EXPECT_EQ(MessageOf(card->RemoveEntry(std::nullopt)), 37);
    card->AddEntry({"D", "Déčko", "1", "1", "jiný doklad", "", false});
    Ids before = Counters();
    SaveOutcome saved = card->SaveInto(*existing);
    ASSERT_FALSE(saved.refusal);
    EXPECT_EQ(saved.number, receipt);
    EXPECT_EQ(saved.notice, "Zboží přidáno do příjemky č. " + ShownNumber(receipt));
    EXPECT_EQ(Counters().m_ID_NAKUP_FF, before.m_ID_NAKUP_FF);
    CSetVeci veci(Db());
    veci.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_NAKUP = ? ORDER BY VECI.KOD", {receipt});
    int rows = 0;
    for (; !veci.IsEOF(); veci.MoveNext(), ++rows) {
        EXPECT_EQ(veci.m_DATUM, 20070301);
        EXPECT_EQ(veci.m_DOKLAD, "FA-1");
    }
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(card->History(kReceiptDate), " 1. 3.2007");
}

TEST_F(ReceiptCardTest, HeaderSortingFollowsTheColumn) {
    AddRow(*doc, TestLot{.store = doc->ActiveStoreId(), .goodsId = 51, .receipt = 61, .code = "Vrtak"});
    ASSERT_FALSE(Add("B", "Béčko", "3", "1"));
    ASSERT_FALSE(Add("Vrtak", "Vrták", "1", "5", true));
    ASSERT_FALSE(Add("A", "Áčko", "2", "9"));
    auto codes = [&] {
        std::string order;
        for (const PolozkaPrijmu& entry : card->Entries()) order += entry.code + " ";
        return order;
    };
    card->SortBy(ReceiptColumn::Code);
    EXPECT_EQ(codes(), "A B Vrtak ");
    card->SortBy(ReceiptColumn::Count);
    EXPECT_EQ(codes(), "Vrtak A B ");
    card->SortBy(ReceiptColumn::Price);
    EXPECT_EQ(codes(), "B Vrtak A ");
    card->SortBy(ReceiptColumn::Action);
    EXPECT_EQ(codes(), "Vrtak B A ");
}

TEST_F(ReceiptCardTest, DatabaseErrorOnSavingLosesTheList) {
    ASSERT_FALSE(Add("A", "Áčko", "2", "1"));
    ASSERT_FALSE(Add("B", "Béčko", "3", "1"));
    Ids before = Counters();
    // The list is saved from its top row, so B is written before A fails.
    Db().Execute(
        "CREATE TEMP TRIGGER lot_a_fails BEFORE INSERT ON main.VECI WHEN NEW.KOD = 'A' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    SaveOutcome failed = card->SaveNew("1.3.2007");
    EXPECT_EQ(MessageOf(failed.refusal), 36);
    EXPECT_TRUE(failed.reset);
    EXPECT_TRUE(card->Entries().empty());
    CSetVeci veci(Db());
    veci.Open("SELECT * FROM VECI");
    EXPECT_TRUE(veci.IsEOF());
    Ids after = Counters();
    EXPECT_EQ(after.m_ID_VECI_FF, before.m_ID_VECI_FF);
    EXPECT_EQ(after.m_ID_NAKUP_FF, before.m_ID_NAKUP_FF);
}

}  // namespace
}  // namespace vemoly::test
