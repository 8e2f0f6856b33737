#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TestSupport.h"
#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

TEST(HelpCommandsTest, CommandHelpPrintsItsSyntaxAndOptionsWithoutOpeningTheDatabase) {
    CliRunner cli(ProgramDir::Empty);
    CliResult add = cli.Run({"client", "add", "--help"});
    EXPECT_EQ(add.status, 0) << add.err;
    EXPECT_EQ(add.out,
              "použití: vemoly-cli client add --store S KÓD JMÉNO PŘÍJMENÍ [--note TEXT]\n"
              "volby:\n"
              "  --store S\n"
              "  --note TEXT\n");
    CliResult exportAll = cli.Run({"export-all", "--help"});
    EXPECT_EQ(exportAll.out,
              "použití: vemoly-cli export-all [--to FILE | --media-dir DIR]\n"
              "volby:\n"
              "  --to FILE\n"
              "  --media-dir DIR\n");
    // A switch has no value; --yes is listed where the command asks.
    EXPECT_NE(cli.Run({"client", "remove", "--help"}).out.find("  --store S\n  --yes\n"), std::string::npos);
    EXPECT_EQ(cli.Run({"init", "--help"}).out, "použití: vemoly-cli init \npříkaz nemá žádné volby\n");
    EXPECT_FALSE(std::filesystem::exists(cli.Dir() / "Vemol.mdb"));
}

TEST(HelpCommandsTest, UnknownCommandNamesTheNearestOne) {
    CliRunner cli;
    struct Case {
        std::vector<std::string> words;
        std::string firstLine;
    };
    for (const Case& c : std::vector<Case>{
             {{"stok", "--store", "S"}, "neznámý příkaz „stok“, nejbližší je „stock“"},
             {{"stor", "lst"}, "neznámý příkaz „stor lst“, nejbližší je „store list“"},
             {{"client", "ad", "X"}, "neznámý příkaz „client ad“, nejbližší je „client add“"},
             {{"exportall"}, "neznámý příkaz „exportall“, nejbližší je „export-all“"},
         }) {
        SCOPED_TRACE(c.firstLine);
        CliResult result = cli.Run(c.words);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.firstLine);
    }
    // A group word alone lists the group's commands.
    CliResult group = cli.Run({"store"});
    EXPECT_EQ(group.status, 2);
    EXPECT_NE(group.err.find("\n  store add NAME [--note TEXT] [--default]\n"), std::string::npos);
    EXPECT_EQ(group.err.find("  stock"), std::string::npos);
    CliResult groupHelp = cli.Run({"store", "--help"});
    EXPECT_EQ(groupHelp.status, 0);
    EXPECT_EQ(groupHelp.out, group.err);
    CliResult near = cli.Run({"stok"});
    EXPECT_NE(near.err.find("\npoužití: vemoly-cli stock --store S CODE RECEIPT DATE\n"), std::string::npos);
}

// The completion that the build installs, asked as bash asks it for the words typed so far.
std::string Complete(const std::filesystem::path& script, const std::string& words) {
    std::ostringstream command;
    command << "bash -c '. " << script.string() << "; COMP_WORDS=(vemoly-cli " << words
            << "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _vemoly_cli; echo \"${COMPREPLY[*]}\"'";
    return RunCommand(command.str()).out;
}

TEST(HelpCommandsTest, BashCompletionOffersTheCommandsAndOptionsOfTheTable) {
    CliRunner cli;
    CliResult script = cli.Run({"--bash-completion"});
    ASSERT_EQ(script.status, 0);
    const std::filesystem::path file = cli.Dir() / "vemoly-cli.bash";
    { std::ofstream(file) << script.out; }
    std::ofstream(cli.Dir() / "Zaloha.vml").put('x');
    struct Case {
        std::string words, expected;
    };
    for (const Case& c : std::vector<Case>{
             {"sto", "stock store"},
             {"store \"\"", "add change default delete list"},
             {"issue \"\"", "show --store --client --date --return-by --help"},
             {"store add --n", "--note"},
             {"--dir /tmp client ch", "change"},
             {"issue --c", "--client"},
             {"issue show --", "--store --help"},
             {"export-all --to " + (cli.Dir() / "Zal").string(), (cli.Dir() / "Zaloha.vml").string()},
             {"receipts --from \"\"", ""},
             {"--user-data rec", "receipt receipts receive"},
             {"--", "--dir --user-data --help --version"},
         }) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(Complete(file, c.words), c.expected + "\n");
    }
}

TEST(HelpCommandsTest, UserDataWorksOnTheXdgDataFolderAsTheDesktopStartDoes) {
    CliRunner cli;
    const std::string command = "XDG_DATA_HOME=" + cli.Dir().string() + " " VEMOLY_CLI_PATH " --user-data init";
    EXPECT_EQ(RunCommand(command).out, "created\n");
    EXPECT_TRUE(std::filesystem::exists(cli.Dir() / "vemoly" / "Vemol.mdb"));
    EXPECT_EQ(RunCommand(command).out, "exists\n");
}

TEST(HelpCommandsTest, ManualPageHasEveryCommandOfTheUsage) {
    CliRunner cli;
    CliResult usage = cli.Run({"--help"});
    CliResult manual = cli.Run({"--manual-page"});
    ASSERT_EQ(usage.status, 0);
    ASSERT_EQ(manual.status, 0);
    EXPECT_EQ(manual.out.rfind(".TH VEMOLY\\-CLI 1 ", 0), 0u);
    std::istringstream lines(usage.out);
    std::string line;
    int commands = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("  ", 0) != 0) continue;
        std::string name = line.substr(2, line.find(' ', 2) - 2);
        std::string escaped;
        for (char c : name) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(manual.out.find(".B " + escaped), std::string::npos) << name;
        ++commands;
    }
    EXPECT_GT(commands, 30);
}

}  // namespace
}  // namespace vemoly::test
