#include <gtest/gtest.h>

#include "core/stock/Browse.h"
#include "core/stock/GoodsLookup.h"
#include "stock/LookupRows.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

class BrowseTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        store = AddStoreRow("Sklad");
    }

    std::string ShownCode(const Browse& browse) { return browse.Shown() ? browse.Shown()->code : ""; }

    int32_t store = -1;
};

TEST_F(BrowseTest, NextAndPrevStepByGoodsNotByLot) {
    AddLot(Db(), store, 7, "C");
    AddLot(Db(), store, 5, "A");
    for (int lot = 0; lot < 3; ++lot)
        AddLot(Db(), store, 6, "B", lot, 20070101 + lot, 2, 10.0 * (lot + 1), 1);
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
    AddNumberedGoods(Db(), store, 100);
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
    int32_t other = AddStoreRow("Jiný");
    for (int32_t goods = 0; goods < 6; ++goods) {
        for (int32_t lot = 0; lot <= goods % 3; ++lot) AddLot(Db(), store, goods, codes[goods], lot);
        AddLot(Db(), other, goods + 10, codes[goods]);
    }
    Browse browse(Db());
    ASSERT_FALSE(browse.Open(store));
    std::vector<int32_t> walked{browse.Shown()->goodsId};
    while (browse.CanMove(BrowseMove::Next)) {
        ASSERT_FALSE(browse.Move(BrowseMove::Next));
        walked.push_back(browse.Shown()->goodsId);
    }
    EXPECT_EQ(walked, (std::vector<int32_t>{5, 2, 3, 1, 0, 4}));  // a1 c1 Č1 H1 ch1 i1
    for (size_t i = 0; i < walked.size(); ++i) {
        SCOPED_TRACE(codes[walked[i]]);
        ASSERT_FALSE(browse.Position(walked[i]));
        EXPECT_EQ(browse.Shown()->goodsId, walked[i]);
        EXPECT_EQ(browse.CanMove(BrowseMove::Prev), i > 0);
        if (i + 1 < walked.size()) {
            ASSERT_FALSE(browse.Move(BrowseMove::Next));
            EXPECT_EQ(browse.Shown()->goodsId, walked[i + 1]);
        }
        if (i > 0) {
            ASSERT_FALSE(browse.Position(walked[i]));
            ASSERT_FALSE(browse.Move(BrowseMove::Prev));
            EXPECT_EQ(browse.Shown()->goodsId, walked[i - 1]);
        }
    }
    // Goods of another store are not found, and the position stays.
    EXPECT_EQ(browse.Position(10)->number, 79);
    EXPECT_EQ(browse.Shown()->goodsId, walked[4]);
}

// The set was opened before a receipt was cancelled and another one saved elsewhere.
TEST_F(BrowseTest, GoingToGoodsAfterLotsWereDeletedOrAdded) {
    AddLot(Db(), store, 1, "A");
    AddLot(Db(), store, 2, "B");
    AddLot(Db(), store, 3, "C");
    Browse browse(Db());
    ASSERT_FALSE(browse.Open(store));
    Db().Execute("DELETE FROM VECI WHERE ID_VECI_VECI = 1");
    AddLot(Db(), store, 4, "Á");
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
    EXPECT_EQ(browse.Position(3)->number, 79);
    browse.Close();
    EXPECT_EQ(browse.Move(BrowseMove::Next)->number, 77);
}

TEST_F(BrowseTest, ChooserSumsLotsAndHidesGoodsThatHoldNothing) {
    AddLot(Db(), store, 2, "B", 0, 20070101, 5, 10, 0);
    AddLot(Db(), store, 2, "B", 1, 20070101, 5, 10, 0);
    AddLot(Db(), store, 1, "Z", 0, 20070101, 5, 10, 2);
    AddLot(Db(), store, 1, "Z", 1, 20070101, 5, 10, 1.5);
    AddLot(Db(), store, 3, "A", 0, 20070101, 1, 1, 0.1 + 0.2 - 0.3);
    AddLot(Db(), AddStoreRow("Jiný"), 4, "C", 0);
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

TEST_F(BrowseTest, GoodsCodeLookup) {
    AddLot(Db(), store, 9, "Šroub");
    EXPECT_EQ(FindGoodsByCode(Db(), store, " šroub ").goodsId, 9);
    EXPECT_EQ(FindGoodsByCode(Db(), store, "mat*ka").refusal->number, 98);
    EXPECT_EQ(FindGoodsByCode(Db(), store, "matka").refusal->number, 79);
    EXPECT_FALSE(ReadGoods(Db(), store, 10));
}

}  // namespace
}  // namespace vemoly::test
