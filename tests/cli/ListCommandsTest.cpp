#include <gtest/gtest.h>

#include "TwoStoresCliTest.h"

namespace vemoly::test {
namespace {

using ListCommandsTest = TwoStoresCliTest;

TEST_F(ListCommandsTest, GoodsAndListsAsTheFormsShowThem) {
    Seed([](CVemolDoc& doc) {
        AddRow(doc, TestLot{.store = 0,
                            .goodsId = 4,
                            .receipt = 0,
                            .date = 20070105,
                            .bought = 4,
                            .code = "Šroub",
                            .name = "Zboží Šroub",
                            .total = 40,
                            .document = "D-1"});
        AddRow(doc, TestLot{.store = 0,
                            .goodsId = 3,
                            .receipt = 0,
                            .date = 20070110,
                            .bought = 2,
                            .remaining = 0,
                            .code = "Matka",
                            .name = "Zboží Matka",
                            .total = 10,
                            .document = "D-2"});
        AddRow(doc, TestLot{.store = 0,
                            .goodsId = 3,
                            .receipt = 1,
                            .date = 20070201,
                            .bought = 1,
                            .code = "Matka",
                            .name = "Zboží Matka",
                            .total = 3,
                            .document = "D-3"});
        AddRow(doc, TestLot{.store = 0,
                            .goodsId = 5,
                            .receipt = 1,
                            .date = 20070201,
                            .bought = 1,
                            .remaining = 0,
                            .code = "Hřebík",
                            .name = "Zboží Hřebík",
                            .total = 3,
                            .document = "D-3"});
        AddRow(doc, TestClient{.store = 0, .id = 0, .code = "K1"});
        AddRow(doc, TestIssueLine{
                        .lot = {0, 4, 0}, .number = 0, .client = 0, .date = 20070301, .out = 0, .issued = 2});
    });
    EXPECT_EQ(Run({"goods", "list", "--store", "Sklad"}).out,
              "3\tMatka\tZboží Matka\t1.00\n4\tŠroub\tZboží Šroub\t4.00\n");
    EXPECT_EQ(Run({"goods", "list", "--store", "Sklad", "--all"}).out,
              "3\tMatka\tZboží Matka\t1.00\n4\tŠroub\tZboží Šroub\t4.00\n5\tHřebík\tZboží Hřebík\t0.00\n");
    EXPECT_EQ(Run({"receipts", "--store", "Sklad"}).out, "2\t 1. 2.2007\tD-3\n1\t10. 1.2007\tD-2\n");
    EXPECT_EQ(Run({"receipts", "--store", "Sklad", "--from", "1.1.2007", "--to", "31.1.2007"}).out,
              "1\t10. 1.2007\tD-2\n");
    CliResult none = Run({"issues", "--store", "Sklad", "--from", "1.4.2007"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.err, "V zadaném období nebylo ze vemolu vydáno žádné zboží.\n");
    EXPECT_EQ(Run({"issues", "--store", "Sklad"}).out, "1\t 1. 3.2007\tK1 (Jan Novák)\n");
    EXPECT_EQ(Run({"issue", "show", "--store", "Sklad", "1"}).out, "Šroub\tZboží Šroub\t2.00\t20.00\t\n");
    EXPECT_EQ(Run({"receipt", "show", "--store", "Sklad", "2"}).out,
              "Hřebík\tZboží Hřebík\t3.00\t1.00\t\nMatka\tZboží Matka\t3.00\t1.00\t\n");
    EXPECT_EQ(Run({"receipt", "show", "--store", "Sklad", "3"}).status, 3);
    EXPECT_EQ(Run({"receipt", "show", "--store", "Sklad", "0"}).status, 2);
}

}  // namespace
}  // namespace vemoly::test
