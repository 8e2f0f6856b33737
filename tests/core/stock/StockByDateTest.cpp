#include "core/stock/StockByDate.h"

#include <optional>
#include <random>
#include <set>
#include <vector>

#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

// A lot's history as the test wrote it, in hundredths of a piece, so that the reference
// answers with exact whole-number arithmetic rather than with the product's doubles.
struct LineHistory {
    int32_t day;
    int64_t issued, stillOut;
    int32_t lastReturn;
};
struct LotHistory {
    int32_t day;
    int64_t bought;
    std::vector<LineHistory> lines;
};

// The stock model walked literally: before its last return an issue counts with what it
// took, from that day on with what is still out.
std::optional<int64_t> ReferenceStock(const LotHistory& lot, int32_t day) {
    if (lot.day > day) return std::nullopt;
    int64_t stock = lot.bought;
    for (const LineHistory& line : lot.lines) {
        if (line.day > day) continue;
        bool returned = line.lastReturn >= 1 && line.lastReturn <= day;
        stock -= returned ? line.stillOut : line.issued;
    }
    return stock;
}

bool ReferenceCovers(const LotHistory& lot, int32_t day, int64_t count) {
    std::optional<int64_t> stock = ReferenceStock(lot, day);
    return stock && *stock >= count;
}

LaterIssuesAnswer ReferenceLater(const LotHistory& lot, int32_t day, int64_t count) {
    std::set<int32_t> days;
    for (const LineHistory& line : lot.lines)
        if (line.day > day) days.insert(line.day);
    for (int32_t later : days) {
        if (!ReferenceCovers(lot, later, count)) return {StockAnswer::NotCovered, later};
    }
    return {};
}

class StockByDateTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        store = AddRow(*doc, TestStore{.name = "Hlavní sklad"});
        lot = {store, 7, 3};
    }
    // The 5-piece lot of 10 March 2007, 4 pieces issued on 12 March, 3 of them back on 15 March.
    void AddMarchHistory() {
        AddRow(
            *doc,
            TestLot{
                .store = store, .goodsId = 7, .receipt = 3, .date = 20070310, .bought = 5, .remaining = 4});
        AddRow(*doc,
               TestIssueLine{
                   .lot = {store, 7, 3}, .date = 20070312, .out = 1, .issued = 4, .lastReturn = 20070315});
    }
    int32_t store = 0;
    LotKey lot;
};

TEST_F(StockByDateTest, StockOnDayFollowsPurchasesIssuesAndReturns) {
    AddMarchHistory();
    struct Case {
        int32_t day;
        double count;
        StockAnswer answer;
    };
    for (const Case& c :
         {Case{20070309, 1, StockAnswer::NotCovered}, Case{20070310, 5, StockAnswer::Covered},
          Case{20070310, 5.01, StockAnswer::NotCovered}, Case{20070311, 5, StockAnswer::Covered},
          Case{20070312, 1, StockAnswer::Covered}, Case{20070314, 1.01, StockAnswer::NotCovered},
          Case{20070315, 4, StockAnswer::Covered}, Case{20070315, 4.01, StockAnswer::NotCovered}}) {
        EXPECT_EQ(StockOnDayCovers(Db(), lot, c.day, c.count), c.answer) << c.day << " " << c.count;
    }
    EXPECT_FALSE(StockOnDay(Db(), lot, 20070309));
    EXPECT_DOUBLE_EQ(StockOnDay(Db(), lot, 20070314).value_or(-1), 1);
    EXPECT_DOUBLE_EQ(StockOnDay(Db(), lot, 20080101).value_or(-1), 4);
}

TEST_F(StockByDateTest, LaterIssuesAreCheckedFromTheFirstFailingDay) {
    AddMarchHistory();
    EXPECT_EQ(LaterIssuesStayCovered(Db(), lot, 20070311, 1).answer, StockAnswer::Covered);
    LaterIssuesAnswer two = LaterIssuesStayCovered(Db(), lot, 20070311, 2);
    EXPECT_EQ(two.answer, StockAnswer::NotCovered);
    EXPECT_EQ(two.firstFailingDay, 20070312);
    // Days with only returns are not examined; nothing is issued after the 12th.
    EXPECT_EQ(LaterIssuesStayCovered(Db(), lot, 20070312, 100).answer, StockAnswer::Covered);
}

TEST_F(StockByDateTest, UnreturnedIssuesCountWithTheIssuedPieces) {
    AddRow(*doc, TestLot{.store = store, .goodsId = 7, .receipt = 3, .date = 20070310, .bought = 5});
    AddRow(*doc,
           TestIssueLine{.lot = {store, 7, 3}, .date = 20070311, .out = 0, .issued = 2, .lastReturn = -1});
    AddRow(*doc,
           TestIssueLine{.lot = {store, 7, 3}, .date = 20070311, .out = 0, .issued = 2, .lastReturn = 0});
    EXPECT_DOUBLE_EQ(StockOnDay(Db(), lot, 20070320).value_or(-1), 1);
}

TEST_F(StockByDateTest, OtherLotsAndStoresDoNotCount) {
    AddMarchHistory();
    int32_t other = AddRow(*doc, TestStore{.name = "Dílna"});
    AddRow(*doc, TestIssueLine{.lot = {other, 7, 3}, .date = 20070313, .issued = 5});
    AddRow(*doc, TestIssueLine{.lot = {store, 8, 3}, .date = 20070313, .issued = 5});
    AddRow(*doc, TestIssueLine{.lot = {store, 7, 4}, .date = 20070313, .issued = 5});
    EXPECT_DOUBLE_EQ(StockOnDay(Db(), lot, 20070313).value_or(-1), 1);
    EXPECT_EQ(LaterIssuesStayCovered(Db(), lot, 20070311, 1).answer, StockAnswer::Covered);
}

TEST_F(StockByDateTest, DatabaseErrorsAnswerDbError) {
    Db().Close();
    EXPECT_EQ(StockOnDayCovers(Db(), lot, 20070310, 1), StockAnswer::DbError);
    EXPECT_EQ(LaterIssuesStayCovered(Db(), lot, 20070310, 1).answer, StockAnswer::DbError);
}

// Random histories with returns (some of them dated before their issue, some never), lots
// bought before and after the asked days: the single pass answers as the day-by-day walk.
TEST_F(StockByDateTest, SinglePassAnswersAsTheDayByDayWalk) {
    std::mt19937 random(20070310);
    auto dayIn = [&](int from, int to) {
        return DateValue(2007, 3, std::uniform_int_distribution(from, to)(random));
    };
    auto hundredths = [&](int most) { return std::uniform_int_distribution<int64_t>(1, most)(random); };
    for (int history = 0; history < 40; ++history) {
        LotKey key{store, 100 + history, history};
        LotHistory lot{dayIn(5, 12), hundredths(2000), {}};
        int lines = std::uniform_int_distribution(0, 12)(random);
        for (int line = 0; line < lines; ++line) {
            int64_t issued = hundredths(400);
            int kind = std::uniform_int_distribution(0, 3)(random);
            int32_t lastReturn = kind == 0 ? -1 : kind == 1 ? 0 : dayIn(1, 28);
            int64_t stillOut =
                kind < 2 ? issued : issued * std::uniform_int_distribution(0, 100)(random) / 100;
            lot.lines.push_back({dayIn(1, 28), issued, stillOut, lastReturn});
        }
        Db().BeginTrans();
        AddRow(*doc, TestLot{.store = store,
                             .goodsId = key.goodsId,
                             .receipt = key.receipt,
                             .date = lot.day,
                             .bought = lot.bought / 100.0});
        for (const LineHistory& line : lot.lines) {
            AddRow(*doc, TestIssueLine{.lot = key,
                                       .date = line.day,
                                       .out = line.stillOut / 100.0,
                                       .issued = line.issued / 100.0,
                                       .lastReturn = line.lastReturn});
        }
        Db().CommitTrans();
        for (int asked = 0; asked < 15; ++asked) {
            int32_t day = dayIn(1, 28);
            // Every other count is exactly the stock of some day, where rounding decides.
            int64_t count = hundredths(1500);
            if (asked % 2 == 1) count = ReferenceStock(lot, dayIn(1, 28)).value_or(count);
            if (count <= 0) continue;
            SCOPED_TRACE(std::to_string(history) + " " + std::to_string(day) + " " + std::to_string(count));
            bool covered = StockOnDayCovers(Db(), key, day, count / 100.0) == StockAnswer::Covered;
            EXPECT_EQ(covered, ReferenceCovers(lot, day, count));
            LaterIssuesAnswer fast = LaterIssuesStayCovered(Db(), key, day, count / 100.0);
            LaterIssuesAnswer slow = ReferenceLater(lot, day, count);
            EXPECT_EQ(fast.answer, slow.answer);
            EXPECT_EQ(fast.firstFailingDay, slow.firstFailingDay);
        }
    }
}

// Hundredths that doubles cannot hold exactly: 0.3 less 0.1 is a hair below 0.2 in binary,
// and still covers 0.2.
TEST_F(StockByDateTest, ARoundingHairDoesNotUncoverAnExactCount) {
    AddRow(*doc, TestLot{.store = store, .goodsId = 7, .receipt = 3, .date = 20070310, .bought = 0.3});
    AddRow(*doc, TestIssueLine{.lot = lot, .date = 20070312, .issued = 0.1});
    EXPECT_EQ(StockOnDayCovers(Db(), lot, 20070313, 0.2), StockAnswer::Covered);
    EXPECT_EQ(StockOnDayCovers(Db(), lot, 20070313, 0.21), StockAnswer::NotCovered);
    EXPECT_EQ(LaterIssuesStayCovered(Db(), lot, 20070311, 0.2).answer, StockAnswer::Covered);
    EXPECT_EQ(LaterIssuesStayCovered(Db(), lot, 20070311, 0.21).firstFailingDay, 20070312);
}

}  // namespace
}  // namespace vemoly::test
