#include "core/stock/StockChart.h"

#include "core/stock/LookupTexts.h"
#include "core/store/DateValue.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

using Marks = std::vector<StockChartMark>;

// Goods 7 in two lots: 5 pieces on 10 March 2007 and 3 on 14 March; 4 issued on 12 March
// of which 3 came back on 15 March, 2 of the second lot issued on the day it came.
class StockChartTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        store = AddRow(*doc, TestStore{.name = "Dílna"});
        doc->SetActiveStore(store, "Dílna");
        LotKey first = AddRow(*doc, TestLot{.goodsId = 7, .receipt = 1, .date = 20070310, .bought = 5});
        LotKey second = AddRow(*doc, TestLot{.goodsId = 7, .receipt = 2, .date = 20070314, .bought = 3});
        AddRow(*doc, TestLot{.goodsId = 8, .receipt = 1, .date = 20070311, .code = "PILA"});
        int32_t client = AddRow(*doc, TestClient{});
        AddRow(*doc, TestIssueLine{.lot = first,
                                   .client = client,
                                   .date = 20070312,
                                   .out = 1,
                                   .issued = 4,
                                   .lastReturn = 20070315});
        AddRow(*doc, TestIssueLine{.lot = second, .client = client, .date = 20070314, .issued = 2});
    }
    std::optional<Refusal> Read(const std::string& from, const std::string& to, int32_t goodsId = 7) {
        return ReadStockChart(Db(), store, goodsId, {from, to}, chart);
    }
    int32_t store = 0;
    StockChart chart;
};

TEST_F(StockChartTest, OneValuePerDayWithTheMovementsMarked) {
    ASSERT_FALSE(Read("9.3.2007", "16.3.2007"));
    EXPECT_EQ(chart.code, "KLADIVO");
    EXPECT_EQ(chart.name, "Kladivo");
    EXPECT_EQ(chart.stock, (std::vector<double>{0, 5, 5, 1, 1, 2, 5, 5}));
    EXPECT_EQ(chart.receipts, (Marks{{20070310, 5, 5}, {20070314, 3, 2}}));
    EXPECT_EQ(chart.issues, (Marks{{20070312, 4, 1}, {20070314, 2, 2}}));
    EXPECT_EQ(chart.returns, (Marks{{20070315, 3, 5}}));

    // A later first day starts from the stock it had; marks before it are left out.
    ASSERT_FALSE(Read("13.3.2007", "14.3.2007"));
    EXPECT_EQ(chart.stock, (std::vector<double>{1, 2}));
    EXPECT_EQ(chart.receipts, (Marks{{20070314, 3, 2}}));
    EXPECT_TRUE(chart.returns.empty());

    ASSERT_FALSE(Read("27.2.2007", "2.3.2007"));  // calendar days across the end of February
    EXPECT_EQ(chart.stock.size(), 4u);

    // By default from the first receipt to today.
    ASSERT_FALSE(Read("", " "));
    EXPECT_EQ(chart.from, 20070310);
    EXPECT_EQ(chart.to, TodayValue());
    EXPECT_EQ(chart.stock.size(), static_cast<size_t>(DayNumber(TodayValue()) - DayNumber(20070310) + 1));
    EXPECT_EQ(chart.stock.back(), 5);
}

TEST_F(StockChartTest, Refusals) {
    EXPECT_EQ(Read("", "", 99)->number, 79);
    EXPECT_EQ(Read("32.3.2007", "")->number, 101);
    EXPECT_EQ(Read("", "1.2.2007")->text, lookup_texts::kChartPeriodReversed);
}

}  // namespace
}  // namespace vemoly::test
