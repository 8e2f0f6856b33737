#include <gtest/gtest.h>

#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

TEST(SettingsCommandsTest, ShowAndSet) {
    CliRunner cli;
    const std::string defaults =
        "name\t\npassword-set\t0\npassword-at-start\t0\nallow-lock\t0\nreport-display\t0\nreceipt-slip\t1\n"
        "issue-slip\t1\nreceipt-mode\t0\n";
    EXPECT_EQ(cli.Run({"settings", "show"}).out, defaults);

    CliResult set = cli.Run({"settings", "set", "--name", " Jiří Novák ", "--allow-lock", "1", "--password",
                             "žluťák", "--receipt-slip", "2", "--receipt-mode", "1"});
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(cli.Run({"settings", "show"}).out,
              "name\tJiří Novák\npassword-set\t1\npassword-at-start\t0\nallow-lock\t1\nreport-display\t0\n"
              "receipt-slip\t2\nissue-slip\t1\nreceipt-mode\t1\n");
    EXPECT_TRUE(std::filesystem::exists(cli.Dir() / "vemolset.dat"));

    // Both switches off: the password goes with them.
    EXPECT_EQ(cli.Run({"settings", "set", "--allow-lock", "0"}).status, 0);
    EXPECT_NE(cli.Run({"settings", "show"}).out.find("password-set\t0\n"), std::string::npos);
}

TEST(SettingsCommandsTest, SameChecksAsTheForm) {
    CliRunner cli;
    CliResult noPassword = cli.Run({"settings", "set", "--password-at-start", "1"});
    EXPECT_EQ(noPassword.status, 3);
    EXPECT_EQ(noPassword.err, "message 7\nDélka prvního hesla není v povoleném rozsahu 3-16 znaků!\n");
    EXPECT_EQ(cli.Run({"settings", "set", "--password-at-start", "1", "--password", "ab"}).status, 3);
    EXPECT_EQ(cli.Run({"settings", "set", "--allow-lock", "1", "--password", std::string(17, 'a')}).err,
              noPassword.err);
    EXPECT_EQ(cli.Run({"settings", "set", "--password", "abc"}).status, 2);  // no switch asks for it
    EXPECT_EQ(cli.Run({"settings", "set", "--receipt-slip", "3"}).status, 2);
    CliResult emptyName = cli.Run({"settings", "set", "--name", "  "});
    EXPECT_EQ(emptyName.status, 3);
    EXPECT_EQ(emptyName.err.rfind("message 5\n", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(cli.Dir() / "vemolset.dat"));
    // Blanks around the password are trimmed before its length is checked.
    EXPECT_EQ(
        cli.Run({"settings", "set", "--allow-lock", "1", "--password", " " + std::string(16, 'a')}).status,
        0);

    // No writer can take its turn.
    std::filesystem::remove(cli.Dir() / "vemolset.dat.lock");
    std::filesystem::create_directory(cli.Dir() / "vemolset.dat.lock");
    CliResult unwritable = cli.Run({"settings", "set", "--name", "Jan"});
    EXPECT_EQ(unwritable.status, 3);
    EXPECT_EQ(unwritable.err, "message 11\nDošlo k chybě při zápisu do souboru nastavení!\n");
}

// A settings file that cannot be read shows the defaults and is never replaced by them.
TEST(SettingsCommandsTest, SettingsThatCannotBeReadAreNotReplaced) {
    CliRunner cli;
    std::filesystem::create_directory(cli.Dir() / "vemolset.dat");
    CliResult shown = cli.Run({"settings", "show"});
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.out.find("name\t\n"), std::string::npos);
    CliResult refused = cli.Run({"settings", "set", "--name", "Jan"});
    EXPECT_EQ(refused.status, 3);
    EXPECT_EQ(refused.err, "message 11\nDošlo k chybě při zápisu do souboru nastavení!\n");
    EXPECT_TRUE(std::filesystem::is_directory(cli.Dir() / "vemolset.dat"));
}

TEST(StoreCommandsTest, AddChangeListAndDefault) {
    CliRunner cli;
    EXPECT_EQ(cli.Run({"store", "add", "Hlavní sklad", "--note", "přízemí"}).out,
              "0\tHlavní sklad\tpřízemí\t0\n");
    EXPECT_EQ(cli.Run({"store", "add", "Dílna", "--default"}).out, "1\tDílna\t\t1\n");
    EXPECT_EQ(cli.Run({"store", "list"}).out, "1\tDílna\t\t1\n0\tHlavní sklad\tpřízemí\t0\n");

    CliResult taken = cli.Run({"store", "add", "dílna"});
    EXPECT_EQ(taken.status, 3);
    EXPECT_EQ(taken.err.rfind("message 14\n", 0), 0u);
    EXPECT_EQ(cli.Run({"store", "add", " "}).err.rfind("message 13\n", 0), 0u);
    EXPECT_EQ(cli.Run({"store", "add", "50%"}).err.rfind("message 98\n", 0), 0u);
    EXPECT_EQ(cli.Run({"store", "change", "Sklep", "--name", "X"}).err.rfind("message 16\n", 0), 0u);

    // Keeping its own name, and the default kept unless asked otherwise.
    EXPECT_EQ(cli.Run({"store", "change", "Dílna", "--note", "dvůr"}).out, "1\tDílna\tdvůr\t1\n");
    EXPECT_EQ(cli.Run({"store", "change", "Dílna", "--name", "Hlavní sklad"}).status, 3);
    EXPECT_EQ(cli.Run({"store", "change", "Dílna", "--no-default"}).out, "1\tDílna\tdvůr\t0\n");
    EXPECT_EQ(cli.Run({"store", "default"}).out, "");
    EXPECT_EQ(cli.Run({"store", "default", "Hlavní sklad"}).status, 0);
    EXPECT_EQ(cli.Run({"store", "default"}).out, "0\tHlavní sklad\tpřízemí\t1\n");
    EXPECT_EQ(cli.Run({"store", "default", "--none"}).status, 0);
    EXPECT_EQ(cli.Run({"store", "default"}).out, "");
}

TEST(StoreCommandsTest, DeleteAsksTwice) {
    CliRunner cli;
    cli.Run({"store", "add", "Sklad"});
    CliResult unanswered = cli.Run({"store", "delete", "Sklad"});
    EXPECT_EQ(unanswered.status, 4);
    EXPECT_EQ(
        unanswered.err,
        "Pozor, skutečně si přejete odebrat uvedený vemol včetně jeho obsahu?\nTato akce je nevratná!\n\n"
        "Sklad\n");
    EXPECT_EQ(cli.Run({"store", "list"}).out, "0\tSklad\t\t0\n");
    EXPECT_EQ(cli.Run({"store", "delete", "Sklad", "--yes"}).status, 0);
    EXPECT_EQ(cli.Run({"store", "list"}).out, "");
}

}  // namespace
}  // namespace vemoly::test
