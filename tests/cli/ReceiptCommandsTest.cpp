#include <gtest/gtest.h>

#include "common/TestRows.h"
#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

// A program directory with the store "Sklad" and its client NOV; the CLI opens the
// database only after the set-up has closed it.
class ReceiptCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CVemolDoc doc(cli.Dir().string());
        AddRow(doc, TestClient{.store = AddRow(doc, TestStore{.name = "Sklad"}), .code = "NOV"});
    }
    CliResult Run(std::vector<std::string> words) {
        words.insert(words.begin() + 1, {"--store", "Sklad"});
        return cli.Run(words);
    }
    CliRunner cli;
};

TEST_F(ReceiptCommandsTest, ReceiveIssueAndShowTheLots) {
    CliResult first = Run(
        {"receive", "--date", "10.3.2007", "--doc", "FA 12", "K1;Kladivo;5;120;na dílnu", "K2;Pila;2,5;80"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "1\n");
    CliResult topUp = Run({"receive", "--date", "12.3.2007", "+k1;;3;100", "K4;Šroub;10;1"});
    ASSERT_EQ(topUp.status, 0) << topUp.err;
    EXPECT_EQ(topUp.out, "2\n");
    CliResult into = Run({"receive", "--date", "1.1.2000", "--into", "1", "K3;Vrták;1;5"});
    ASSERT_EQ(into.status, 0) << into.err;
    EXPECT_EQ(into.out, "1\n");

    CliResult issued = Run({"issue", "--client", "NOV", "--date", "15.3.2007", "--return-by", "30.3.2007",
                            "K1;1;4;do dílny", "K1;2;1"});
    ASSERT_EQ(issued.status, 0) << issued.err;
    EXPECT_EQ(issued.out, "1\n");

    CliResult lots = Run({"lots", "K1"});
    ASSERT_EQ(lots.status, 0) << lots.err;
    EXPECT_EQ(lots.out,
              "1\tK1\tKladivo\t1\t10. 3.2007\t5.00\t120.00\t1.00\tFA 12\tna dílnu\n"
              "1\tK1\tKladivo\t2\t12. 3.2007\t3.00\t100.00\t2.00\t\t\n");
    // With --date each lot also tells its stock on that day by the stock model.
    CliResult onDay = Run({"lots", "--date", "14.3.2007", "K1"});
    ASSERT_EQ(onDay.status, 0) << onDay.err;
    EXPECT_EQ(onDay.out,
              "1\tK1\tKladivo\t1\t10. 3.2007\t5.00\t120.00\t1.00\tFA 12\tna dílnu\t5.00\n"
              "1\tK1\tKladivo\t2\t12. 3.2007\t3.00\t100.00\t2.00\t\t\t3.00\n");
    EXPECT_EQ(Run({"lots", "--date", "16.3.2007", "K1"}).out,
              "1\tK1\tKladivo\t1\t10. 3.2007\t5.00\t120.00\t1.00\tFA 12\tna dílnu\t1.00\n"
              "1\tK1\tKladivo\t2\t12. 3.2007\t3.00\t100.00\t2.00\t\t\t2.00\n");
    EXPECT_NE(Run({"lots", "--date", "11.3.2007", "K1"}).out.find("\t\t\t0.00\n"), std::string::npos);
    CliResult badDay = Run({"lots", "--date", "32.3.2007"});
    EXPECT_EQ(badDay.status, 3);
    EXPECT_EQ(badDay.err.rfind("message 154\n", 0), 0u);
    // Added into receipt 1: its date and document, not the ones given.
    EXPECT_NE(Run({"lots", "K3"}).out.find("\tK3\tVrták\t1\t10. 3.2007\t1.00\t5.00\t1.00\tFA 12\t\n"),
              std::string::npos);

    EXPECT_EQ(Run({"stock", "K1", "1", "14.3.2007"}).out, "5.00\n");
    EXPECT_EQ(Run({"stock", "K1", "1", "15.3.2007"}).out, "1.00\n");
    EXPECT_EQ(Run({"stock", "K1", "2", "11.3.2007"}).out, "0.00\n");
}

TEST_F(ReceiptCommandsTest, RefusalsAreTheCardsMessages) {
    ASSERT_EQ(Run({"receive", "--date", "10.3.2007", "K1;Kladivo;5;120"}).status, 0);
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string firstLine;
    };
    const Case cases[] = {
        {{"receive", "--date", "10.3.2007", "K2;Pila;1,255;1"}, 3, "message 32"},
        {{"receive", "--date", "10.3.2007", "k1;Kladivo;1;1"}, 3, "message 35"},
        {{"receive", "--date", "10.3.2007", "+K9;;1;1"}, 3, "message 34"},
        {{"receive", "--date", "10.3.2007", "K2;Pila;1;1", "k2;Pila;1;1"}, 3, "message 41"},
        {{"receive", "--date", "", "K2;Pila;1;1"}, 3, "message 38"},
        {{"receive", "--date", "10.3.2007", "--into", "1", "+K1;;1;1"}, 3, "message 144"},
        {{"receive", "--date", "10.3.2007", "--into", "7", "K2;Pila;1;1"}, 3, "message 0"},
        {{"receive", "--date", "10.3.2007", "K2;Pila"}, 2, ""},
        {{"issue", "--client", "NOV", "--date", "9.3.2007", "K1;1;1"}, 3, "message 59"},
        {{"issue", "--client", "NOV", "--date", "11.3.2007", "K1;2;1"}, 3, "message 51"},
        {{"issue", "--client", "NOV", "--date", "11.3.2007", "K1;1;1", "K1;1;1"}, 3, "message 50"},
        {{"issue", "--client", "NOV", "--date", "11.3.2007", "--return-by", "10.3.2007", "K1;1;1"},
         3,
         "message 153"},
        {{"issue", "--client", "XY", "--date", "11.3.2007", "K1;1;1"}, 3, "message 61"},
        {{"issue", "--client", "NOV", "--date", "11.3.2007", "K1;x;1"}, 2, ""},
        {{"stock", "K9", "1", "11.3.2007"}, 3, "message 53"},
        {{"stock", "K1", "3", "11.3.2007"}, 3, "message 0"},
    };
    for (const Case& c : cases) {
        CliResult result = Run(c.words);
        EXPECT_EQ(result.status, c.status) << c.words.back() << "\n" << result.err;
        EXPECT_EQ(result.out, "");
        if (!c.firstLine.empty()) {
            EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.firstLine) << result.err;
        }
    }
    EXPECT_EQ(Run({"lots"}).out, "0\tK1\tKladivo\t1\t10. 3.2007\t5.00\t120.00\t5.00\t\t\n");
}

}  // namespace
}  // namespace vemoly::test
