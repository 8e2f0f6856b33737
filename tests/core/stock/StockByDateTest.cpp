#include "core/stock/StockByDate.h"

#include <random>
#include <set>

#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

constexpr double kTolerance = 1e-6;

// The stock model walked literally, one day at a time, with the product's queries.
bool ReferenceCovers(Database& db, const LotKey& lot, int32_t day, double count) {
    CSetVeci veci(db);
    veci.Open(
        "SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? AND VECI.DATUM <= ? AND VECI.ID_VECI_NAKUP = ? AND "
        "VECI.ID_VECI_VECI = ?",
        {lot.store, day, lot.receipt, lot.goodsId});
    if (veci.IsEOF()) return false;
    double stock = 0;
    for (; !veci.IsEOF(); veci.MoveNext()) stock += veci.m_KOUPENO_KUSU;
    CSetVydej vydej(db);
    vydej.Open(
        "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.DATUM <= ? AND VYDEJ.ID_VYDEJ_NAKUP = "
        "? AND "
        "VYDEJ.ID_VYDEJ_VECI = ?",
        {lot.store, day, lot.receipt, lot.goodsId});
    for (; !vydej.IsEOF(); vydej.MoveNext()) {
        bool returned = vydej.m_POSLEDNI_VRACENI >= 1 && vydej.m_POSLEDNI_VRACENI <= day;
        stock -= returned ? vydej.m_POCET : vydej.m_POCET_ORIG;
    }
    return stock >= count - kTolerance;
}

LaterIssuesAnswer ReferenceLater(Database& db, const LotKey& lot, int32_t day, double count) {
    CSetVydej vydej(db);
    vydej.Open(
        "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.DATUM > ? AND VYDEJ.ID_VYDEJ_VECI = ? "
        "AND "
        "VYDEJ.ID_VYDEJ_NAKUP = ? ORDER BY VYDEJ.DATUM",
        {lot.store, day, lot.goodsId, lot.receipt});
    std::set<int32_t> days;
    for (; !vydej.IsEOF(); vydej.MoveNext()) days.insert(vydej.m_DATUM);
    for (int32_t later : days) {
        if (!ReferenceCovers(db, lot, later, count)) return {StockAnswer::NotCovered, later};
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
    EXPECT_DOUBLE_EQ(*StockOnDay(Db(), lot, 20070314), 1);
    EXPECT_DOUBLE_EQ(*StockOnDay(Db(), lot, 20080101), 4);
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
    EXPECT_DOUBLE_EQ(*StockOnDay(Db(), lot, 20070320), 1);
}

TEST_F(StockByDateTest, OtherLotsAndStoresDoNotCount) {
    AddMarchHistory();
    int32_t other = AddRow(*doc, TestStore{.name = "Dílna"});
    AddRow(*doc, TestIssueLine{.lot = {other, 7, 3}, .date = 20070313, .issued = 5});
    AddRow(*doc, TestIssueLine{.lot = {store, 8, 3}, .date = 20070313, .issued = 5});
    AddRow(*doc, TestIssueLine{.lot = {store, 7, 4}, .date = 20070313, .issued = 5});
    EXPECT_DOUBLE_EQ(*StockOnDay(Db(), lot, 20070313), 1);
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
    auto hundredths = [&](int most) { return std::uniform_int_distribution(1, most)(random) / 100.0; };
    for (int history = 0; history < 40; ++history) {
        LotKey key{store, 100 + history, history};
        Db().BeginTrans();
        AddRow(*doc, TestLot{.store = store,
                             .goodsId = key.goodsId,
                             .receipt = key.receipt,
                             .date = dayIn(5, 12),
                             .bought = hundredths(2000)});
        int lines = std::uniform_int_distribution(0, 12)(random);
        for (int line = 0; line < lines; ++line) {
            int32_t day = dayIn(1, 28);
            double issued = hundredths(400);
            int kind = std::uniform_int_distribution(0, 3)(random);
            int32_t lastReturn = kind == 0 ? -1 : kind == 1 ? 0 : dayIn(1, 28);
            double stillOut =
                kind < 2 ? issued : issued * std::uniform_int_distribution(0, 100)(random) / 100.0;
            AddRow(*doc, TestIssueLine{.lot = {store, key.goodsId, key.receipt},
                                       .date = day,
                                       .out = stillOut,
                                       .issued = issued,
                                       .lastReturn = lastReturn});
        }
        Db().CommitTrans();
        for (int asked = 0; asked < 15; ++asked) {
            int32_t day = dayIn(1, 28);
            double count = hundredths(1500);
            bool covered = StockOnDayCovers(Db(), key, day, count) == StockAnswer::Covered;
            EXPECT_EQ(covered, ReferenceCovers(Db(), key, day, count))
                << history << " " << day << " " << count;
            LaterIssuesAnswer fast = LaterIssuesStayCovered(Db(), key, day, count);
            LaterIssuesAnswer slow = ReferenceLater(Db(), key, day, count);
            EXPECT_EQ(fast.answer, slow.answer) << history << " " << day << " " << count;
            EXPECT_EQ(fast.firstFailingDay, slow.firstFailingDay) << history << " " << day << " " << count;
        }
    }
}

}  // namespace
}  // namespace vemoly::test
