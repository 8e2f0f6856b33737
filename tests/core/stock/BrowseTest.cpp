#include <gtest/gtest.h>

#include "core/stock/Browse.h"
#include "core/stock/GoodsLookup.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

class BrowseTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        store = AddRow(*doc, TestStore{.name = "Sklad"});
    }

    std::string ShownCode(const Browse& browse) { return browse.Shown() ? browse.Shown()->code : ""; }
    int32_t ShownGoods(const Browse& browse) { return browse.Shown() ? browse.Shown()->goodsId : -1; }

    int32_t store = -1;
};

TEST_F(BrowseTest, NextAndPrevStepByGoodsNotByLot) {
    AddRow(*doc, TestLot{.store = store, .goodsId = 7, .code = "C"});
    AddRow(*doc, TestLot{.store = store, .goodsId = 5, .code = "A"});
    for (int lot = 0; lot < 3; ++lot)
        AddRow(*doc, TestLot{.store = store,
                             .goodsId = 6,
                             .receipt = lot,
                             .date = 20070101 + lot,
                             .bought = 2,
                             .remaining = 1,
                             .code = "B",
                             .total = 10.0 * (lot + 1)});
    Browse browse(Db());
    ASSERT_FALSE(browse.Open(store));
    EXPECT_EQ(ShownCode(browse), "A");
    EXPECT_FALSE(browse.CanMove(BrowseMove::Prev));
    EXPECT_TRUE(browse.CanMove(BrowseMove::Next));
    ASSERT_FALSE(browse.Move(BrowseMove::Next));
    ASSERT_EQ(ShownCode(browse), "B");
    const GoodsDisplay& b = *browse.Shown();
    ASSERT_EQ(b.lots.size(), 3u);
    EXPECT_EQ(b.lots[0].date, 20070103);  // newest purchase first
    EXPECT_DOUBLE_EQ(b.lots[0].unitPrice, 15);
    EXPECT_DOUBLE_EQ(b.totalRemaining, 3);
    EXPECT_DOUBLE_EQ(b.totalValue, 5 + 10 + 15);
    ASSERT_FALSE(browse.Move(BrowseMove::Next));
    EXPECT_EQ(ShownCode(browse), "C");
    EXPECT_FALSE(browse.CanMove(BrowseMove::Last));
    ASSERT_FALSE(browse.Move(BrowseMove::Prev));
    EXPECT_EQ(ShownCode(browse), "B");
    ASSERT_FALSE(browse.Move(BrowseMove::Prev));
    EXPECT_EQ(ShownCode(browse), "A");
}

TEST_F(BrowseTest, PagesMoveByFortyGoodsAndStopAtTheEnds) {
    AddNumberedGoods(*doc, store, 100);
    Browse browse(Db());
    ASSERT_FALSE(browse.Open(store));
    ASSERT_FALSE(browse.Move(BrowseMove::NextPage));
    EXPECT_EQ(ShownCode(browse), "G041");
    ASSERT_FALSE(browse.Move(BrowseMove::NextPage));
    ASSERT_FALSE(browse.Move(BrowseMove::NextPage));
    EXPECT_EQ(ShownCode(browse), "G100");
    EXPECT_FALSE(browse.CanMove(BrowseMove::NextPage));
    ASSERT_FALSE(browse.Position(30));
    EXPECT_EQ(ShownCode(browse), "G030");
    ASSERT_FALSE(browse.Move(BrowseMove::PrevPage));
    EXPECT_EQ(ShownCode(browse), "G001");
    ASSERT_FALSE(browse.Move(BrowseMove::Last));
    EXPECT_EQ(ShownCode(browse), "G100");
    ASSERT_FALSE(browse.Move(BrowseMove::First));
    EXPECT_EQ(ShownCode(browse), "G001");
}

TEST_F(BrowseTest, GoingToGoodsLandsWhereTheWalkWouldAndMovesOnFromThere) {
    // Czech order ("ch" after "h"), letter case ignored, several lots a goods, lots of
    // another store in between and goods ids unlike the code order.
    const char* codes[] = {"ch1", "H1", "c1", "Č1", "i1", "a1"};
    int32_t other = AddRow(*doc, TestStore{.name = "Jiný"});
    for (int32_t goods = 0; goods < 6; ++goods) {
        for (int32_t lot = 0; lot <= goods % 3; ++lot)
            AddRow(*doc, TestLot{.store = store, .goodsId = goods, .receipt = lot, .code = codes[goods]});
        AddRow(*doc, TestLot{.store = other, .goodsId = goods + 10, .code = codes[goods]});
    }
    Browse browse(Db());
    ASSERT_FALSE(browse.Open(store));
    std::vector<int32_t> walked{ShownGoods(browse)};
    while (browse.CanMove(BrowseMove::Next)) {
        ASSERT_FALSE(browse.Move(BrowseMove::Next));
        walked.push_back(ShownGoods(browse));
    }
    EXPECT_EQ(walked, (std::vector<int32_t>{5, 2, 3, 1, 0, 4}));  // a1 c1 Č1 H1 ch1 i1
    for (size_t i = 0; i < walked.size(); ++i) {
        SCOPED_TRACE("goods " + std::to_string(walked[i]));
        ASSERT_FALSE(browse.Position(walked[i]));
        EXPECT_EQ(ShownGoods(browse), walked[i]);
        EXPECT_EQ(browse.CanMove(BrowseMove::Prev), i > 0);
        if (i + 1 < walked.size()) {
            ASSERT_FALSE(browse.Move(BrowseMove::Next));
            EXPECT_EQ(ShownGoods(browse), walked[i + 1]);
        }
        if (i > 0) {
            ASSERT_FALSE(browse.Position(walked[i]));
            ASSERT_FALSE(browse.Move(BrowseMove::Prev));
            EXPECT_EQ(ShownGoods(browse), walked[i - 1]);
        }
    }
    // Goods of another store are not found, and the position stays.
    EXPECT_EQ(MessageOf(browse.Position(10)), 79);
    EXPECT_EQ(ShownGoods(browse), walked[4]);
}

// The set was opened before a receipt was cancelled and another one saved elsewhere.
TEST_F(BrowseTest, GoingToGoodsAfterLotsWereDeletedOrAdded) {
    AddRow(*doc, TestLot{.store = store,
                         .goodsId = 1,
                         .receipt = 0,
                         .date = 20070101,
                         .bought = 1,
                         .code = "A",
                         .total = 10});
    AddRow(*doc, TestLot{.store = store,
                         .goodsId = 2,
                         .receipt = 0,
                         .date = 20070101,
                         .bought = 1,
                         .code = "B",
                         .total = 10});
    AddRow(*doc, TestLot{.store = store,
                         .goodsId = 3,
                         .receipt = 0,
                         .date = 20070101,
                         .bought = 1,
                         .code = "C",
                         .total = 10});
    Browse browse(Db());
    ASSERT_FALSE(browse.Open(store));
    Db().Execute("DELETE FROM VECI WHERE ID_VECI_VECI = 1");
    AddRow(*doc, TestLot{.store = store,
                         .goodsId = 4,
                         .receipt = 0,
                         .date = 20070101,
                         .bought = 1,
                         .code = "Á",
                         .total = 10});
    for (int32_t goods : {2, 4, 3}) {
        SCOPED_TRACE(goods);
        std::optional<Refusal> refusal = browse.Position(goods);
        EXPECT_FALSE(refusal) << refusal->number;
        ASSERT_TRUE(browse.Shown());
        EXPECT_EQ(browse.Shown()->goodsId, goods);
    }
    ASSERT_FALSE(browse.Move(BrowseMove::First));
    EXPECT_EQ(ShownCode(browse), "Á");
    ASSERT_FALSE(browse.Move(BrowseMove::Next));
    EXPECT_EQ(ShownCode(browse), "B");
    EXPECT_EQ(browse.Position(1)->number, 79);
}

TEST_F(BrowseTest, EmptyStoreAndMissingRecordSet) {
    Browse browse(Db());
    ASSERT_FALSE(browse.Open(store));
    EXPECT_FALSE(browse.Shown());
    EXPECT_FALSE(browse.CanMove(BrowseMove::Next));
    EXPECT_FALSE(browse.CanMove(BrowseMove::First));
    EXPECT_EQ(MessageOf(browse.Position(3)), 79);
    browse.Close();
    EXPECT_EQ(MessageOf(browse.Move(BrowseMove::Next)), 77);
}

TEST_F(BrowseTest, ChooserSumsLotsAndHidesGoodsThatHoldNothing) {
    AddRow(*doc, TestLot{.store = store, .goodsId = 2, .remaining = 0, .code = "B"});
    AddRow(*doc, TestLot{.store = store, .goodsId = 2, .receipt = 1, .remaining = 0, .code = "B"});
    AddRow(*doc, TestLot{.store = store, .goodsId = 1, .remaining = 2, .code = "Z"});
    AddRow(*doc, TestLot{.store = store, .goodsId = 1, .receipt = 1, .remaining = 1.5, .code = "Z"});
    AddRow(*doc, TestLot{.store = store, .goodsId = 3, .remaining = 0.1 + 0.2 - 0.3, .code = "A"});
    AddRow(*doc, TestLot{.store = AddRow(*doc, TestStore{.name = "Jiný"}),
                         .goodsId = 4,
                         .receipt = 0,
                         .date = 20070101,
                         .bought = 1,
                         .code = "C",
                         .total = 10});
    std::vector<GoodsChoice> stocked = ListGoods(Db(), store, true);
    ASSERT_EQ(stocked.size(), 1u);
    EXPECT_EQ(stocked[0].code, "Z");
    EXPECT_DOUBLE_EQ(stocked[0].remaining, 3.5);
    std::vector<GoodsChoice> all = ListGoods(Db(), store, false);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].goodsId, 1);  // ascending goods id
    EXPECT_EQ(all[1].code, "B");
    EXPECT_EQ(all[2].code, "A");
}

// Lots of one goods item written with other codes or names: the chooser shows the greatest
// code (Czech order, any case), of equal codes the lot written last, and sums the pieces in
// that order, so that the total is the same to the last bit whichever way the lots are read.
TEST_F(BrowseTest, ChooserShowsTheGreatestCodeOfTheLastLotAndSumsInItsOrder) {
    AddRow(*doc,
           TestLot{.store = store, .goodsId = 5, .remaining = 0.1, .code = "kolo", .name = "Staré kolo"});
    AddRow(*doc, TestLot{.store = store,
                         .goodsId = 5,
                         .receipt = 1,
                         .remaining = 0.2,
                         .code = "KOLEČKO",
                         .name = "Kolečko"});
    AddRow(*doc, TestLot{.store = store,
                         .goodsId = 5,
                         .receipt = 2,
                         .remaining = 0.01,
                         .code = "KOLO",
                         .name = "Nové kolo"});
    AddRow(*doc, TestLot{.store = store, .goodsId = 6, .remaining = 1, .code = "ČEP", .name = "Čep"});
    std::vector<GoodsChoice> goods = ListGoods(Db(), store, true);
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[0].goodsId, 5);
    EXPECT_EQ(goods[0].code, "KOLO");
    EXPECT_EQ(goods[0].name, "Nové kolo");
    EXPECT_EQ(goods[0].remaining, (0.01 + 0.1) + 0.2);
    EXPECT_EQ(goods[1].code, "ČEP");
}

TEST_F(BrowseTest, GoodsCodeLookup) {
    AddRow(*doc, TestLot{.store = store, .goodsId = 9, .code = "Šroub"});
    EXPECT_EQ(FindGoodsByCode(Db(), store, " šroub ").goodsId, 9);
    EXPECT_EQ(FindGoodsByCode(Db(), store, "mat*ka").refusal->number, 98);
    EXPECT_EQ(FindGoodsByCode(Db(), store, "matka").refusal->number, 79);
    EXPECT_FALSE(ReadGoods(Db(), store, 10));
}

}  // namespace
}  // namespace vemoly::test
