#include <gtest/gtest.h>

#include "core/stock/BulkDemo.h"
#include "core/stock/StockByDate.h"
#include "core/store/DateValue.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

class BulkDemoTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ASSERT_FALSE(FillBulkStore(*doc, "Velký", {.lots = 300, .lines = 4000, .clients = 25, .seed = 7},
                                   counts, [this](int done, int total) {
                                       lastProgress = {done, total};
                                   }));
        store = doc->ActiveStoreId();
    }

    // The one number a query answers.
    double Number(const std::string& sql) {
        double value = -1;
        Db().Query(sql, {}, [&](const Statement& row) { value = row.ColumnDouble(0); });
        return value;
    }

    BulkCounts counts;
    std::pair<int, int> lastProgress;
    int32_t store = -1;
};

TEST_F(BulkDemoTest, WritesTheAskedSizeWithReturnsAndOverdueLines) {
    EXPECT_EQ(doc->Active().name, "Velký");
    EXPECT_EQ(counts.lots, 300);
    EXPECT_EQ(counts.lines, 4000);
    EXPECT_EQ(lastProgress, std::make_pair(4000, 4000));
    EXPECT_EQ(Number("SELECT COUNT(*) FROM VECI"), 300);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM VYDEJ"), 4000);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM LIDE WHERE UKAZOVAT"), 25);
    EXPECT_EQ(Number("SELECT COUNT(DISTINCT ID_VYDEJ_VYDEJ) FROM VYDEJ"), counts.issues);
    EXPECT_EQ(Number("SELECT COUNT(DISTINCT ID_VECI_NAKUP) FROM VECI"), counts.receipts);
    EXPECT_EQ(Number("SELECT COUNT(DISTINCT ID_VECI_VECI) FROM VECI"), counts.goods);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM VYDEJ WHERE POSLEDNI_VRACENI > 0"), counts.returns);
    EXPECT_GT(counts.returns, 0);
    int32_t today = TodayValue();
    EXPECT_GT(Number("SELECT COUNT(*) FROM VYDEJ WHERE POCET > 0 AND VRATIT_DO > 0 AND VRATIT_DO < " +
                     std::to_string(today)),
              0);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM VYDEJ WHERE POSLEDNI_VRACENI > " + std::to_string(today)), 0);
}

TEST_F(BulkDemoTest, KeepsTheLotArithmeticAndTheStockOfEveryDay) {
    // Every lot keeps what it bought less what is still out.
    EXPECT_EQ(
        Number("SELECT COUNT(*) FROM VECI WHERE ZUSTATEK <> KOUPENO_KUSU - (SELECT TOTAL(POCET) FROM VYDEJ "
               "WHERE ID_VYDEJ_VEMOL = ID_VECI_VEMOL AND ID_VYDEJ_VECI = ID_VECI_VECI AND "
               "ID_VYDEJ_NAKUP = ID_VECI_NAKUP)"),
        0);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM VYDEJ WHERE POCET < 0 OR POCET > POCET_ORIG OR POCET_ORIG <= 0 OR "
                     "(POSLEDNI_VRACENI > 0 AND POSLEDNI_VRACENI < DATUM) OR "
                     "(POSLEDNI_VRACENI <= 0 AND POCET <> POCET_ORIG)"),
              0);
    // A line is issued from a lot on or after the lot's day, once per issue; the lines of an
    // issue share the client, the day and the return-by date.
    EXPECT_EQ(
        Number("SELECT COUNT(*) FROM VYDEJ JOIN VECI ON ID_VECI_VEMOL = ID_VYDEJ_VEMOL AND ID_VECI_VECI = "
               "ID_VYDEJ_VECI AND ID_VECI_NAKUP = ID_VYDEJ_NAKUP WHERE VYDEJ.DATUM >= VECI.DATUM"),
        4000);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM (SELECT 1 FROM VYDEJ GROUP BY ID_VYDEJ_VYDEJ, ID_VYDEJ_VECI, "
                     "ID_VYDEJ_NAKUP)"),
              4000);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM (SELECT 1 FROM VYDEJ GROUP BY ID_VYDEJ_VYDEJ HAVING "
                     "COUNT(DISTINCT ID_VYDEJ_LIDE) > 1 OR COUNT(DISTINCT DATUM) > 1 OR COUNT(DISTINCT "
                     "VRATIT_DO) > 1)"),
              0);
    // One code and one name to a goods, one day and one document to a receipt.
    EXPECT_EQ(
        Number(
            "SELECT COUNT(*) FROM (SELECT 1 FROM VECI GROUP BY ID_VECI_VECI HAVING COUNT(DISTINCT KOD) > 1 "
            "OR COUNT(DISTINCT NAZEV) > 1)"),
        0);
    EXPECT_EQ(
        Number(
            "SELECT COUNT(*) FROM (SELECT 1 FROM VECI GROUP BY KOD HAVING COUNT(DISTINCT ID_VECI_VECI) > 1)"),
        0);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM (SELECT 1 FROM VECI GROUP BY ID_VECI_NAKUP HAVING COUNT(DISTINCT "
                     "DATUM) > 1 "
                     "OR COUNT(DISTINCT DOKLAD) > 1 OR COUNT(*) > COUNT(DISTINCT ID_VECI_VECI))"),
              0);
    // The stock never goes below zero on any day a lot was issued from.
    std::vector<std::pair<LotKey, int32_t>> issueDays;
    Db().Query("SELECT DISTINCT ID_VYDEJ_VECI, ID_VYDEJ_NAKUP, DATUM FROM VYDEJ", {},
               [&](const Statement& row) {
                   issueDays.push_back({{store, row.ColumnInt(0), row.ColumnInt(1)}, row.ColumnInt(2)});
               });
    int short_ = 0;
    for (const auto& [lot, day] : issueDays) {
        std::optional<double> stock = StockOnDay(Db(), lot, day);
        if (!stock || !StockCovers(*stock, 0)) ++short_;
    }
    EXPECT_EQ(short_, 0) << "of " << issueDays.size() << " issue days";
}

TEST_F(BulkDemoTest, LeavesTheCountersPastEveryIdentifier) {
    EXPECT_GT(Number("SELECT ID_LIDE_FF FROM IDS"), Number("SELECT MAX(ID_LIDE_LIDE) FROM LIDE"));
    EXPECT_GT(Number("SELECT ID_VECI_FF FROM IDS"), Number("SELECT MAX(ID_VECI_VECI) FROM VECI"));
    EXPECT_GT(Number("SELECT ID_NAKUP_FF FROM IDS"), Number("SELECT MAX(ID_VECI_NAKUP) FROM VECI"));
    EXPECT_EQ(Number("SELECT ID_VYDEJ_FF FROM IDS"), Number("SELECT MAX(ID_VYDEJ_VYDEJ) + 1 FROM VYDEJ"));
    BulkCounts again;
    auto refusal = FillBulkStore(*doc, "VELKÝ", {}, again, [](int, int) {});
    EXPECT_EQ(MessageOf(refusal), 14);
}

}  // namespace
}  // namespace vemoly::test
