// The printouts as PDF files, read back with pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

std::string Output(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return text;
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, read);
    pclose(pipe);
    return text;
}

int PdfPages(const std::filesystem::path& pdf) {
    std::string info = Output("pdfinfo '" + pdf.string() + "'");
    size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The text of one page (0: all), with runs of blanks squeezed to one.
std::string PdfText(const std::filesystem::path& pdf, int page = 0) {
    std::string range = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    std::string text = Output("pdftotext -layout" + range + " '" + pdf.string() + "' -");
    std::string squeezed;
    for (char c : text)
        if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
    return squeezed;
}

class PrintCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(cli.Run({"store", "add", "Sklad"}).status, 0);
        ASSERT_EQ(cli.Run({"client", "add", "--store", "Sklad", "NOV", "Jan", "Novák"}).status, 0);
        ASSERT_EQ(cli.Run({"settings", "set", "--name", "Jana Skladová"}).status, 0);
    }
    CliResult Print(std::vector<std::string> words) {
        words.insert(words.begin(), "print");
        words.insert(words.end(), {"--pdf", Pdf().string()});
        return cli.Run(words);
    }
    std::filesystem::path Pdf() const { return cli.Dir() / "out.pdf"; }

    CliRunner cli;
};

TEST_F(PrintCommandsTest, ReceiptAndIssueSlips) {
    ASSERT_EQ(cli.Run({"receive", "--store", "Sklad", "--date", "10.3.2007", "--doc", "FA 12",
                       "K1;Kladivo;5;120", "K2;Pila;2,5;80;na dílnu"})
                  .status,
              0);
    ASSERT_EQ(
        cli.Run({"issue", "--store", "Sklad", "--client", "NOV", "--date", "15.3.2007", "K1;1;4"}).status, 0);

    CliResult receipt = Print({"receipt", "--store", "Sklad", "1"});
    ASSERT_EQ(receipt.status, 0) << receipt.err;
    EXPECT_EQ(receipt.out, "1\n");
    EXPECT_EQ(PdfPages(Pdf()), 1);
    std::string text = PdfText(Pdf());
    for (const char* expected :
         {"Příjem zboží do vemolu: Sklad", "Č. příjemky : 1", "Datum : 10. 3.2007", "Doklad : FA 12",
          "K1 Kladivo 120.00 5.00 600.00", "K2 Pila 80.00 2.50 200.00 na dílnu",
          "Celkem položek: 2, kusů: 7.50, cena: 800.00 Kč", "strana 1 / 1", "Zpracováno dne"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }

    CliResult issue = Print({"issue", "--store", "Sklad", "1", "--paper", "A5"});
    ASSERT_EQ(issue.status, 0) << issue.err;
    text = PdfText(Pdf());
    for (const char* expected :
         {"Výdej zboží ze vemolu: Sklad", "Č. výdejky : 1", "Klient : NOV (Jan Novák)",
          "K1 Kladivo 120.00 4.00 480.00", "Celkem položek: 1, kusů: 4.00, cena: 480.00 Kč"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_NE(Output("pdfinfo '" + Pdf().string() + "'").find("(A5)"), std::string::npos);
}

TEST_F(PrintCommandsTest, LongReceiptRunsOverPagesWithTheTotalOnTheLast) {
    std::vector<std::string> receive = {"receive", "--store", "Sklad", "--date", "10.3.2007"};
    for (int i = 100; i < 180; ++i)
        receive.push_back(std::string("K").append(std::to_string(i)).append(";Zboží;1;10"));
    ASSERT_EQ(cli.Run(receive).status, 0);
    CliResult printed = Print({"receipt", "--store", "Sklad", "1"});
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, "2\n");
    EXPECT_EQ(PdfPages(Pdf()), 2);
    EXPECT_NE(PdfText(Pdf(), 1).find("strana 1 / 2"), std::string::npos);
    EXPECT_EQ(PdfText(Pdf(), 1).find("Celkem položek"), std::string::npos);
    std::string second = PdfText(Pdf(), 2);
    EXPECT_NE(second.find("strana 2 / 2"), std::string::npos);
    EXPECT_NE(second.find("Celkem položek: 80, kusů: 80.00, cena: 800.00 Kč"), std::string::npos);
    EXPECT_NE(second.find("K179"), std::string::npos);
}

TEST_F(PrintCommandsTest, RefusalsLeaveNoFile) {
    struct Case {
        std::vector<std::string> words;
        const char* message;
    };
    for (const Case& c : {Case{{"receipt", "--store", "Sklad", "1"}, "message 107\n"},
                          Case{{"issue", "--store", "Sklad", "3"}, "message 104\n"},
                          Case{{"cards", "--store", "Sklad", "--filled", "1;K1"}, "message 125\n"},
                          Case{{"cards", "--store", "Sklad", "--headers"}, "message 124\n"}}) {
        CliResult refused = Print(c.words);
        EXPECT_EQ(refused.status, 3) << c.words[0];
        EXPECT_EQ(refused.err.substr(0, refused.err.find('\n') + 1), c.message);
        EXPECT_FALSE(std::filesystem::exists(Pdf()));
    }
    EXPECT_EQ(Print({"cards", "--filled", "--empty"}).status, 2);
    EXPECT_EQ(Print({"stores", "--paper", "A3"}).status, 2);
    EXPECT_EQ(cli.Run({"print", "stores"}).status, 2);
}

// Two-digit days and months, so that a date column too narrow for a whole date shows.
TEST_F(PrintCommandsTest, RemindersOnePagePerClient) {
    ASSERT_EQ(cli.Run({"client", "add", "--store", "Sklad", "ABR", "Eva", "Abrahámová"}).status, 0);
    ASSERT_EQ(cli.Run({"receive", "--store", "Sklad", "--date", "10.11.2007", "K1;Kladivo;5;120", "K2;Pila;2;80"})
                  .status,
              0);
    for (const char* line : {"K1;1;3", "K2;1;1"}) {
        ASSERT_EQ(cli.Run({"issue", "--store", "Sklad", "--client", "NOV", "--date", "12.11.2007", "--return-by",
                           "15.11.2007", line})
                      .status,
                  0);
    }
    ASSERT_EQ(cli.Run({"issue", "--store", "Sklad", "--client", "ABR", "--date", "12.11.2007", "--return-by",
                       "30.11.2007", "K1;1;1"})
                  .status,
              0);

    CliResult all = Print({"reminders", "--store", "Sklad", "--date", "2.12.2007"});
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, "2\n");
    std::string abraham = PdfText(Pdf(), 1);
    for (const char* expected : {"Upomínka vrácení zboží do vemolu: Sklad", "Klient : ABR (Eva Abrahámová)",
                                 "Ke dni : 2.12.2007", "Vyřizuje : Jana Skladová", "Podpis :",
                                 "K1 Kladivo 10.11.2007 1.00 120.00 12.11.2007 30.11.2007 2",
                                 "Celkem položek: 1, kusů: 1.00, v ceně: 120.00 Kč", "strana 1 / 1"}) {
        EXPECT_NE(abraham.find(expected), std::string::npos) << expected << "\n" << abraham;
    }
    std::string novak = PdfText(Pdf(), 2);
    for (const char* expected : {"Klient : NOV (Jan Novák)", "K1 Kladivo 10.11.2007 3.00 360.00 12.11.2007 15.11.2007 17",
                                 "K2 Pila 10.11.2007 1.00 80.00 12.11.2007 15.11.2007 17",
                                 "Celkem položek: 2, kusů: 4.00, v ceně: 440.00 Kč"}) {
        EXPECT_NE(novak.find(expected), std::string::npos) << expected << "\n" << novak;
    }

    CliResult one = Print({"reminders", "--store", "Sklad", "--date", "20.11.2007", "--client", "NOV"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, "1\n");
    std::filesystem::remove(Pdf());
    CliResult none = Print({"reminders", "--store", "Sklad", "--date", "20.11.2007", "--client", "ABR"});
    EXPECT_EQ(none.status, 3);
    EXPECT_FALSE(std::filesystem::exists(Pdf()));
    EXPECT_EQ(Print({"reminders", "--store", "Sklad", "--date", "30.2.2007"}).err.substr(0, 12), "message 154\n");
}

TEST_F(PrintCommandsTest, StoreAndClientLists) {
    ASSERT_EQ(cli.Run({"store", "add", "Dílna", "--note", "u garáží"}).status, 0);
    ASSERT_EQ(cli.Run({"client", "add", "--store", "Sklad", "ABR", "Eva", "Abrahámová", "--note", "brigáda"})
                  .status,
              0);
    ASSERT_EQ(Print({"stores"}).status, 0);
    std::string stores = PdfText(Pdf());
    EXPECT_NE(stores.find("Seznam vemolů"), std::string::npos);
    EXPECT_NE(stores.find("Název vemolu Poznámka"), std::string::npos);
    EXPECT_LT(stores.find("Dílna u garáží"), stores.find("Sklad"));  // the newest first, as the list shows

    ASSERT_EQ(Print({"clients", "--store", "Sklad"}).status, 0);
    std::string clients = PdfText(Pdf());
    EXPECT_NE(clients.find("Seznam klientů"), std::string::npos);
    EXPECT_NE(clients.find("Kód Jméno Příjmení Poznámka"), std::string::npos);
    EXPECT_LT(clients.find("ABR Eva Abrahámová brigáda"), clients.find("NOV Jan Novák"));
}

TEST_F(PrintCommandsTest, FilledCardCountsDownWhatIsStillOut) {
    ASSERT_EQ(
        cli.Run({"receive", "--store", "Sklad", "--date", "10.3.2007", "--doc", "FA 12", "K1;Kladivo;10;25"})
            .status,
        0);
    ASSERT_EQ(
        cli.Run({"issue", "--store", "Sklad", "--client", "NOV", "--date", "12.3.2007", "K1;1;3;ven"}).status,
        0);
    ASSERT_EQ(
        cli.Run({"issue", "--store", "Sklad", "--client", "NOV", "--date", "14.3.2007", "K1;1;2"}).status, 0);
    CliResult filled = Print({"cards", "--store", "Sklad", "--filled", "1;k1"});
    ASSERT_EQ(filled.status, 0) << filled.err;
    EXPECT_EQ(filled.out, "1\n");
    std::string text = PdfText(Pdf());
    for (const char* expected :
         {"Jana Skladová", "Kód: K1", "Název: Kladivo", "Přijato dne: 10. 3.2007", "Počet kusů: 10.00",
          "Cena celkem: 250.00 Kč", "Cena 1 kusu: 25.00 Kč", "Doklad: FA 12",
          "Vydáno dne Vydáno ks. V ceně Zůstatek ks. Klient Poznámka",
          "12. 3.2007 3.00 75.00 7.00 NOV (Jan Novák) ven", "14. 3.2007 2.00 50.00 5.00"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    ASSERT_EQ(Print({"cards", "--store", "Sklad", "--headers", "1;K1"}).status, 0);
    EXPECT_EQ(PdfText(Pdf()).find("NOV (Jan Novák)"), std::string::npos);
    CliResult empty = Print({"cards", "--empty"});
    ASSERT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(PdfPages(Pdf()), 1);
    EXPECT_EQ(PdfText(Pdf()).find("K1"), std::string::npos);
}

TEST_F(PrintCommandsTest, ReportWithTitleColumnsAndFonts) {
    ASSERT_EQ(
        cli.Run({"receive", "--store", "Sklad", "--date", "10.3.2007", "K1;Kladivo;5;120", "K2;Pila;2;80"})
            .status,
        0);
    CliResult report = Print({"report", "8", "--store", "Sklad"});
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_EQ(report.out, "1\n");
    std::string text = PdfText(Pdf());
    for (const char* expected :
         {"Jana Skladová", "Aktuální stav vemolu", "Kód zboží Název", "K1 Kladivo 5.00 600.00",
          "nalezeno záznamů: 2 - celkový zůstatek 7.00 ks. v ceně 760.00 Kč.", "strana 1 / 1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }

    // --sort orders the rows as a click on that column's heading does.
    ASSERT_EQ(Print({"report", "8", "--store", "Sklad", "--sort", "2"}).status, 0);
    text = PdfText(Pdf());
    EXPECT_LT(text.find("K2 Pila 2.00"), text.find("K1 Kladivo 5.00")) << text;

    // Only the ticked boxes print; the title is the dialog's.
    report = Print({"report", "8", "--store", "Sklad", "--columns", "1,4", "--title", "Stav k inventuře"});
    ASSERT_EQ(report.status, 0) << report.err;
    text = PdfText(Pdf());
    EXPECT_NE(text.find("Stav k inventuře"), std::string::npos) << text;
    EXPECT_NE(text.find("Kladivo 5.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("K1 "), std::string::npos) << text;
    EXPECT_EQ(text.find("600.00"), std::string::npos) << text;

    std::filesystem::remove(Pdf());
    CliResult tooBig = Print({"report", "8", "--store", "Sklad", "--row-font", "Times New Roman,400"});
    EXPECT_EQ(tooBig.status, 3);
    EXPECT_EQ(tooBig.err.substr(0, 12), "message 108\n");
    EXPECT_FALSE(std::filesystem::exists(Pdf()));
    EXPECT_EQ(Print({"report", "8", "--store", "Sklad", "--columns", "12"}).status, 2);
    EXPECT_EQ(Print({"report", "8", "--store", "Sklad", "--row-font", "Arial"}).status, 2);
}

TEST_F(PrintCommandsTest, EmptyReportAndSearchPrintOnePageWithTheFooter) {
    CliResult empty = Print({"report", "5", "--store", "Sklad", "--from", "1.1.2007"});
    ASSERT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(PdfPages(Pdf()), 1);
    EXPECT_NE(PdfText(Pdf()).find("nebyl nalezen žádný odpovídající záznam"), std::string::npos);

    ASSERT_EQ(
        cli.Run({"receive", "--store", "Sklad", "--date", "10.3.2007", "K1;Kladivo;5;120", "K2;Pila;2;80"})
            .status,
        0);
    CliResult search = Print({"search", "--store", "Sklad", "--code", "K2"});
    ASSERT_EQ(search.status, 0) << search.err;
    std::string text = PdfText(Pdf());
    EXPECT_NE(text.find("Výsledek vyhledávání"), std::string::npos) << text;
    EXPECT_NE(text.find("Pila"), std::string::npos);
    EXPECT_EQ(text.find("Kladivo"), std::string::npos);
}

}  // namespace
}  // namespace vemoly::test
