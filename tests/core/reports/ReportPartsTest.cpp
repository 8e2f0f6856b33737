// A report handed over in parts while it is filled, or read as a list shows it: the same
// rows in the same order as the filled report, the detailed movements a goods code at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/ReportText.h"
#include "common/TestRows.h"
#include "core/reports/ReportWalk.h"
#include "core/reports/ReportWriters.h"
#include "reports/ReportStore.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

// Two goods items under the code "V1", one under "v1" (the code index finds it beside
// them, the report sorts it apart), and codes that Czech orders otherwise than their bytes.
class ReportPartsTest : public DbTest {
protected:
    static constexpr int32_t kVrtacka = 1, kVrtak = 2, kMaly = 3, kCh = 4, kH = 5, kC = 6;
    // The detailed movements and issues, the kinds that merge them per goods item, and the
    // clients' kinds (read a client's code at a time).
    static constexpr int32_t kKindsReadByCode[] = {4, 6, 7, 9, 11, 12, 14, 16, 17, 20};

    void SetUp() override {
        DbTest::SetUp();
        store = AddRow(*doc, TestStore{.name = "Hlavní"});
        novak =
            AddRow(*doc, TestClient{.store = store, .code = "A1", .firstName = "Jan", .surname = "Novák"});
        // A client without issues: the clients' kinds read by code have a code left after his.
        AddRow(*doc, TestClient{.store = store, .code = "B2", .firstName = "Eva", .surname = "Malá"});
        auto lot = [&](int32_t goods, int32_t receipt, int32_t date, const char* code, const char* name) {
            AddRow(*doc, TestLot{.store = store, .goodsId = goods, .receipt = receipt, .date = date, .bought = 10,
                                 .code = code, .name = name, .total = 100,
                                 .document = "D" + std::to_string(receipt)});
        };
        // Two receipts of the same day, the later number written first.
        lot(kVrtacka, 2, 20240110, "V1", "Vrtačka");
        lot(kVrtacka, 1, 20240110, "V1", "Vrtačka");
        lot(kVrtak, 3, 20240105, "V1", "Vrták");
        lot(kMaly, 4, 20240105, "v1", "Malý vrták");
        lot(kCh, 5, 20240101, "CH5", "Chladič");
        lot(kH, 6, 20240101, "H5", "Hrot");
        lot(kC, 7, 20240101, "C5", "Cívka");
        auto line = [&](LotKey of, int32_t number, int32_t date, double out, int32_t lastReturn) {
            AddRow(*doc, TestIssueLine{.lot = of, .number = number, .client = novak, .date = date, .out = out,
                                       .issued = 2, .lastReturn = lastReturn});
        };
        // One issue of both V1 goods items, the line of the second written first; a return
        // on the day of its issue; a line issued before March and returned in it.
        line({store, kVrtak, 3}, 10, 20240201, 2, -1);
        line({store, kVrtacka, 1}, 10, 20240201, 2, -1);
        line({store, kVrtacka, 2}, 11, 20240215, 1, 20240215);
        line({store, kMaly, 4}, 12, 20240220, 0, 20240310);
        line({store, kH, 6}, 13, 20240305, 2, -1);
    }

    struct Parts {
        std::vector<std::vector<std::string>> lines;  // of each part
        FilledReport answer;
    };

    // By goods code unless `rowsHeldWhole` says otherwise.
    Parts InParts(int32_t kind, ReportParameters parameters, int64_t rowsHeldWhole = 0) {
        Parts parts;
        FillAnswer answer = FillReportInParts(
            Db(), store, {kind, kInputViewKind, std::move(parameters)},
            [&](const FilledReport& part) {
                EXPECT_EQ(part.columns.size(), ReportColumns(kind).size());
                parts.lines.push_back(ReportStoreTest::Lines(part));
            },
            {}, rowsHeldWhole);
        EXPECT_FALSE(answer.refusal);
        parts.answer = std::move(answer.report);
        return parts;
    }

    // The whole period, March, one goods item, a period without rows, one client's.
    std::vector<PeriodParameters> Periods() const {
        PeriodParameters march;
        march.from = 20240301;
        march.to = 20240331;
        PeriodParameters vrtacka;
        vrtacka.goodsId = kVrtacka;
        vrtacka.goodsName = "Vrtačka";
        PeriodParameters empty;
        empty.from = 20300101;
        PeriodParameters client;
        client.clientId = novak;
        client.clientText = "A1 (Jan Novák)";
        return {PeriodParameters{}, march, vrtacka, empty, client};
    }

    static std::string Case(int32_t kind, const PeriodParameters& period) {
        return "kind " + std::to_string(kind) + " from " + std::to_string(period.from) + " goods " +
               std::to_string(period.goodsId) + " client " + std::to_string(period.clientId);
    }

    // Every period for each kind read by code in a list.
    std::vector<std::pair<int32_t, PeriodParameters>> KindsReadByCodeOverPeriods() const {
        std::vector<std::pair<int32_t, PeriodParameters>> cases;
        for (const int32_t kind : kKindsReadByCode) {
            for (const PeriodParameters& period : Periods()) cases.emplace_back(kind, period);
        }
        return cases;
    }

    int32_t store = -1, novak = -1;
};

// The detailed movements a goods code at a time; the other kinds filled whole, in one part.
TEST_F(ReportPartsTest, HandedOverACodeAtATimeInTheOrderOfTheFilledReport) {
    for (const auto& [kind, period] : KindsReadByCodeOverPeriods()) {
        FillAnswer filled = FillReport(Db(), store, {kind, kInputViewKind, period});
        ASSERT_FALSE(filled.refusal);
        for (const int64_t rowsHeldWhole : {int64_t{0}, kRowsHeldWhole}) {
            SCOPED_TRACE(Case(kind, period) + " held " + std::to_string(rowsHeldWhole));
            const bool byCode = kind == 4 && rowsHeldWhole == 0;
            Parts parts = InParts(kind, period, rowsHeldWhole);
            std::vector<std::string> joined;
            for (const std::vector<std::string>& part : parts.lines) {
                ASSERT_FALSE(part.empty());
                joined.insert(joined.end(), part.begin(), part.end());
                if (!byCode) continue;
                // One code a part, each code in one part only.
                std::set<std::string> codes;
                for (const std::string& line : part) codes.insert(line.substr(0, line.find('|')));
                EXPECT_EQ(codes.size(), 1u) << part.front();
            }
            if (!byCode) {
                EXPECT_LE(parts.lines.size(), 1u);
            }
            EXPECT_EQ(joined, ReportStoreTest::Lines(filled.report));
            EXPECT_EQ(parts.answer.RowCount(), 0u);
            EXPECT_EQ(parts.answer.title, filled.report.title);
            EXPECT_EQ(parts.answer.footer, filled.report.footer);
        }
    }
}

TEST_F(ReportPartsTest, DetailedMovementsInCzechCodeOrderAndEntryOrder) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& part : InParts(4, PeriodParameters{}).lines)
        lines.insert(lines.end(), part.begin(), part.end());
    // Receipts before issue lines; of the same day the lower number first; two lines of one
    // issue as written; a return after its issue on the same day.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "C5|Cívka| 1. 1.2024|D7|10.00|10.00||| 1. 1.2024|",
                         "H5|Hrot| 1. 1.2024|D6|10.00|10.00||| 1. 1.2024|",
                         "H5|Hrot| 1. 1.2024|D6|10.00||2.00|| 5. 3.2024|A1 (Jan Novák)",
                         "CH5|Chladič| 1. 1.2024|D5|10.00|10.00||| 1. 1.2024|",
                         "v1|Malý vrták| 5. 1.2024|D4|10.00|10.00||| 5. 1.2024|",
                         "v1|Malý vrták| 5. 1.2024|D4|10.00||2.00||20. 2.2024|A1 (Jan Novák)",
                         "v1|Malý vrták| 5. 1.2024|D4|10.00|||2.00|10. 3.2024|A1 (Jan Novák)",
                         "V1|Vrták| 5. 1.2024|D3|10.00|10.00||| 5. 1.2024|",
                         "V1|Vrtačka|10. 1.2024|D1|10.00|10.00|||10. 1.2024|",
                         "V1|Vrtačka|10. 1.2024|D2|10.00|10.00|||10. 1.2024|",
                         "V1|Vrták| 5. 1.2024|D3|10.00||2.00|| 1. 2.2024|A1 (Jan Novák)",
                         "V1|Vrtačka|10. 1.2024|D1|10.00||2.00|| 1. 2.2024|A1 (Jan Novák)",
                         "V1|Vrtačka|10. 1.2024|D2|10.00||2.00||15. 2.2024|A1 (Jan Novák)",
                         "V1|Vrtačka|10. 1.2024|D2|10.00|||1.00|15. 2.2024|A1 (Jan Novák)",
                     }));
}

TEST_F(ReportPartsTest, LotsWithoutACodeComeFirstWithThoseOfTheEmptyCode) {
    Db().Execute("UPDATE VECI SET KOD = NULL WHERE ID_VECI_VECI = ?", {kC});
    AddRow(*doc, TestLot{.store = store, .goodsId = 7, .receipt = 8, .date = 20231231, .code = "", .name = "Bez kódu"});
    AddRow(*doc, TestIssueLine{.lot = {store, kC, 7}, .number = 14, .client = novak, .date = 20240102});
    std::vector<std::string> joined;
    for (const std::vector<std::string>& part : InParts(4, PeriodParameters{}).lines)
        joined.insert(joined.end(), part.begin(), part.end());
    FillAnswer filled = FillReport(Db(), store, {4, kInputViewKind, PeriodParameters{}});
    ASSERT_FALSE(filled.refusal);
    EXPECT_EQ(joined, ReportStoreTest::Lines(filled.report));
    ASSERT_GE(joined.size(), 3u);
    EXPECT_EQ(joined[0].rfind("|Bez kódu|31.12.2023|", 0), 0u) << joined[0];
    EXPECT_EQ(joined[1].rfind("|Cívka| 1. 1.2024|", 0), 0u) << joined[1];
    EXPECT_EQ(joined[2].rfind("|Cívka| 1. 1.2024|D7|10.00||1.00||", 0), 0u) << joined[2];
}

TEST_F(ReportPartsTest, ALineOfAMissingLotIsRefusedAsTheFilledReportRefusesIt) {
    AddRow(*doc, TestIssueLine{.lot = {store, 99, 99}, .number = 15, .client = novak, .date = 20240102});
    for (const int32_t kind : kKindsReadByCode) {
        const ReportRequest request{kind, kInputViewKind, PeriodParameters{}};
        ASSERT_TRUE(FillReport(Db(), store, request).refusal);
        FillAnswer answer = FillReportInParts(Db(), store, request, [](const FilledReport&) {}, {}, 0);
        ASSERT_TRUE(answer.refusal) << kind;
        EXPECT_EQ(answer.refusal->number, 85);
        EXPECT_EQ(answer.report.columns.size(), ReportColumns(kind).size());
    }
}

TEST_F(ReportPartsTest, WrittenAsTheRowsComeByteForByteAsTheWholeReport) {
    struct Format {
        const TextFormat& parts;
        TextWriter whole;
    };
    PeriodParameters empty;
    empty.from = 20300101;
    for (const Format& format : {Format{kPlainFormat, WritePlainText}, Format{kCsvFormat, WriteCsvText},
                                 Format{kHtmlFormat, WriteHtmlText}}) {
        for (const PeriodParameters& period : {PeriodParameters{}, empty}) {
            const ReportRequest request{4, kInputViewKind, period};
            std::ostringstream out;
            PartWriter writer(format.parts, out);
            FillAnswer answer = FillReportInParts(
                Db(), store, request, [&](const FilledReport& part) { writer.Part(part); }, {}, 0);
            writer.Finish(answer.report);
            EXPECT_EQ(out.str(), ReportText(FillReport(Db(), store, request).report, format.whole));
        }
    }
}

TEST_F(ReportPartsTest, AnotherKindComesAsOneSortedPart) {
    FillAnswer filled = FillReport(Db(), store, {5, kInputViewKind, PeriodParameters{}});
    ASSERT_FALSE(filled.refusal);
    Parts parts = InParts(5, PeriodParameters{});
    ASSERT_EQ(parts.lines.size(), 1u);
    EXPECT_EQ(parts.lines.front(), ReportStoreTest::Lines(filled.report));
    EXPECT_EQ(parts.answer.footer, filled.report.footer);
}

// Read as a list shows it (the detailed movements and issues): the first rows, then more at
// each step, always the start of the filled report's rows and at the end all of them; the
// footer once counted.
TEST_F(ReportPartsTest, ReadAsShownTheRowsOfTheFilledReportAStepAtATime) {
    // A line of another client, which the client's period leaves out.
    const int32_t svoboda = AddRow(*doc, TestClient{.store = store, .code = "C3", .surname = "Svoboda"});
    AddRow(*doc, TestIssueLine{.lot = {store, kVrtak, 3}, .number = 16, .client = svoboda, .date = 20240305});
    for (const auto& [kind, period] : KindsReadByCodeOverPeriods()) {
        const ReportRequest request{kind, kInputViewKind, period};
        FillAnswer filled = FillReport(Db(), store, request);
        ASSERT_FALSE(filled.refusal);
        const std::vector<std::string> whole = ReportStoreTest::Lines(filled.report);
        for (const int64_t rowsHeldWhole : {int64_t{0}, kRowsHeldWhole}) {
            SCOPED_TRACE(Case(kind, period) + " held " + std::to_string(rowsHeldWhole));
            ReportReading reading;
            ASSERT_FALSE(reading.Start(Db(), store, request, 1, rowsHeldWhole));
            EXPECT_EQ(reading.Report().title, filled.report.title);
            // A reading by code with rows left counts its footer while the list waits for
            // input; one held whole has it at once.
            EXPECT_EQ(reading.CountsFooter(), reading.HasMore());
            if (reading.CountsFooter()) {
                EXPECT_EQ(reading.Report().footer, "");
                ASSERT_FALSE(reading.CountFooter());
                EXPECT_FALSE(reading.CountsFooter());
            }
            // Held whole, or a code at a time (the whole period has codes left after its first).
            const bool wholePeriod = period.from == -1 && period.goodsId == -1 && period.clientId == -1;
            EXPECT_TRUE(rowsHeldWhole == 0 ? reading.HasMore() || !wholePeriod : !reading.HasMore());
            for (size_t steps = 0; reading.HasMore() && steps <= whole.size(); ++steps) {
                EXPECT_EQ(reading.Report().footer, filled.report.footer);
                const std::vector<std::string> read = ReportStoreTest::Lines(reading.Report());
                ASSERT_LE(read.size(), whole.size());
                EXPECT_TRUE(std::equal(read.begin(), read.end(), whole.begin()));
                // Each step adds a row, or reads the codes left that have none.
                ASSERT_FALSE(reading.ReadMore(1));
                EXPECT_TRUE(reading.Report().RowCount() > read.size() || !reading.HasMore());
            }
            EXPECT_FALSE(reading.HasMore());
            EXPECT_EQ(ReportStoreTest::Lines(reading.Report()), whole);
            EXPECT_EQ(reading.Report().footer, filled.report.footer);
            // Read to its end before the footer is counted: the footer of the rows read.
            ReportReading uncounted;
            ASSERT_FALSE(uncounted.Start(Db(), store, request, 1, rowsHeldWhole));
            ASSERT_FALSE(uncounted.ReadMore(SIZE_MAX));
            EXPECT_EQ(uncounted.Report().footer, filled.report.footer);
            // The rest at once after the first rows.
            ReportReading rest;
            ASSERT_FALSE(rest.Start(Db(), store, request, 1, rowsHeldWhole));
            ASSERT_FALSE(rest.ReadRest());
            EXPECT_FALSE(rest.HasMore());
            EXPECT_EQ(ReportStoreTest::Lines(rest.Report()), whole);
            EXPECT_EQ(rest.Report().footer, filled.report.footer);
        }
    }
}

// The issue lines far apart in the table and a line of another store between them: the
// footer takes several slices, the other store's lines count in none. Reading every row
// counts the rest.
TEST_F(ReportPartsTest, ReadAsShownCountsTheFooterASliceAtATime) {
    const int32_t other = AddRow(*doc, TestStore{.name = "Dílna"});
    AddRow(*doc, TestLot{.store = other, .goodsId = 1, .receipt = 1, .code = "V1"});
    AddRow(*doc, TestIssueLine{.lot = {other, 1, 1}, .number = 1, .client = novak, .date = 20240301});
    // On the last and first row ids of the slices (of 65,536 row ids).
    Db().Execute("UPDATE VYDEJ SET rowid = rowid * 65536 + rowid % 2", {});
    for (const auto& [kind, period] : KindsReadByCodeOverPeriods()) {
        SCOPED_TRACE(Case(kind, period));
        const ReportRequest request{kind, kInputViewKind, period};
        FillAnswer filled = FillReport(Db(), store, request);
        ASSERT_FALSE(filled.refusal);
        ReportReading counted;
        ASSERT_FALSE(counted.Start(Db(), store, request, 1, 0));
        // A reading that got to its last code at once has counted its footer too. The
        // merging kinds count slices of whole goods items, here one.
        const bool codesLeft = counted.HasMore();
        int slices = 0;
        for (; counted.CountsFooter() && slices < 100; ++slices) ASSERT_FALSE(counted.CountFooter());
        EXPECT_EQ(slices > (kind == 4 || kind == 6 ? 5 : 0), codesLeft);
        EXPECT_EQ(counted.Report().footer, filled.report.footer);
        ReportReading read;
        ASSERT_FALSE(read.Start(Db(), store, request, 1, 0));
        ASSERT_FALSE(read.ReadRest());
        EXPECT_FALSE(read.CountsFooter());
        EXPECT_EQ(read.Report().footer, filled.report.footer);
    }
}

TEST_F(ReportPartsTest, ReadAsShownSortsEveryRowAsTheFilledReportSortsThem) {
    for (const auto& [kind, column] : {std::pair{4, 1}, std::pair{4, 5}, std::pair{4, 8}, std::pair{4, 9},
                                       std::pair{6, 7}, std::pair{6, 10}, std::pair{6, 11}, std::pair{9, 3},
                                       std::pair{9, 6}, std::pair{11, 6}, std::pair{11, 7}, std::pair{14, 1},
                                       std::pair{14, 5}, std::pair{16, 2}, std::pair{20, 5}, std::pair{7, 3},
                                       std::pair{7, 7}, std::pair{12, 4}, std::pair{17, 4}}) {
        const ReportRequest request{kind, kInputViewKind, PeriodParameters{}};
        FillAnswer filled = FillReport(Db(), store, request);
        SortByColumn(filled.report, column);
        ReportReading reading;
        ASSERT_FALSE(reading.Start(Db(), store, request, 1, 0));
        ASSERT_TRUE(reading.HasMore());
        ASSERT_FALSE(reading.Sort(column));
        EXPECT_FALSE(reading.HasMore());
        EXPECT_EQ(ReportStoreTest::Lines(reading.Report()), ReportStoreTest::Lines(filled.report))
            << kind << " " << column;
    }
    // By the first column the rows read by code are in order already, and the rest is left
    // to read as the list comes to it.
    for (const int32_t kind : kKindsReadByCode) {
        const ReportRequest request{kind, kInputViewKind, PeriodParameters{}};
        ReportReading reading;
        ASSERT_FALSE(reading.Start(Db(), store, request, 1, 0));
        ASSERT_TRUE(reading.HasMore()) << kind;
        const size_t read = reading.Report().RowCount();
        ASSERT_FALSE(reading.Sort(0));
        EXPECT_TRUE(reading.HasMore()) << kind;
        EXPECT_EQ(reading.Report().RowCount(), read);
        ASSERT_FALSE(reading.ReadMore(SIZE_MAX));
        EXPECT_EQ(ReportStoreTest::Lines(reading.Report()), ReportStoreTest::Lines(FillReport(Db(), store, request).report))
            << kind;
    }
}

TEST_F(ReportPartsTest, ReadAsShownALineOfAMissingLotIsRefusedOnceTheCodesAreRead) {
    AddRow(*doc, TestIssueLine{.lot = {store, 99, 99}, .number = 15, .client = novak, .date = 20240102});
    // Code after code to the end, or the rest at once.
    for (const int32_t kind : kKindsReadByCode) {
      for (const bool rest : {false, true}) {
        // The clients' kinds meet the line with the first client's code, at the start.
        ReportReading reading;
        std::optional<Refusal> refusal = reading.Start(Db(), store, {kind, kInputViewKind, PeriodParameters{}}, 1, 0);
        if (!refusal) refusal = rest ? reading.ReadRest() : reading.ReadMore(SIZE_MAX);
        ASSERT_TRUE(refusal) << kind;
        EXPECT_EQ(refusal->number, 85);
        EXPECT_FALSE(reading.HasMore());
        EXPECT_EQ(reading.Report().RowCount(), 0u);
        EXPECT_EQ(reading.Report().columns.size(), ReportColumns(kind).size());
      }
    }
}

// A goods item whose lots differ in code: its groups take the code of their first lot, which
// a reading of one code's lots would not give, so the merging kinds are filled whole.
TEST_F(ReportPartsTest, ReadAsShownTheMergedMovementsOfAGoodsItemOfTwoCodesAreFilledWhole) {
    Db().Execute("UPDATE VECI SET KOD = 'V2' WHERE ID_VECI_VECI = ? AND ID_VECI_NAKUP = 2", {kVrtacka});
    for (const int32_t kind : kKindsReadByCode) {
        const ReportRequest request{kind, kInputViewKind, PeriodParameters{}};
        ReportReading reading;
        ASSERT_FALSE(reading.Start(Db(), store, request, 1, 0));
        const bool mergesGoodsItems = std::set<int32_t>{9, 11, 14, 16, 20}.contains(kind);
        EXPECT_EQ(reading.HasMore(), !mergesGoodsItems) << kind;
        ASSERT_FALSE(reading.ReadRest());
        EXPECT_EQ(ReportStoreTest::Lines(reading.Report()), ReportStoreTest::Lines(FillReport(Db(), store, request).report))
            << kind;
    }
}

// Walked page after page as a printout asks for its rows: every row of the filled report in
// its place, only a part or two held at a time; a page before those held reads from the
// start again.
TEST_F(ReportPartsTest, WalkedPageAfterPageTheRowsOfTheFilledReport) {
    for (const auto& [kind, period] : KindsReadByCodeOverPeriods()) {
        SCOPED_TRACE(Case(kind, period));
        const ReportRequest request{kind, kInputViewKind, period};
        FillAnswer filled = FillReport(Db(), store, request);
        ASSERT_FALSE(filled.refusal);
        const std::vector<std::string> whole = ReportStoreTest::Lines(filled.report);
        ReportWalk walk;
        ASSERT_FALSE(walk.Read(Db(), store, request, {}, 0));
        ASSERT_EQ(walk.RowCount(), whole.size());
        EXPECT_EQ(walk.Footer(), filled.report.footer);
        EXPECT_EQ(walk.Report().title, filled.report.title);
        auto page = [&](size_t first, size_t rows) {
            std::vector<std::string> lines;
            EXPECT_FALSE(walk.Hold(first, rows));
            for (size_t row = first; row < std::min(first + rows, whole.size()); ++row) {
                std::string& line = lines.emplace_back();
                for (size_t c = 0; c < walk.Report().columns.size(); ++c) line += (c > 0 ? "|" : "") + walk.Cell(row, c);
            }
            return lines;
        };
        // A page holds its rows and those after it of the parts read for it (the largest
        // part here has seven rows).
        std::vector<std::string> walked;
        for (size_t first = 0; first < whole.size(); first += 3) {
            const std::vector<std::string> rows = page(first, 3);
            walked.insert(walked.end(), rows.begin(), rows.end());
            EXPECT_LE(walk.Report().RowCount(), 3u + 7u) << first;
        }
        EXPECT_EQ(walked, whole);
        EXPECT_EQ(page(0, 2), std::vector<std::string>(whole.begin(), whole.begin() + std::min<size_t>(2, whole.size())));
    }
}

TEST_F(ReportPartsTest, WalkedALotGoneSinceTheCountIsRefused) {
    int refused = 0;
    for (const int32_t kind : kKindsReadByCode) {
        const ReportRequest request{kind, kInputViewKind, PeriodParameters{}};
        ReportWalk walk;
        ASSERT_FALSE(walk.Read(Db(), store, request, {}, 0));
        // The clients' kinds read their one client's rows, all of them, before the lot goes.
        if (walk.Report().RowCount() == walk.RowCount()) continue;
        Db().Execute("SAVEPOINT gone", {});
        Db().Execute("DELETE FROM VECI WHERE ID_VECI_VECI = ?", {kVrtak});
        std::optional<Refusal> refusal = walk.Hold(0, walk.RowCount());
        ASSERT_TRUE(refusal) << kind;
        EXPECT_EQ(refusal->number, 85);
        ++refused;
        Db().Execute("ROLLBACK TO gone", {});
        Db().Execute("RELEASE gone", {});
    }
    EXPECT_EQ(refused, 7);
}

}  // namespace
}  // namespace vemoly::test
