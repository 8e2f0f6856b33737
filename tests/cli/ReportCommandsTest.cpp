#include <gtest/gtest.h>

#include <filesystem>

#include "TwoStoresCliTest.h"

namespace vemoly::test {
namespace {

class ReportCommandsTest : public TwoStoresCliTest {
protected:
    void SetUp() override {
        TwoStoresCliTest::SetUp();
        Seed([](CVemolDoc& doc) {
            auto lot = [&doc](int32_t store, int32_t goods, const std::string& code, int32_t receipt, int32_t date,
                              double bought, double total, double remaining, const std::string& document) {
                AddRow(doc, TestLot{.store = store,
                                    .goodsId = goods,
                                    .receipt = receipt,
                                    .date = date,
                                    .bought = bought,
                                    .remaining = remaining,
                                    .code = code,
                                    .name = "Zboží " + code,
                                    .total = total,
                                    .document = document});
            };
            lot(0, 1, "B1", 0, 20070105, 4, 40, 1, "D-1");
            lot(0, 2, "A2", 0, 20070105, 2, 10, 2, "D-1");
            lot(0, 1, "B1", 1, 20070201, 1, 3, 1, "D-2");
            lot(1, 3, "C3", 0, 20070105, 9, 9, 9, "");
            AddRow(doc, TestClient{.store = 0, .id = 0, .code = "K1"});
            AddRow(doc, TestIssueLine{.lot = {0, 1, 0}, .number = 0, .client = 0, .date = 20070301, .issued = 3});
        });
    }
};

TEST_F(ReportCommandsTest, TextAsTheViewShowsIt) {
    const std::string headings = "Kód zboží\tNázev\tNakoupeno\tV ceně\tZůstatek\tV ceně\n";
    CliResult stock = Run({"report", "8", "--store", "Sklad"});
    EXPECT_EQ(stock.status, 0);
    EXPECT_EQ(stock.out, "Aktuální stav vemolu\n" + headings +
                             "A2\tZboží A2\t2.00\t10.00\t2.00\t10.00\n"
                             "B1\tZboží B1\t5.00\t43.00\t2.00\t13.00\n"
                             "nalezeno záznamů: 2  -  celkový zůstatek 4.00 ks. v ceně 23.00 Kč.\n");
    EXPECT_EQ(Run({"report", "6", "--store", "Sklad", "--goods", "b1", "--client", "K1", "--to", "31.3.2007"}).out,
              "Výdej zboží Zboží B1 klientovi Jan Novák do 31. 3.2007\n"
              "Kód zboží\tNázev\tZe dne\tZ dokladu\tCena ks.\tVydáno ks.\tVráceno ks.\tZbývá vrátit ks.\t"
              "Datum výdeje\tVrátit do\tKlient\tPoznámka k výdeji\n"
              "B1\tZboží B1\t 5. 1.2007\tD-1\t10.00\t3.00\t0.00\t3.00\t 1. 3.2007\t\tK1 (Jan Novák)\t\n"
              "nalezeno záznamů: 1  -  klientů: 1  -  vydáno 3.00 ks. - zbývá vrátit 3.00 ks.\n");
    CliResult empty = Run({"report", "5", "--store", "Sklad", "--from", "1.1.2030"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out,
              "Příjem zboží od  1. 1.2030\n"
              "Kód zboží\tNázev\tZe dne\tZ dokladu\tCena ks.\tPřijato\tV ceně\tZůstatek\tV ceně\tDatum\n"
              "nebyl nalezen žádný odpovídající záznam\n");
}

TEST_F(ReportCommandsTest, SortByAColumnOtherThanTheFirst) {
    CliResult sorted = Run({"report", "3", "--store", "Sklad", "--sort", "6"});
    EXPECT_EQ(sorted.status, 0);
    EXPECT_NE(sorted.out.find("\nB1\tZboží B1\t 1. 2.2007\tD-2\t3.00\t1.00\t3.00\t1.00\t3.00\n"
                              "A2\tZboží A2\t 5. 1.2007\tD-1\t5.00\t2.00\t10.00\t2.00\t10.00\n"
                              "B1\tZboží B1\t 5. 1.2007\tD-1\t10.00\t4.00\t40.00\t1.00\t10.00\n"),
              std::string::npos)
        << sorted.out;
}

TEST_F(ReportCommandsTest, MovementsWrittenAsReadAsTheSortedReport) {
    const std::string file = (cli.Dir() / "pohyby.csv").string();
    for (const char* format : {"text", "csv"}) {
        CliResult read = Run({"report", "4", "--store", "Sklad", "--format", format});
        EXPECT_EQ(read.status, 0);
        EXPECT_EQ(read.out, Run({"report", "4", "--store", "Sklad", "--format", format, "--sort", "0"}).out);
        EXPECT_EQ(Run({"report", "4", "--store", "Sklad", "--format", format, "--out", file}).status, 0);
        EXPECT_EQ(ReadFile(file), read.out) << format;
    }
    EXPECT_EQ(Run({"report", "4", "--store", "Sklad"}).out,
              "Pohyb na vemolě\n"
              "Kód zboží\tNázev\tZe dne\tZ dokladu\tCena ks.\tPříjem ks.\tVýdej ks.\tVrácení ks.\tDatum\tKlient\n"
              "A2\tZboží A2\t 5. 1.2007\tD-1\t5.00\t2.00\t\t\t 5. 1.2007\t\n"
              "B1\tZboží B1\t 5. 1.2007\tD-1\t10.00\t4.00\t\t\t 5. 1.2007\t\n"
              "B1\tZboží B1\t 1. 2.2007\tD-2\t3.00\t1.00\t\t\t 1. 2.2007\t\n"
              "B1\tZboží B1\t 5. 1.2007\tD-1\t10.00\t\t3.00\t\t 1. 3.2007\tK1 (Jan Novák)\n"
              "příjem: 3 záznamů, 7.00 ks. -  výdej: 1 záznamů, 3.00 ks - vráceni: 0 záznamů, 0.00 ks\n");
}

struct Refused {
    std::vector<std::string> arguments;
    int status;
    std::string err;  // its start
};

TEST_F(ReportCommandsTest, FormsRefuseAsTheDialogsDo) {
    const std::vector<Refused> cases = {
        {{"report", "6", "--store", "Sklad", "--client", "NOPE"}, 3, "message 86\n"},
        {{"report", "4", "--store", "Sklad", "--goods", "C3"}, 3, "message 82\n"},
        {{"report", "4", "--store", "Sklad", "--from", "30.2.2007"}, 3, "message 81\n"},
        {{"report", "19", "--store", "Sklad", "--limit", "x"}, 3, "message 142\n"},
        {{"report", "21", "--store", "Sklad", "--date", "31.2.2007"}, 3, "message 154\n"},
        {{"search", "--store", "Sklad", "--bought-from", "0"}, 3, "message 87\n"},
        {{"search", "--store", "Sklad", "--name", "a*"}, 3, "message 98\n"},
        {{"report", "19", "--store", "Sklad"}, 2, "chybí volba --limit"},
        {{"report", "4", "--store", "Sklad", "--client", "K1"}, 2, "neznámá volba --client"},
        {{"report", "3", "--store", "Sklad", "--date", "1.1.2007"}, 2, "neznámá volba --date"},
        {{"report", "13", "--store", "Sklad"}, 2, "neznámý druh sestavy"},
        {{"report", "18", "--store", "Sklad"}, 2, "neznámý druh sestavy"},
        {{"report", "3", "--store", "Sklad", "--sort", "9"}, 2, "neplatný sloupec"},
        {{"report", "3", "--store", "Sklad", "--format", "xlsx"}, 2, "formát xlsx potřebuje"},
        {{"report", "3", "--store", "Sklad", "--format", "pdf"}, 2, "neznámý formát"},
        {{"search", "--store", "Sklad", "--doc-exact", "2"}, 2, "--doc-exact bere 0 nebo 1"},
    };
    for (const Refused& c : cases) {
        CliResult result = Run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments[1];
        EXPECT_EQ(result.err.substr(0, c.err.size()), c.err) << result.err;
    }
}

TEST_F(ReportCommandsTest, SearchStartsLikeTheForm) {
    // Code and name exact by default; document and note not.
    EXPECT_EQ(Run({"search", "--store", "Sklad", "--code", "b"}).out.find("\nB1\t"), std::string::npos);
    CliResult found = Run({"search", "--store", "Sklad", "--code", "b", "--code-exact", "0", "--doc", "2"});
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.out,
              "Výsledek vyhledávání\n"
              "Kód zboží\tNázev\tPoznámka\tZe dne\tZ dokladu\tCena ks.\tPřijato\tV ceně\tZůstatek\tV ceně\n"
              "B1\tZboží B1\t\t 1. 2.2007\tD-2\t3.00\t1.00\t3.00\t1.00\t3.00\n"
              "záznamů: 1  -  nakoupeno 1.00 ks. v ceně 3.00 Kč  -  zůstatek 1.00 ks. v ceně 3.00 Kč\n");
}

TEST_F(ReportCommandsTest, FilesInEveryFormat) {
    CliResult html = Run({"report", "19", "--store", "Sklad", "--limit", "3", "--format", "html"});
    EXPECT_EQ(html.status, 0);
    EXPECT_EQ(html.out.rfind("<meta charset=\"utf-8\">\r\n<H2 ALIGN=\"CENTER\"><U>Seznam zboží", 0), 0u);
    for (const char* format : {"html", "csv", "xlsx", "text"}) {
        const std::string out = (cli.Dir() / (std::string("report.") + format)).string();
        CliResult written = Run({"report", "3", "--store", "Sklad", "--format", format, "--out", out});
        EXPECT_EQ(written.status, 0) << format;
        EXPECT_EQ(written.out, "");
        EXPECT_GT(std::filesystem::file_size(out), 0u) << format;
    }
    for (auto [format, message] : {std::pair{"html", "message 143\n"}, std::pair{"xlsx", "message 146\n"}}) {
        CliResult failed = Run({"report", "3", "--store", "Sklad", "--format", format, "--out", "/nonexistent/x"});
        EXPECT_EQ(failed.status, 3);
        EXPECT_EQ(failed.err.rfind(message, 0), 0u) << failed.err;
    }
}

}  // namespace
}  // namespace vemoly::test
