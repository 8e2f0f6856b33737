#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

TEST(BasicCommandsTest, InitCreatesThenFindsTheDatabase) {
    CliRunner cli;
    CliResult first = cli.Run({"init"});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "created\n");
    EXPECT_TRUE(std::filesystem::exists(cli.Dir() / "Vemol.mdb"));
    EXPECT_EQ(cli.Run({"init"}).out, "exists\n");
}

TEST(BasicCommandsTest, MessagesListsTheCatalogueOneALine) {
    CliRunner cli;
    CliResult result = cli.Run({"messages"});
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 150);
    EXPECT_NE(result.out.find(
                  "3\tByl zjištěn nedostatek paměti. Zkuste ukončit ostatní aplikace\\nnebo restartovat "
                  "program nebo i počítač!\n"),
              std::string::npos);
    EXPECT_EQ(result.out.rfind("2\tNastala", 0), 0u);
}

TEST(BasicCommandsTest, MessageShowsOneNumberAsTheProgramWould) {
    CliRunner cli;
    EXPECT_EQ(cli.Run({"message", "13"}).out, "Nezadali jste název vemolu, doplňte jej!\n");
    CliResult silent = cli.Run({"message", "133"});
    EXPECT_EQ(silent.status, 0);
    EXPECT_EQ(silent.out, "");
    // Numbers past 32 bits are no numbers of the program (4294967298 would wrap to 2).
    for (const char* word : {"x", "4294967298", "-4294967294", "2x", ""}) {
        SCOPED_TRACE(word);
        CliResult wrong = cli.Run({"message", word});
        EXPECT_EQ(wrong.status, 2);
        EXPECT_EQ(wrong.out, "");
    }
    EXPECT_EQ(cli.Run({"demo", "--store", "S", "--seed", "4294967297"}).status, 2);
    EXPECT_EQ(cli.Run({"no-such-command"}).status, 2);
}

TEST(BasicCommandsTest, UnopenableDatabaseIsMessageTwo) {
    CliRunner cli;
    { std::ofstream(cli.Dir() / "Vemol.mdb") << "garbage"; }
    CliResult result = cli.Run({"init"});
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "message 2\nNastala fatální chyba, nelze pokračovat.\n");
}

}  // namespace
}  // namespace vemoly::test
