#include "core/stock/CorrectionsCard.h"

#include "MovementFixture.h"
#include "core/stock/MovementTexts.h"

namespace vemoly::test {
namespace {

class CorrectionsCardTest : public MovementTest {
protected:
    // Loads the goods, edits the one lot of `lot` through the purchase-change form.
    std::optional<Refusal> Change(CorrectionsCard& card, const LotKey& lot, const PurchaseFields& edits) {
        for (size_t i = 0; i < card.Lots().size(); ++i) {
            if (card.Lots()[i].receipt == lot.receipt) return card.ChangePurchase(i, edits, ui);
        }
        ADD_FAILURE() << "lot not loaded";
        return std::nullopt;
    }
    PurchaseFields Fields(CorrectionsCard& card, const LotKey& lot) {
        for (size_t i = 0; i < card.Lots().size(); ++i) {
            if (card.Lots()[i].receipt == lot.receipt) return card.FormFields(i);
        }
        return {};
    }
};

TEST_F(CorrectionsCardTest, LoadShowsEveryLotOfTheGoods) {
    LotKey first = AddRow(*doc, TestLot{.date = 20070310, .bought = 5, .total = 500, .document = "FA-1"});
    AddRow(*doc,
           TestLot{.goodsId = first.goodsId, .date = 20070401, .bought = 2, .total = 50, .document = "FA-2"});
    CorrectionsCard card(*doc);
    ASSERT_EQ(card.Load(" kladivo "), std::nullopt);
    EXPECT_TRUE(card.Loaded());
    EXPECT_EQ(card.LoadedCode(), "KLADIVO");
    EXPECT_EQ(card.LoadedName(), "Kladivo");
    ASSERT_EQ(card.Lots().size(), 2u);
    EXPECT_EQ(card.LotColumns(card.Lots()[0]),
              (std::vector<std::string>{" 1. 4.2007", "FA-2", "2.00", "25.00", ""}));
    EXPECT_EQ(card.LotColumns(card.Lots()[1]),
              (std::vector<std::string>{"10. 3.2007", "FA-1", "5.00", "100.00", ""}));

    struct LoadCase {
        const char* code;
        int message;
    };
    for (const LoadCase& c :
         {LoadCase{"", 67}, LoadCase{"  ", 67}, LoadCase{"KL*", 98}, LoadCase{"PILA", 53}}) {
        std::optional<Refusal> refusal = card.Load(c.code);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->number, c.message);
        EXPECT_EQ(refusal->field, kOldCode);
        EXPECT_FALSE(card.Loaded());
    }
}

TEST_F(CorrectionsCardTest, CountPriceAndNoteTouchOnlyTheLot) {
    struct EditCase {
        const char* name;
        PurchaseFields edits;  // empty texts keep the loaded ones
        double bought, total, remaining;
        std::string note;
    };
    const EditCase cases[] = {
        {"raise 5 to 8", {.count = "8"}, 8, 800, 7, ""},
        {"price only", {.price = "120,5"}, 5, 602.5, 4, ""},
        {"count and price", {.count = "6", .price = "10"}, 6, 60, 5, ""},
        {"note only", {.note = " nová "}, 5, 500, 4, "nová"},
        {"price with five decimals", {.price = "1.23456"}, 5, 6.1728, 4, ""},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        LotKey lot = AddRow(*doc, TestLot{.bought = 5, .code = c.name, .total = 500, .document = "FA-1"});
        LotKey other = AddRow(*doc, TestLot{.receipt = lot.receipt,
                                            .bought = 5,
                                            .code = std::string(c.name) + "2",
                                            .total = 500,
                                            .document = "FA-1"});
        AddIssueLine(lot, client, 20070312, 1);
        CorrectionsCard card(*doc);
        ASSERT_EQ(card.Load(c.name), std::nullopt);
        PurchaseFields fields = Fields(card, lot);
        if (!c.edits.count.empty()) fields.count = c.edits.count;
        if (!c.edits.price.empty()) fields.price = c.edits.price;
        if (!c.edits.note.empty()) fields.note = c.edits.note;
        ASSERT_EQ(Change(card, lot, fields), std::nullopt);
        EXPECT_TRUE(card.HasUnsavedChanges(c.name, "Kladivo"));
        ASSERT_EQ(card.Write(c.name, "Kladivo", ui), std::nullopt);
        EXPECT_TRUE(ui.shown.empty());
        CSetVeci& written = Lot(lot);
        EXPECT_DOUBLE_EQ(written.m_KOUPENO_KUSU, c.bought);
        EXPECT_DOUBLE_EQ(written.m_CENA_CELKEM, c.total);
        EXPECT_DOUBLE_EQ(written.m_ZUSTATEK, c.remaining);
        EXPECT_EQ(written.m_POZNAMKA, c.note);
        EXPECT_EQ(written.m_DOKLAD, "FA-1");
        EXPECT_DOUBLE_EQ(Lot(other).m_CENA_CELKEM, 500);
    }
}

TEST_F(CorrectionsCardTest, LoweringIsCheckedAgainstTheHistoryOfTheLot) {
    struct LowerCase {
        const char* name;
        int32_t issueDay;
        const char* count;
        int message;             // 0: accepted, -1: the later-issue text
        std::string failingDay;  // in the later-issue text
    };
    const LowerCase cases[] = {
        {"5 to 3 against day 12", 20070312, "3", -1, "12. 3.2007"},
        {"5 to 4 against day 12", 20070312, "4", 0, ""},
        {"5 to 3 against the purchase day", 20070310, "3", 71, ""},
    };
    for (const LowerCase& c : cases) {
        SCOPED_TRACE(c.name);
        LotKey lot = AddRow(*doc, TestLot{.date = 20070310, .bought = 5, .code = c.name, .total = 500});
        AddIssueLine(lot, client, c.issueDay, 4);
        CorrectionsCard card(*doc);
        ASSERT_EQ(card.Load(c.name), std::nullopt);
        PurchaseFields fields = card.FormFields(0);
        fields.count = c.count;
        std::optional<Refusal> refusal = card.ChangePurchase(0, fields, ui);
        if (c.message == 0) {
            EXPECT_EQ(refusal, std::nullopt);
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->field, kLotCount);
        if (c.message > 0) {
            EXPECT_EQ(refusal->number, c.message);
        } else {
            EXPECT_EQ(refusal->number, 0);
            EXPECT_NE(refusal->text.find("protože dne " + c.failingDay + " již byl"), std::string::npos)
                << refusal->text;
        }
        EXPECT_FALSE(card.Lots()[0].AnyChange());
    }
}

TEST_F(CorrectionsCardTest, LoweringsOfOneLotAreCheckedTogether) {
    // 3 of the 5 pieces left on day 12: the lot may lose 2, in one step or in two, not 3.
    LotKey lot = AddRow(*doc, TestLot{.date = 20070310, .bought = 5, .total = 500});
    AddIssueLine(lot, client, 20070312, 3);
    CorrectionsCard card(*doc);
    ASSERT_EQ(card.Load("KLADIVO"), std::nullopt);
    for (const char* count : {"4", "3"}) {
        PurchaseFields fields = card.FormFields(0);
        fields.count = count;
        ASSERT_EQ(card.ChangePurchase(0, fields, ui), std::nullopt) << count;
    }
    PurchaseFields fields = card.FormFields(0);
    fields.count = "2";
    std::optional<Refusal> refusal = card.ChangePurchase(0, fields, ui);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->text.find("protože dne 12. 3.2007 již byl"), std::string::npos);
    EXPECT_DOUBLE_EQ(card.Lots()[0].bought, 3);
    // Raised in memory first, a lowering below the stored count is still checked.
    fields.count = "9";
    ASSERT_EQ(card.ChangePurchase(0, fields, ui), std::nullopt);
    fields = card.FormFields(0);
    fields.count = "2";
    EXPECT_TRUE(card.ChangePurchase(0, fields, ui));
}

TEST_F(CorrectionsCardTest, UntouchedFormKeepsExactValues) {
    // 10.70 Kč for 3 pieces shows as 3.57 a piece; confirming it must not make the total
    // 10.71, nor 10.70 divided by 3 and multiplied back, which differs in the last bit.
    LotKey lot = AddRow(*doc, TestLot{.bought = 3, .total = 10.7});
    CorrectionsCard card(*doc);
    ASSERT_EQ(card.Load("KLADIVO"), std::nullopt);
    EXPECT_EQ(card.FormFields(0).price, "3.57");
    ASSERT_EQ(card.ChangePurchase(0, card.FormFields(0), ui), std::nullopt);
    EXPECT_FALSE(card.Lots()[0].AnyChange());
    EXPECT_EQ(card.Lots()[0].total, 10.7);
    EXPECT_FALSE(card.HasUnsavedChanges("KLADIVO", "Kladivo"));
    PurchaseFields more = card.FormFields(0);
    more.count = "6";
    ASSERT_EQ(card.ChangePurchase(0, more, ui), std::nullopt);
    EXPECT_DOUBLE_EQ(card.Lots()[0].total, 21.4);
    (void)lot;
}

TEST_F(CorrectionsCardTest, FormRefusals) {
    AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    CorrectionsCard card(*doc);
    ASSERT_EQ(card.Load("KLADIVO"), std::nullopt);
    struct FormCase {
        PurchaseFields fields;
        int message, field;
    };
    const FormCase cases[] = {
        {{.count = "5", .price = "abc"}, 69, kLotPrice},   {{.count = "5", .price = ""}, 69, kLotPrice},
        {{.count = "5.001", .price = "1"}, 70, kLotCount}, {{.count = "0", .price = "1"}, 70, kLotCount},
        {{.count = "x", .price = "1"}, 70, kLotCount},
    };
    for (const FormCase& c : cases) {
        PurchaseFields fields = card.FormFields(0);
        fields.count = c.fields.count;
        fields.price = c.fields.price;
        std::optional<Refusal> refusal = card.ChangePurchase(0, fields, ui);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->number, c.message);
        EXPECT_EQ(refusal->field, c.field);
    }
    PurchaseFields fields = card.FormFields(0);
    fields.price = "1.23456";  // any number of decimals
    EXPECT_EQ(card.ChangePurchase(0, fields, ui), std::nullopt);
}

TEST_F(CorrectionsCardTest, NewDocumentReachesEveryLotOfTheReceipt) {
    LotKey hammer = AddRow(*doc, TestLot{.code = "KLADIVO", .document = "FA-1"});
    LotKey saw = AddRow(*doc, TestLot{.receipt = hammer.receipt, .code = "PILA", .document = "FA-1"});
    LotKey drill = AddRow(*doc, TestLot{.receipt = hammer.receipt, .code = "VRTACKA", .document = "FA-1"});
    LotKey elsewhere = AddRow(*doc, TestLot{.goodsId = saw.goodsId, .code = "PILA", .document = "FA-9"});
    CorrectionsCard card(*doc);
    ASSERT_EQ(card.Load("PILA"), std::nullopt);
    PurchaseFields fields = Fields(card, saw);
    fields.document = "FA-1/opr";

    std::optional<Refusal> declined = Change(card, saw, fields);  // the question answered No
    ASSERT_TRUE(declined);
    EXPECT_EQ(declined->field, kLotDocument);
    EXPECT_EQ(ui.shown.back().text, texts::kDocumentChangeQuestion);

    ui.answers.push_back(MsgResult::Yes);
    ASSERT_EQ(Change(card, saw, fields), std::nullopt);
    ASSERT_EQ(card.Write("PILA", "Kladivo", ui), std::nullopt);
    for (const LotKey& lot : {hammer, saw, drill}) EXPECT_EQ(Lot(lot).m_DOKLAD, "FA-1/opr");
    EXPECT_EQ(Lot(elsewhere).m_DOKLAD, "FA-9");
}

TEST_F(CorrectionsCardTest, CodeAndNameReachEveryLotOfTheGoods) {
    LotKey first = AddRow(*doc, TestLot{.code = "KLADIVO"});
    LotKey second = AddRow(*doc, TestLot{.goodsId = first.goodsId, .code = "KLADIVO"});
    LotKey saw = AddRow(*doc, TestLot{.code = "PILA", .name = "Pila"});
    int32_t otherStore = AddRow(*doc, TestStore{.name = "Dílna"});
    Db().Execute(
        "INSERT INTO VECI (NAZEV, DATUM, KOUPENO_KUSU, CENA_CELKEM, DOKLAD, POZNAMKA, KOD, ZUSTATEK, "
        "ID_VECI_VECI, ID_VECI_NAKUP, ID_VECI_VEMOL) VALUES ('Šroub', 20070101, 1, 1, '', '', 'SROUB', 1, "
        "900, 900, ?)",
        {otherStore});

    CorrectionsCard card(*doc);
    ASSERT_EQ(card.Load("KLADIVO"), std::nullopt);
    std::optional<Refusal> taken = card.Write("pila", "Kladivo", ui);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->number, 74);
    EXPECT_EQ(taken->field, kNewCode);
    EXPECT_EQ(MessageOf(card.Write(" ", "Kladivo", ui)), 72);
    EXPECT_EQ(MessageOf(card.Write("K", "", ui)), 73);
    EXPECT_EQ(MessageOf(card.Write("K%", "Kladivo", ui)), 98);

    // The name question answered No writes nothing.
    EXPECT_TRUE(card.Write("KLADIVO", "Palice", ui));
    EXPECT_EQ(ui.shown.back().text, texts::kNameChangeQuestion);
    EXPECT_EQ(Lot(first).m_NAZEV, "Kladivo");

    ui.answers.push_back(MsgResult::Yes);
    ASSERT_EQ(card.Write("SROUB", "Palice", ui), std::nullopt);  // used only in another store
    for (const LotKey& lot : {first, second}) {
        EXPECT_EQ(Lot(lot).m_KOD, "SROUB");
        EXPECT_EQ(Lot(lot).m_NAZEV, "Palice");
    }
    EXPECT_EQ(Lot(saw).m_NAZEV, "Pila");
    EXPECT_FALSE(card.Loaded());

    // A new name with the code kept.
    ASSERT_EQ(card.Load("SROUB"), std::nullopt);
    ui.answers.push_back(MsgResult::Yes);
    ASSERT_EQ(card.Write("SROUB", "Velká palice", ui), std::nullopt);
    for (const LotKey& lot : {first, second}) EXPECT_EQ(Lot(lot).m_NAZEV, "Velká palice");
}

TEST_F(CorrectionsCardTest, UnsavedChangesAreNoticed) {
    AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    CorrectionsCard card(*doc);
    EXPECT_FALSE(card.HasUnsavedChanges("", ""));
    ASSERT_EQ(card.Load("KLADIVO"), std::nullopt);
    EXPECT_FALSE(card.HasUnsavedChanges("KLADIVO", "Kladivo"));
    EXPECT_TRUE(card.HasUnsavedChanges("KLADIVO2", "Kladivo"));
    EXPECT_TRUE(card.HasUnsavedChanges("KLADIVO", "Kladivo!"));
}

}  // namespace
}  // namespace vemoly::test
