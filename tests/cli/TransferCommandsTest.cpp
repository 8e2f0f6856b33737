#include <gtest/gtest.h>

#include "TwoStoresCliTest.h"

namespace vemoly::test {
namespace {

// "Sklad" holds receipt 1 with 10 hammers for 100 (4 of them went to NOVAK on 12 March and
// came back on 20 March) and 2 saws.
class TransferCommandsTest : public TwoStoresCliTest {
protected:
    void SetUp() override {
        TwoStoresCliTest::SetUp();
        Seed([](CVemolDoc& doc) {
            AddRow(doc, TestLot{.store = 0,
                                .goodsId = 0,
                                .receipt = 0,
                                .date = 20070310,
                                .bought = 10,
                                .remaining = 10,
                                .code = "KLADIVO",
                                .name = "Zboží KLADIVO",
                                .total = 100});
            AddRow(doc, TestLot{.store = 0,
                                .goodsId = 1,
                                .receipt = 0,
                                .date = 20070310,
                                .bought = 2,
                                .remaining = 2,
                                .code = "PILA",
                                .name = "Zboží PILA",
                                .total = 60});
            AddRow(doc, TestClient{.store = 0, .id = 0});
            AddRow(doc, TestIssueLine{.lot = {0, 0, 0},
                                      .number = 0,
                                      .client = 0,
                                      .date = 20070312,
                                      .out = 0,
                                      .issued = 4,
                                      .lastReturn = 20070320});
        });
    }
};

TEST_F(TransferCommandsTest, MovesPartsAndWholeLotsAndPrintsThemAsTheTargetHoldsThem) {
    CliResult moved =
        Run({"transfer", "--store", "Sklad", "--to", "dílna", "1;kladivo;3", "1;PILA", "--yes"});
    ASSERT_EQ(moved.status, 0) << moved.err;
    EXPECT_EQ(moved.out, "1\tKLADIVO\t3.00\t3.00\n1\tPILA\t2.00\t2.00\n");
    EXPECT_EQ(Run({"goods", "list", "--store", "Sklad", "--all"}).out, "0\tKLADIVO\tZboží KLADIVO\t7.00\n");
    EXPECT_EQ(Run({"goods", "list", "--store", "Dílna"}).out,
              "0\tKLADIVO\tZboží KLADIVO\t3.00\n1\tPILA\tZboží PILA\t2.00\n");

    CliResult whole = Run({"transfer", "--store", "Sklad", "--to", "Dílna", "1;KLADIVO"});
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(whole.out, "1\tKLADIVO\t10.00\t10.00\n");
    EXPECT_EQ(Run({"client", "list", "--store", "Dílna"}).out, "1\tNOVAK\tJan\tNovák\t\t1\n");
}

// Saws received in the workshop too are the workshop's goods "pila": the moved pieces join them.
TEST_F(TransferCommandsTest, PiecesJoinTheGoodsTheTargetKeepsUnderTheCode) {
    Seed([](CVemolDoc& doc) {
        AddRow(doc,
               TestLot{.store = 1, .goodsId = 7, .receipt = 5, .bought = 1, .code = "pila", .name = "Pilka"});
    });
    CliResult moved = Run({"transfer", "--store", "Sklad", "--to", "Dílna", "1;PILA;1"});
    ASSERT_EQ(moved.status, 0) << moved.err;
    EXPECT_EQ(moved.out, "1\tpila\t1.00\t1.00\n");
    EXPECT_EQ(Run({"goods", "list", "--store", "Dílna"}).out, "7\tpila\tPilka\t2.00\n");
}

TEST_F(TransferCommandsTest, RefusalsAndUsage) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string errStart;
    } cases[] = {
        {{"--to", "Sklad", "1;PILA"}, 3, "message 16\n"},
        {{"--to", "Dílna", "2;PILA"}, 3, "message 53\n"},
        {{"--to", "Dílna", "1;PILA;x"}, 3, "message 147\n"},
        {{"--to", "Dílna", "1;PILA;3"}, 3, "message 148\n"},
        {{"--to", "Dílna", "1;KLADIVO;11"}, 3, "message 148\n"},
        {{"--to", "Dílna", "1;KLADIVO;8"},
         3,
         "message 0\nNelze provést snížení počtu nakoupených kusů, protože dne 12. 3.2007"},
        {{"--to", "Dílna"}, 2, "chybí šarže"},
        {{"1;PILA"}, 2, "chybí volba --to"},
        {{"--to", "Dílna", "1;PILA;1;1"}, 2, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"transfer", "--store", "Sklad"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        CliResult result = Run(arguments);
        SCOPED_TRACE(result.err);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err.rfind(c.errStart, 0), 0u);
    }
    EXPECT_EQ(Run({"goods", "list", "--store", "Dílna", "--all"}).out, "");
}

}  // namespace
}  // namespace vemoly::test
