#include <gtest/gtest.h>

#include "TwoStoresCliTest.h"

namespace vemoly::test {
namespace {

using ClientCommandsTest = TwoStoresCliTest;

TEST_F(ClientCommandsTest, AddChangeRemoveAndList) {
    CliResult added = Run({"client", "add", "--store", "Sklad", " K2 ", "Jana", "Malá", "--note", "vedoucí"});
    EXPECT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out, "0\tK2\tJana\tMalá\tvedoucí\t1\n");
    Run({"client", "add", "--store", "Sklad", "K1", "Petr", "Velký"});
    CliResult changed = Run({"client", "change", "--store", "Sklad", "k1", "--first", "Pavel"});
    EXPECT_EQ(changed.out, "1\tK1\tPavel\tVelký\t\t1\n");
    CliResult unanswered = Run({"client", "remove", "--store", "Sklad", "K2"});
    EXPECT_EQ(unanswered.status, 4);
    EXPECT_EQ(Run({"client", "remove", "--store", "Sklad", "K2", "--yes"}).out,
              "0\tK2\tJana\tMalá\tvedoucí\t0\n");
    EXPECT_EQ(Run({"client", "list", "--store", "Sklad"}).out, "1\tK1\tPavel\tVelký\t\t1\n");
    EXPECT_EQ(Run({"client", "list", "--store", "Sklad", "--all"}).out,
              "1\tK1\tPavel\tVelký\t\t1\n0\tK2\tJana\tMalá\tvedoucí\t0\n");
}

TEST_F(ClientCommandsTest, RefusalsCarryTheFormsMessages) {
    Run({"client", "add", "--store", "Sklad", "K1", "Petr", "Velký"});
    Run({"client", "remove", "--store", "Sklad", "K1", "--yes"});
    CliResult former = Run({"client", "add", "--store", "Sklad", "K1", "Jan", "Nový"});
    EXPECT_EQ(former.status, 3);
    EXPECT_EQ(former.err,
              "message 24\nKlient se zadaným kódem kdysi v minulosti již v tomto vemolu existoval, musíte "
              "zadat jiný!\n");
    EXPECT_EQ(Run({"client", "add", "--store", "Dílna", "K1", "Jan", "Nový"}).status, 0);
    EXPECT_EQ(Run({"client", "add", "--store", "Sklad", "K3", "", "Nový"}).err.substr(0, 11), "message 19\n");
    EXPECT_EQ(Run({"client", "add", "--store", "Sklad", std::string(33, 'x'), "J", "N"}).status, 2);
    // A tab could not be typed into the form's field, and it would split the output's columns.
    EXPECT_EQ(Run({"client", "add", "--store", "Sklad", "K4", "J", "N\tM"}).status, 2);
    EXPECT_EQ(Run({"client", "change", "--store", "Sklad", "K9"}).status, 3);
}

TEST_F(ClientCommandsTest, ImportSkipsClashesAsAsked) {
    Run({"client", "add", "--store", "Sklad", "K1", "Petr", "Velký"});
    for (const char* code : {"K1", "K2", "K3"}) Run({"client", "add", "--store", "Dílna", code, "Jan", code});
    CliResult skipped = Run(
        {"client", "import", "--store", "Sklad", "--from", "dílna", "K1", "K2", "--on-duplicate", "skip"});
    EXPECT_EQ(skipped.status, 0) << skipped.err;
    EXPECT_EQ(skipped.out, "4\tK2\tJan\tK2\t\t1\n");
    EXPECT_EQ(skipped.err,
              "Pro aktuální vemol již existuje klient se stejným kódem. Zvolte řešení této situace! (K1)\n");
    CliResult all = Run({"client", "import", "--store", "Sklad", "--from", "Dílna", "K2", "K3"});
    EXPECT_EQ(all.out, "");
    EXPECT_EQ(Run({"client", "list", "--store", "Sklad"}).out,
              "0\tK1\tPetr\tVelký\t\t1\n4\tK2\tJan\tK2\t\t1\n");
    EXPECT_EQ(Run({"client", "import", "--store", "Sklad", "--from", "Sklad", "K1"}).status, 3);
    EXPECT_EQ(Run({"client", "import", "--store", "Sklad", "--from", "Dílna", "K7"}).status, 3);
}

}  // namespace
}  // namespace vemoly::test
