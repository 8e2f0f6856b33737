// Every report kind on the hand-made store: title, rows in the order after filling (column
// 0, Czech collation: "a3" < "Č2" < "K1") and footer.

#include <set>
#include <utility>

#include "common/TestRows.h"
#include "reports/ReportStore.h"

namespace vemoly::test {
namespace {

struct KindCase {
    int32_t kind;
    ReportParameters parameters;
    std::string title;
    std::vector<std::string> rows;
    std::string footer;
};

const std::string kScrewCells = "a3|Šroub <M6> & matka";
const std::string kNovak = "A1 (Jan Novák)";
const std::string kCerna = "B2 (Eva Černá)";

PeriodParameters Period(int32_t from, int32_t to, int32_t goodsId = -1, std::string goodsName = {}) {
    PeriodParameters period;
    period.from = from;
    period.to = to;
    period.goodsId = goodsId;
    period.goodsName = std::move(goodsName);
    return period;
}

using ReportKindsTest = ReportStoreTest;

TEST_F(ReportKindsTest, EveryKindOnTheHandMadeStore) {
    PeriodParameters novakOnly = Period(-1, -1);
    novakOnly.clientId = novak;
    novakOnly.clientText = "Jan Novák";
    const PeriodParameters kladivo = Period(-1, -1, kKladivo, "Kladivo");

    const std::vector<KindCase> cases = {
        {3, {}, "Aktuální stav vemolu",
         {kScrewCells + "| 1. 3.2024|FA-7|0.50|100.00|50.00|90.00|45.00",
          "K1|Kladivo|10. 1.2024||10.00|10.00|100.00|8.00|80.00",
          "K1|Kladivo| 5. 2.2024||15.00|5.00|75.00|4.00|60.00"},
         "nalezeno záznamů: 3  -  celkový zůstatek 102.00 ks. v ceně 185.00 Kč."},
        // A goods item whose lots are used up (Č2) is neither shown nor counted.
        {8, {}, "Aktuální stav vemolu",
         {kScrewCells + "|100.00|50.00|90.00|45.00", "K1|Kladivo|15.00|175.00|12.00|140.00"},
         "nalezeno záznamů: 2  -  celkový zůstatek 102.00 ks. v ceně 185.00 Kč."},
        {5, Period(20240201, -1), "Příjem zboží od  1. 2.2024",
         {kScrewCells + "| 1. 3.2024|FA-7|0.50|100.00|50.00|90.00|45.00| 1. 3.2024",
          "K1|Kladivo| 5. 2.2024||15.00|5.00|75.00|4.00|60.00| 5. 2.2024"},
         "nalezeno záznamů: 2  -  přijato 105.00 ks. v ceně 125.00 Kč"},
        {15, kladivo, "Příjem zboží Kladivo", {"K1|Kladivo|15.00|175.00|12.00|140.00"},
         "nalezeno záznamů: 1  -  přijato 15.00 ks. v ceně 175.00 Kč"},
        // Pieces left are the goods item's now, over all its lots of this store.
        {10, {}, "Příjem zboží",
         {kScrewCells + "|100.00|50.00|90.00|45.00| 1. 3.2024", "Č2|Čepice|3.00|30.00|0.00|0.00|10. 1.2024",
          "K1|Kladivo|10.00|100.00|12.00|140.00|10. 1.2024", "K1|Kladivo|5.00|75.00|12.00|140.00| 5. 2.2024"},
         "nalezeno záznamů: 4  -  přijato 118.00 ks. v ceně 255.00 Kč"},
        // Only a to date: receipts and issues up to it, returns whose latest return is up to
        // it; a line with nothing returned gives no return row.
        {4, Period(-1, 20240229), "Pohyb na vemolě do 29. 2.2024",
         {"Č2|Čepice|10. 1.2024||10.00|3.00|||10. 1.2024|",
          "Č2|Čepice|10. 1.2024||10.00||3.00||20. 1.2024|" + kNovak,
          "K1|Kladivo|10. 1.2024||10.00|10.00|||10. 1.2024|",
          "K1|Kladivo| 5. 2.2024||15.00|5.00||| 5. 2.2024|",
          "K1|Kladivo|10. 1.2024||10.00||4.00||15. 1.2024|" + kNovak,
          "K1|Kladivo|10. 1.2024||10.00|||3.00|10. 2.2024|" + kNovak,
          "K1|Kladivo|10. 1.2024||10.00||2.00||20. 2.2024|" + kCerna,
          "K1|Kladivo| 5. 2.2024||15.00||1.00||20. 2.2024|" + kCerna},
         "příjem: 3 záznamů, 18.00 ks. -  výdej: 4 záznamů, 10.00 ks - vráceni: 1 záznamů, 3.00 ks"},
        // Issued before the period and returned within it: only the return row.
        {4, Period(20240201, 20240229, kKladivo, "Kladivo"), "Pohyb na vemolě zboží Kladivo od  1. 2.2024 do 29. 2.2024",
         {"K1|Kladivo| 5. 2.2024||15.00|5.00||| 5. 2.2024|",
          "K1|Kladivo|10. 1.2024||10.00|||3.00|10. 2.2024|" + kNovak,
          "K1|Kladivo|10. 1.2024||10.00||2.00||20. 2.2024|" + kCerna,
          "K1|Kladivo| 5. 2.2024||15.00||1.00||20. 2.2024|" + kCerna},
         "příjem: 1 záznamů, 5.00 ks. -  výdej: 2 záznamů, 3.00 ks - vráceni: 1 záznamů, 3.00 ks"},
        {9, {}, "Pohyb na vemolě",
         {kScrewCells + "|100.00||| 1. 3.2024|", kScrewCells + "||2.00|| 5. 3.2024|" + kNovak,
          kScrewCells + "||10.00||10. 3.2024|" + kCerna, kScrewCells + "|||2.00| 8. 3.2024|" + kNovak,
          "Č2|Čepice|3.00|||10. 1.2024|", "Č2|Čepice||3.00||20. 1.2024|" + kNovak,
          "K1|Kladivo|10.00|||10. 1.2024|", "K1|Kladivo|5.00||| 5. 2.2024|",
          "K1|Kladivo||4.00||15. 1.2024|" + kNovak, "K1|Kladivo||3.00||20. 2.2024|" + kCerna,
          "K1|Kladivo|||3.00|10. 2.2024|" + kNovak, "K1|Kladivo|||1.00| 5. 3.2024|" + kCerna},
         "příjem: 4 záznamů, 118.00 ks. -  výdej: 5 záznamů, 22.00 ks - vráceni: 3 záznamů, 6.00 ks"},
        {14, {}, "Pohyb na vemolě",
         {kScrewCells + "|100.00|||", kScrewCells + "||2.00||" + kNovak, kScrewCells + "||10.00||" + kCerna,
          kScrewCells + "|||2.00|" + kNovak, "Č2|Čepice|3.00|||", "Č2|Čepice||3.00||" + kNovak, "K1|Kladivo|15.00|||",
          "K1|Kladivo||4.00||" + kNovak, "K1|Kladivo||3.00||" + kCerna, "K1|Kladivo|||3.00|" + kNovak,
          "K1|Kladivo|||1.00|" + kCerna},
         "příjem: 3 záznamů, 118.00 ks. -  výdej: 5 záznamů, 22.00 ks - vráceni: 3 záznamů, 6.00 ks"},
        // The returns, too, are those of the goods asked for.
        {14, kladivo, "Pohyb na vemolě zboží Kladivo",
         {"K1|Kladivo|15.00|||", "K1|Kladivo||4.00||" + kNovak, "K1|Kladivo||3.00||" + kCerna,
          "K1|Kladivo|||3.00|" + kNovak, "K1|Kladivo|||1.00|" + kCerna},
         "příjem: 1 záznamů, 15.00 ks. -  výdej: 2 záznamů, 7.00 ks - vráceni: 2 záznamů, 4.00 ks"},
        {6, novakOnly, "Výdej zboží klientovi Jan Novák",
         {kScrewCells + "| 1. 3.2024|FA-7|0.50|2.00|2.00|0.00| 5. 3.2024|10. 3.2024|" + kNovak + "|",
          "Č2|Čepice|10. 1.2024||10.00|3.00|0.00|3.00|20. 1.2024| 1. 3.2024|" + kNovak + "|",
          "K1|Kladivo|10. 1.2024||10.00|4.00|3.00|1.00|15. 1.2024| 1. 2.2024|" + kNovak + "|na stavbu"},
         "nalezeno záznamů: 3  -  klientů: 1  -  vydáno 9.00 ks. - zbývá vrátit 4.00 ks."},
        {11, {}, "Výdej zboží",
         {kScrewCells + "|2.00|2.00|0.00|90.00| 5. 3.2024|" + kNovak, kScrewCells + "|10.00|0.00|10.00|90.00|10. 3.2024|" + kCerna,
          "Č2|Čepice|3.00|0.00|3.00|0.00|20. 1.2024|" + kNovak,
          "K1|Kladivo|4.00|3.00|1.00|12.00|15. 1.2024|" + kNovak,
          "K1|Kladivo|3.00|1.00|2.00|12.00|20. 2.2024|" + kCerna},
         "nalezeno záznamů: 5  -  klientů: 2  -  vydáno 22.00 ks. - zbývá vrátit 16.00 ks."},
        {16, kladivo, "Výdej zboží Kladivo",
         {"K1|Kladivo|4.00|3.00|1.00|12.00|" + kNovak, "K1|Kladivo|3.00|1.00|2.00|12.00|" + kCerna},
         "nalezeno záznamů: 2  -  klientů: 2  -  vydáno 7.00 ks. - zbývá vrátit 3.00 ks."},
        // K1's lot 1 also sits in the other store (1 piece): it does not count here.
        {20, {}, "Výdej zboží",
         {kScrewCells + "|12.00|2.00|10.00|90.00", "Č2|Čepice|3.00|0.00|3.00|0.00", "K1|Kladivo|7.00|4.00|3.00|12.00"},
         "Celkem záznamů: 3, vydáno: 22.00 ks, vráceno: 6.00 ks"},
        // Not overdue: no return-by date, everything returned, return-by on the reference day.
        {21, OverdueParameters{20240320}, "Výdej zboží s prodlením ke dni: 20. 3.2024",
         {"Č2|Čepice|10. 1.2024||10.00|3.00|0.00|3.00|20. 1.2024| 1. 3.2024|" + kNovak + "|",
          "K1|Kladivo|10. 1.2024||10.00|4.00|3.00|1.00|15. 1.2024| 1. 2.2024|" + kNovak + "|na stavbu",
          "K1|Kladivo| 5. 2.2024||15.00|1.00|0.00|1.00|20. 2.2024| 1. 3.2024|" + kCerna + "|"},
         "nalezeno záznamů: 3  -  klientů: 2  -  vydáno 8.00 ks. - zbývá vrátit 5.00 ks."},
        {22, OverdueParameters{20240320}, "Výdej zboží s prodlením ke dni: 20. 3.2024",
         {"Č2|Čepice|3.00|0.00|3.00|0.00|20. 1.2024|" + kNovak,
          "K1|Kladivo|4.00|3.00|1.00|12.00|15. 1.2024|" + kNovak,
          "K1|Kladivo|1.00|0.00|1.00|12.00|20. 2.2024|" + kCerna},
         "nalezeno záznamů: 3  -  klientů: 2  -  vydáno 8.00 ks. - zbývá vrátit 5.00 ks."},
        {23, OverdueParameters{20240321}, "Výdej zboží s prodlením ke dni: 21. 3.2024",
         {kScrewCells + "|10.00|0.00|10.00|90.00|" + kCerna, "Č2|Čepice|3.00|0.00|3.00|0.00|" + kNovak,
          "K1|Kladivo|4.00|3.00|1.00|12.00|" + kNovak, "K1|Kladivo|1.00|0.00|1.00|12.00|" + kCerna},
         "nalezeno záznamů: 4  -  klientů: 2  -  vydáno 18.00 ks. - zbývá vrátit 15.00 ks."},
        {7, Period(20240301, -1), "Seznam klientů s výdejem zboží od  1. 3.2024",
         {"A1|Jan|Novák|" + kScrewCells + "| 1. 3.2024|FA-7| 5. 3.2024",
          "B2|Eva|Černá|" + kScrewCells + "| 1. 3.2024|FA-7|10. 3.2024"},
         "nalezeno záznamů: 2  -  klientů: 2"},
        {12, {}, "Seznam klientů s výdejem zboží",
         {"A1|Jan|Novák|K1|Kladivo|15. 1.2024", "A1|Jan|Novák|Č2|Čepice|20. 1.2024",
          "A1|Jan|Novák|" + kScrewCells + "| 5. 3.2024", "B2|Eva|Černá|K1|Kladivo|20. 2.2024",
          "B2|Eva|Černá|" + kScrewCells + "|10. 3.2024"},
         "nalezeno záznamů: 5  -  klientů: 2"},
        {17, kladivo, "Seznam klientů s výdejem zboží Kladivo", {"A1|Jan|Novák|K1|Kladivo", "B2|Eva|Černá|K1|Kladivo"},
         "nalezeno záznamů: 2  -  klientů: 2"},
        // K1 holds 12 here; with the other store's piece it would reach the limit.
        {19, LimitParameters{13}, "Seznam zboží se zůstatkem na vemolě menším než 13.00",
         {"Č2|Čepice|0.00", "K1|Kladivo|12.00"}, "nalezeno záznamů: 2 "},
        {18, SearchQuery{}, "Výsledek vyhledávání",
         {kScrewCells + "|krabice| 1. 3.2024|FA-7|0.50|100.00|50.00|90.00|45.00",
          "Č2|Čepice||10. 1.2024||10.00|3.00|30.00|0.00|0.00", "K1|Kladivo||10. 1.2024||10.00|10.00|100.00|8.00|80.00",
          "K1|Kladivo|| 5. 2.2024||15.00|5.00|75.00|4.00|60.00"},
         "záznamů: 4  -  nakoupeno 118.00 ks. v ceně 255.00 Kč  -  zůstatek 102.00 ks. v ceně 185.00 Kč"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        FilledReport report = Fill(c.kind, c.parameters);
        EXPECT_EQ(report.title, c.title);
        EXPECT_EQ(Lines(report), c.rows);
        EXPECT_EQ(report.footer, c.footer);
    }
}

TEST_F(ReportKindsTest, EmptyResultHasItsColumnsAndTheNothingFoundFooter) {
    for (int32_t kind : {4, 6, 17}) {
        FilledReport report = Fill(kind, Period(20250101, -1));
        EXPECT_EQ(report.RowCount(), 0u);
        EXPECT_FALSE(report.columns.empty());
        EXPECT_EQ(report.footer, "nebyl nalezen žádný odpovídající záznam");
    }
}

// A client's goods items come in the order of their first issue, whatever their ids, each
// once however many lines of it the client took (Eva Černá two of K1).
TEST_F(ReportKindsTest, ClientsListEachGoodsItemOnceInTheOrderOfItsFirstIssue) {
    AddRow(*doc, TestIssueLine{.lot = {store, kSroub, 3}, .number = 7, .client = novak, .date = 20240105, .issued = 1});
    EXPECT_EQ(Lines(Fill(17)), (std::vector<std::string>{"A1|Jan|Novák|" + kScrewCells, "A1|Jan|Novák|K1|Kladivo",
                                                         "A1|Jan|Novák|Č2|Čepice", "B2|Eva|Černá|K1|Kladivo",
                                                         "B2|Eva|Černá|" + kScrewCells}));
}

// Rows repeat their codes, names, dates, amounts and clients: a fill keeps each distinct
// cell (text and sort key) once. (The clients kinds show a part of a lot's cells only.)
TEST_F(ReportKindsTest, EachDistinctCellIsKeptOnce) {
    for (int32_t kind : {3, 4, 6, 9, 11, 20}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        FilledReport report = Fill(kind, PeriodParameters{});
        std::set<std::pair<std::string, double>> distinct;
        for (size_t row = 0; row < report.RowCount(); ++row) {
            for (size_t c = 0; c < report.columns.size(); ++c) distinct.emplace(report.Cell(row, c), report.Key(row, c));
        }
        EXPECT_GT(report.RowCount() * report.columns.size(), distinct.size());
        EXPECT_EQ(report.ValueCount(), distinct.size());
    }
}

// A fill reads with a page cache of its own; the connection has its cache size back after,
// whether the report was filled whole or in parts.
TEST_F(ReportKindsTest, FillGivesTheConnectionItsPageCacheBack) {
    auto cacheSize = [&] {
        int64_t size = 0;
        Db().Query("PRAGMA cache_size", {}, [&](const Statement& s) { size = s.ColumnInt64(0); });
        return size;
    };
    Db().Execute("PRAGMA cache_size = -3000");
    Fill(9);
    EXPECT_EQ(cacheSize(), -3000);
    FillReportInParts(Db(), store, ReportRequest{.kind = 6, .parameters = PeriodParameters{}},
                      [](const FilledReport&) {});
    EXPECT_EQ(cacheSize(), -3000);
    // A reading by code keeps the fill's cache while rows are left, and gives it back at
    // its end.
    ReportReading reading;
    ASSERT_FALSE(reading.Start(Db(), store, ReportRequest{.kind = 4, .parameters = PeriodParameters{}}, 1, 0));
    ASSERT_TRUE(reading.HasMore());
    EXPECT_NE(cacheSize(), -3000);
    ASSERT_FALSE(reading.ReadMore(SIZE_MAX));
    EXPECT_EQ(cacheSize(), -3000);
}

TEST_F(ReportKindsTest, HeadingsOfTheReturnColumns) {
    EXPECT_EQ(ReportColumns(4)[7].heading, "Vrácení ks.");
    EXPECT_EQ(ReportColumns(9)[4].heading, "Vrácení ks.");
    EXPECT_EQ(ReportColumns(14)[4].heading, "Vráceni ks.");
}

}  // namespace
}  // namespace vemoly::test
