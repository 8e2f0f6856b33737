// What the slips, the lists and the stock cards print, read from a real database.
#include <gtest/gtest.h>

#include "common/TestRows.h"
#include "core/printing/Printouts.h"
#include "core/printing/StockCards.h"
#include "stock/MovementFixture.h"

namespace vemoly::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

class PrintoutsTest : public MovementTest {
protected:
    // Sets the pieces still out of an issue line, as a return leaves it.
    void SetStillOut(int32_t issue, const LotKey& lot, double count) {
        CSetVydej& line = Line(issue, lot);
        line.Edit();
        line.m_POCET = count;
        line.Update();
    }
};

TEST_F(PrintoutsTest, ReceiptSlipListsTheLotsByCodeWithNumberOneHigherAndTheTotal) {
    LotKey saw =
        AddRow(*doc, TestLot{.bought = 4, .code = "PILA", .name = "Pila", .total = 300, .document = "FA 7"});
    AddRow(*doc, TestLot{.receipt = saw.receipt,
                         .bought = 2.5,
                         .code = "KLADIVO",
                         .name = "Kladivo",
                         .total = 125,
                         .document = "FA 7"});
    TablePrintout slip;
    ASSERT_FALSE(ReadReceiptSlip(Db(), doc->Active(), saw.receipt, slip));
    EXPECT_EQ(slip.title, "Příjem zboží do vemolu: Hlavní sklad");
    using Header = std::vector<HeaderLine>;
    EXPECT_EQ(slip.header, (Header{{"Č. příjemky", ":  " + std::to_string(saw.receipt + 1)},
                                   {"Datum", ":  10. 3.2007"},
                                   {"Doklad", ":  FA 7"},
                                   {"Podpis", ": ", true}}));
    EXPECT_EQ(slip.rows, (Rows{{"KLADIVO", "Kladivo", "50.00", "2.50", "125.00", ""},
                               {"PILA", "Pila", "75.00", "4.00", "300.00", ""}}));
    EXPECT_EQ(slip.total, "Celkem položek: 2,  kusů: 6.50,  cena: 425.00 Kč");
    EXPECT_EQ(slip.columns.size(), 6u);
    EXPECT_TRUE(slip.columns[2].rightAligned);
    EXPECT_FALSE(slip.columns[5].rightAligned);
}

TEST_F(PrintoutsTest, IssueSlipPrintsThePiecesStillOutAndTheClient) {
    LotKey lot = AddRow(*doc, TestLot{.bought = 10, .total = 1000, .document = "FA-1"});
    int32_t issue = AddIssueLine(lot, client, 20070312, 4);
    SetStillOut(issue, lot, 3);
    TablePrintout slip;
    ASSERT_FALSE(ReadIssueSlip(Db(), doc->Active(), issue, slip));
    EXPECT_EQ(slip.title, "Výdej zboží ze vemolu: Hlavní sklad");
    EXPECT_EQ(slip.header[0].value, ":  " + std::to_string(issue + 1));
    EXPECT_EQ(slip.header[1].value, ":  12. 3.2007");
    EXPECT_EQ(slip.header[2], (HeaderLine{"Klient", ":  NOVAK (Jan Novák)"}));
    EXPECT_EQ(slip.rows, (Rows{{"KLADIVO", "Kladivo", "100.00", "3.00", "300.00", ""}}));
    EXPECT_EQ(slip.total, "Celkem položek: 1,  kusů: 3.00,  cena: 300.00 Kč");
}

TEST_F(PrintoutsTest, MissingSlipsAreIntegrityErrors) {
    LotKey lot = AddRow(*doc, TestLot{.document = "FA-1"});
    int32_t issue = AddIssueLine(lot, 9999, 20070312, 1);  // a client that does not exist
    TablePrintout slip;
    EXPECT_EQ(ReadReceiptSlip(Db(), doc->Active(), lot.receipt + 1, slip)->number, 107);
    EXPECT_EQ(ReadIssueSlip(Db(), doc->Active(), issue + 1, slip)->number, 104);
    EXPECT_EQ(ReadIssueSlip(Db(), doc->Active(), issue, slip)->number, 104);
}

TEST_F(PrintoutsTest, FilledCardRunsTheCountDownAndSkipsReturnedLines) {
    LotKey lot = AddRow(*doc, TestLot{.bought = 10, .total = 250, .document = "FA-9"});
    int32_t other = AddRow(*doc, TestClient{.code = "DVORAK"});
    int32_t partly = AddIssueLine(lot, other, 20070315, 3);
    int32_t returned = AddIssueLine(lot, client, 20070313, 2);
    int32_t almost = AddIssueLine(lot, client, 20070314, 1);
    AddIssueLine(lot, client, 20070311, 1.5);
    SetStillOut(partly, lot, 2);
    SetStillOut(returned, lot, 0);
    SetStillOut(almost, lot, 0.01);
    LotKey quiet =
        AddRow(*doc, TestLot{.bought = 1, .code = "PILA", .name = "Pila", .total = 80, .document = "FA-1"});

    std::vector<StockCard> cards;
    ASSERT_FALSE(ReadStockCards(Db(), store, {lot, quiet}, CardKind::Filled, cards));
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].values, (std::vector<std::string>{"KLADIVO", "Kladivo", "", "10. 3.2007", "10.00",
                                                         "250.00 Kč", "25.00 Kč", "FA-9"}));
    EXPECT_EQ(cards[0].lines, (Rows{{"11. 3.2007", "1.50", "37.50", "8.50", "NOVAK (Jan Novák)", ""},
                                    {"15. 3.2007", "2.00", "50.00", "6.50", "DVORAK (Jan Novák)", ""}}));
    EXPECT_TRUE(cards[1].lines.empty());

    ASSERT_FALSE(ReadStockCards(Db(), store, {lot}, CardKind::Headers, cards));
    EXPECT_TRUE(cards[0].lines.empty());
    EXPECT_EQ(
        ReadStockCards(Db(), store, {{store, lot.goodsId, lot.receipt + 5}}, CardKind::Filled, cards)->number,
        125);
    EXPECT_TRUE(cards.empty());
}

TEST_F(PrintoutsTest, CardChooserListsTheRangeNewestFirst) {
    AddRow(*doc, TestLot{.date = 20070301, .code = "A", .document = "FA-1"});
    LotKey later = AddRow(*doc, TestLot{.date = 20070320, .code = "B", .document = "FA-1"});
    AddRow(*doc, TestLot{.date = 20070410, .code = "C", .document = "FA-1"});
    CardChooserFill fill = FillCardChooser(Db(), store, " 5.3.2007", "31.3.2007");
    ASSERT_FALSE(fill.refusal);
    ASSERT_EQ(fill.rows.size(), 1u);
    EXPECT_EQ(fill.rows[0].lot.receipt, later.receipt);
    EXPECT_EQ(FillCardChooser(Db(), store, "", "").rows.front().code, "C");

    struct Case {
        const char *from, *to;
        int message, field;
    };
    for (Case c : {Case{"32.1.2007", "", 121, kCardFieldFrom}, Case{"", "x", 121, kCardFieldTo},
                   Case{"1.1.2008", "", 122, 0}}) {
        fill = FillCardChooser(Db(), store, c.from, c.to);
        ASSERT_TRUE(fill.refusal) << c.from << c.to;
        EXPECT_EQ(fill.refusal->number, c.message);
        EXPECT_EQ(fill.refusal->field, c.field);
    }
    EXPECT_EQ(CheckCardChoice(0)->number, 124);
    EXPECT_FALSE(CheckCardChoice(1));
}

TEST_F(PrintoutsTest, LotsChosenByReceiptAndCode) {
    LotKey lot = AddRow(*doc, TestLot{.code = "PILA", .document = "FA-1"});
    EXPECT_EQ(FindReceiptLot(Db(), store, lot.receipt, "PILA")->goodsId, lot.goodsId);
    EXPECT_FALSE(FindReceiptLot(Db(), store, lot.receipt, "KLADIVO"));
    EXPECT_FALSE(FindReceiptLot(Db(), store, lot.receipt + 1, "PILA"));
}

}  // namespace
}  // namespace vemoly::test
