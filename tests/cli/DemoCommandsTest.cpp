#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "core/store/CVemolDoc.h"
#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

TEST(DemoCommandsTest, FillsANewStoreTheSameWayForOneSeed) {
    CliRunner first, second;
    const std::vector<std::string> demo{"demo", "--store", "Ukázka", "--goods", "15", "--clients",
                                        "5",    "--days",  "40",     "--seed",  "9"};
    CliResult filled = first.Run(demo);
    ASSERT_EQ(filled.status, 0) << filled.err;
    // A slow machine may take over a second, and then the progress shows; nothing else may.
    EXPECT_TRUE(std::regex_match(filled.err, std::regex("(den [0-9]+ z 40\n)*"))) << filled.err;
    EXPECT_EQ(filled.out.rfind("goods\t15\nclients\t5\nreceipts\t", 0), 0u) << filled.out;
    ASSERT_EQ(second.Run(demo).out, filled.out);

    CliResult out = first.Run({"out", "--store", "Ukázka"});
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_FALSE(out.out.empty());
    EXPECT_EQ(second.Run({"out", "--store", "Ukázka"}).out, out.out);

    CliResult again = first.Run(demo);
    EXPECT_EQ(again.status, 3);
    EXPECT_EQ(again.err.rfind("message 14\n", 0), 0u);
    EXPECT_EQ(first.Run({"demo", "--store", "Jiná", "--days", "0"}).status, 2);
}

TEST(DemoCommandsTest, BulkFillWritesTheAskedSizeStraightIntoTheTables) {
    CliRunner cli;
    CliResult filled = cli.Run({"demo", "--bulk", "--store", "Velký", "--lots", "50", "--lines", "400",
                                "--clients", "7", "--seed", "3"});
    ASSERT_EQ(filled.status, 0) << filled.err;
    EXPECT_TRUE(std::regex_match(filled.err, std::regex("(řádek [0-9]+ z 400\n)*"))) << filled.err;
    EXPECT_TRUE(std::regex_match(filled.out, std::regex("goods\t[0-9]+\nclients\t7\nlots\t50\nreceipts\t5\n"
                                                        "issues\t[0-9]+\nlines\t400\nreturns\t[0-9]+\n")))
        << filled.out;
    CliResult clients = cli.Run({"client", "list", "--store", "Velký"});
    EXPECT_EQ(std::count(clients.out.begin(), clients.out.end(), '\n'), 7);
    CliResult out = cli.Run({"out", "--store", "Velký"});
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_FALSE(out.out.empty());
    EXPECT_EQ(cli.Run({"demo", "--bulk", "--store", "Jiný", "--days", "5"}).status, 2);
    EXPECT_EQ(cli.Run({"demo", "--bulk", "--store", "Jiný", "--lines", "0"}).status, 2);
}

// A save that fails (here a trigger stands for a full disk) ends the filling with its
// message instead of being skipped.
TEST(DemoCommandsTest, ARefusedSaveEndsTheFilling) {
    for (const char* table : {"VECI", "VYDEJ"}) {
        SCOPED_TRACE(table);
        CliRunner cli;
        {
            CVemolDoc doc(cli.Dir().string());
            doc.Db().Execute(std::string("CREATE TRIGGER FULL_DISK BEFORE INSERT ON ") + table +
                             " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        }
        CliResult filled = cli.Run({"demo", "--store", "Ukázka", "--days", "10"});
        EXPECT_EQ(filled.status, 3);
        EXPECT_EQ(filled.out, "");
        EXPECT_EQ(filled.err.rfind("message ", 0), 0u) << filled.err;
    }
}

}  // namespace
}  // namespace vemoly::test
