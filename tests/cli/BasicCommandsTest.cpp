#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

TEST(BasicCommandsTest, InitCreatesThenFindsTheDatabase) {
    CliRunner cli(ProgramDir::Empty);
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

// Only init creates the database: a mistyped --dir is no new store room.
TEST(BasicCommandsTest, OnlyInitCreatesTheDatabase) {
    CliRunner cli(ProgramDir::Empty);
    for (const std::vector<std::string>& command : {std::vector<std::string>{"store", "add", "Sklad"},
                                                    {"store", "list"},
                                                    {"lots", "--store", "Sklad"}}) {
        CliResult result = cli.Run(command);
        EXPECT_EQ(result.status, 3);
        EXPECT_EQ(result.err, "message 2\nNastala fatální chyba, nelze pokračovat.\n");
    }
    EXPECT_FALSE(std::filesystem::exists(cli.Dir() / "Vemol.mdb"));
    EXPECT_EQ(cli.Run({"init"}).out, "created\n");
    EXPECT_EQ(cli.Run({"store", "add", "Sklad"}).status, 0);
    EXPECT_EQ(cli.Run({"init"}).out, "exists\n");
    // A path too long for the system is a refusal, not an abort.
    std::string tooLong =
        std::string("'") + VEMOLY_CLI_PATH + "' --dir " + std::string(5000, 'd') + " init >/dev/null 2>&1";
    int raw = std::system(tooLong.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 3);
}

TEST(BasicCommandsTest, OutputThatCannotBeWrittenFailsTheRun) {
    for (const char* command : {" messages", " message 2"}) {
        SCOPED_TRACE(command);
        std::string run = std::string("'") + VEMOLY_CLI_PATH + "'" + command + " >/dev/full 2>/dev/null";
        int raw = std::system(run.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << raw;
    }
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
