#include <gtest/gtest.h>

#include <functional>

#include "../core/stock/LookupRows.h"
#include "core/store/CVemolDoc.h"
#include "core/store/Counters.h"
#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

// A program directory with two stores, filled straight through the record sets before the
// CLI opens the database.
class ClientCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Seed([&](Database& db) {
            for (const char* name : {"Sklad", "Dílna"}) {
                CSetVemol store(db);
                store.Open("SELECT * FROM VEMOL WHERE 0");
                store.AddNew();
                store.m_ID_VEMOL_VEMOL = TakeIdentifier(db, Counter::Store);
                store.m_NAZEV = name;
                store.Update();
            }
        });
    }

    void Seed(const std::function<void(Database&)>& fill) {
        CVemolDoc doc(cli.Dir().string());
        doc.Db().BeginTrans();
        fill(doc.Db());
        doc.Db().CommitTrans();
    }

    CliResult Run(const std::vector<std::string>& arguments) { return cli.Run(arguments); }

    CliRunner cli;
};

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

TEST_F(ClientCommandsTest, GoodsAndListsAsTheFormsShowThem) {
    Seed([](Database& db) {
        AddLot(db, 0, 4, "Šroub", 0, 20070105, 4, 40, 4, "D-1");
        AddLot(db, 0, 3, "Matka", 0, 20070110, 2, 10, 0, "D-2");
        AddLot(db, 0, 3, "Matka", 1, 20070201, 1, 3, 1, "D-3");
        AddLot(db, 0, 5, "Hřebík", 1, 20070201, 1, 3, 0, "D-3");
        AddClientRow(db, 0, 0, "K1");
        AddIssueLine(db, 0, 0, 4, 0, 0, 20070301, 2, 0);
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
