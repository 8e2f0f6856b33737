#include "core/stock/Cancelling.h"

#include "MovementFixture.h"
#include "core/stock/MovementTexts.h"
#include "core/stock/ReturnCard.h"

namespace vemoly::test {
namespace {

class CancellingTest : public MovementTest {
protected:
    int LineCount(int32_t issue) {
        int count = 0;
        Db().Query("SELECT COUNT(*) FROM VYDEJ WHERE ID_VYDEJ_VYDEJ = ?", {issue},
                   [&](const Statement& row) { count = row.ColumnInt(0); });
        return count;
    }
    int LotCount(int32_t receipt) {
        int count = 0;
        Db().Query("SELECT COUNT(*) FROM VECI WHERE ID_VECI_NAKUP = ?", {receipt},
                   [&](const Statement& row) { count = row.ColumnInt(0); });
        return count;
    }
    void ReturnPieces(int32_t issue, const LotKey& lot, double count) {
        ReturnCard card(*doc);
        ASSERT_EQ(card.Search({}, ui), std::nullopt);
        for (size_t i = 0; i < card.Issued().size(); ++i) {
            if (card.Issued()[i].issue != issue || card.Issued()[i].goodsId != lot.goodsId) continue;
            ASSERT_EQ(card.CheckAdd(i, "20.3.2007"), std::nullopt);
            card.Add(i, count);
            ASSERT_EQ(card.CarryOut(), std::nullopt);
            return;
        }
        FAIL() << "issue not offered";
    }
};

TEST_F(CancellingTest, CancelledIssueGivesBackThePiecesStillOut) {
    LotKey lot = AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    LotKey saw = AddRow(*doc, TestLot{.bought = 2, .code = "PILA", .total = 20});
    int32_t issue = AddIssueLine(lot, client, 20070312, 4);
    AddIssueLine(saw, client, 20070312, 2, issue);
    ReturnPieces(issue, lot, 3);
    ASSERT_DOUBLE_EQ(Lot(lot).m_ZUSTATEK, 4);

    ui.answers.push_back(MsgResult::Yes);
    CancelOutcome done = CancelIssue(*doc, ui, issue);
    EXPECT_EQ(done.refusal, std::nullopt);
    EXPECT_TRUE(done.closeForm);
    EXPECT_EQ(ui.shown.back().text, texts::kCancelIssueQuestion);
    EXPECT_EQ(ui.shown.back().buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_DOUBLE_EQ(Lot(lot).m_ZUSTATEK, 5);
    EXPECT_DOUBLE_EQ(Lot(saw).m_ZUSTATEK, 2);
    EXPECT_EQ(LineCount(issue), 0);
}

TEST_F(CancellingTest, WholeCancellingRefusals) {
    LotKey lot = AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    int32_t issue = AddIssueLine(lot, client, 20070312, 4);

    CancelOutcome none = CancelIssue(*doc, ui, std::nullopt);
    EXPECT_EQ(none.refusal->number, 113);
    EXPECT_FALSE(none.closeForm);
    EXPECT_EQ(CancelReceipt(*doc, ui, std::nullopt).refusal->number, 116);

    CancelOutcome declined = CancelIssue(*doc, ui, issue);  // the question answered No
    EXPECT_EQ(declined.refusal, std::nullopt);
    EXPECT_FALSE(declined.closeForm);
    EXPECT_EQ(LineCount(issue), 1);

    ui.answers.push_back(MsgResult::Yes);
    CancelOutcome missing = CancelIssue(*doc, ui, issue + 50);
    EXPECT_EQ(missing.refusal->number, 115);
    EXPECT_TRUE(missing.closeForm);

    ui.answers.push_back(MsgResult::Yes);
    EXPECT_EQ(CancelReceipt(*doc, ui, lot.receipt + 50).refusal->number, 118);
}

TEST_F(CancellingTest, ReceiptStaysWhileAnythingOfItWasEverIssued) {
    LotKey lot = AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    LotKey saw = AddRow(*doc, TestLot{.receipt = lot.receipt, .code = "PILA"});
    int32_t issue = AddIssueLine(lot, client, 20070312, 4);
    ReturnPieces(issue, lot, 4);  // everything back, the line stays

    ui.answers.push_back(MsgResult::Yes);
    CancelOutcome blocked = CancelReceipt(*doc, ui, lot.receipt);
    EXPECT_EQ(blocked.refusal->number, 117);
    EXPECT_FALSE(blocked.closeForm);
    EXPECT_EQ(MessageOf(CancelReceiptLot(*doc, lot.receipt, lot.goodsId)), 117);
    EXPECT_EQ(LotCount(lot.receipt), 2);

    // The lot nobody took from can go alone.
    EXPECT_EQ(CancelReceiptLot(*doc, saw.receipt, saw.goodsId), std::nullopt);
    EXPECT_EQ(LotCount(lot.receipt), 1);
    EXPECT_EQ(MessageOf(CancelReceiptLot(*doc, saw.receipt, saw.goodsId)), 118);

    ui.answers.push_back(MsgResult::Yes);
    ASSERT_EQ(CancelIssue(*doc, ui, issue).refusal, std::nullopt);
    ui.answers.push_back(MsgResult::Yes);
    CancelOutcome done = CancelReceipt(*doc, ui, lot.receipt);
    EXPECT_EQ(done.refusal, std::nullopt);
    EXPECT_TRUE(done.closeForm);
    EXPECT_EQ(ui.shown.back().text, texts::kCancelReceiptQuestion);
    EXPECT_EQ(ui.shown.back().buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_EQ(LotCount(lot.receipt), 0);
}

TEST_F(CancellingTest, OneIssueLineAlone) {
    LotKey lot = AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    LotKey saw = AddRow(*doc, TestLot{.bought = 2, .code = "PILA", .total = 20});
    int32_t issue = AddIssueLine(lot, client, 20070312, 4);
    AddIssueLine(saw, client, 20070312, 1, issue);

    EXPECT_EQ(CancelIssueLine(*doc, issue, saw.goodsId, saw.receipt), std::nullopt);
    EXPECT_DOUBLE_EQ(Lot(saw).m_ZUSTATEK, 2);
    EXPECT_DOUBLE_EQ(Lot(lot).m_ZUSTATEK, 1);
    EXPECT_EQ(LineCount(issue), 1);
    EXPECT_EQ(MessageOf(CancelIssueLine(*doc, issue, saw.goodsId, saw.receipt)), 115);
}

}  // namespace
}  // namespace vemoly::test
