// The command line killed at random moments: receipts, issues, returns, cancellings and a
// restore from a full backup, each run again until it gets through, and killed with SIGKILL
// partway as often as not. After every run the database must open and be sound, every lot
// must hold what it bought less what is out, and the goods must stand exactly as after the
// commands that ended, with the killed one either done whole or not at all.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>

#include "core/store/Database.h"
#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

constexpr int kKills = 200;
constexpr const char* kStore = "Sklad";

// The lot of each goods code: "bought/remaining", then "issued/out" of its issue line.
using Holdings = std::map<std::string, std::string>;

class CrashSafetyTest : public ::testing::Test {
protected:
    // Opens the database as the next run of the program would, checks it and reads the goods.
    Holdings CheckedHoldings() {
        Database db;
        db.Open((cli.Dir() / "Vemol.mdb").string());
        std::string integrity;
        db.Query("PRAGMA integrity_check", {}, [&](const Statement& row) { integrity += row.ColumnText(0); });
        EXPECT_EQ(integrity, "ok");
        const std::string out =
            "(SELECT IFNULL(SUM(POCET), 0) FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ID_VECI_VEMOL"
            " AND ID_VYDEJ_VECI = ID_VECI_VECI AND ID_VYDEJ_NAKUP = ID_VECI_NAKUP)";
        db.Query("SELECT COUNT(*) FROM VECI WHERE ABS(ZUSTATEK - (KOUPENO_KUSU - " + out + ")) > 1e-9", {},
                 [](const Statement& row) { EXPECT_EQ(row.ColumnInt(0), 0) << "a lot lost its arithmetic"; });
        Holdings holdings;
        db.Query(
            "SELECT KOD, KOUPENO_KUSU || '/' || ZUSTATEK, (SELECT group_concat(POCET_ORIG || '/' || POCET, ' "
            "')"
            " FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ID_VECI_VEMOL AND ID_VYDEJ_VECI = ID_VECI_VECI"
            " AND ID_VYDEJ_NAKUP = ID_VECI_NAKUP) FROM VECI",
            {}, [&](const Statement& row) {
                std::string& entry = holdings[row.ColumnText(0)];
                entry += row.ColumnText(1);
                if (!row.ColumnText(2).empty()) entry += " " + row.ColumnText(2);
            });
        return holdings;
    }

    // The receipt and the issue number of the goods' lot as the program shows them.
    std::pair<std::string, std::string> Numbers(const std::string& code) {
        Database db;
        db.Open((cli.Dir() / "Vemol.mdb").string());
        std::pair<std::string, std::string> numbers;
        db.Query(
            "SELECT ID_VECI_NAKUP + 1, (SELECT ID_VYDEJ_VYDEJ + 1 FROM VYDEJ WHERE ID_VYDEJ_VECI = "
            "ID_VECI_VECI"
            " AND ID_VYDEJ_NAKUP = ID_VECI_NAKUP) FROM VECI WHERE KOD = ?",
            {code}, [&](const Statement& row) {
                numbers = {row.ColumnText(0), row.ColumnText(1)};
            });
        return numbers;
    }

    // Runs the command until it gets through, killing it at random moments; `after` is what
    // the goods hold once it has.
    void RunUntilDone(const char* kind, const std::vector<std::string>& arguments, const Holdings& after) {
        SCOPED_TRACE(kind);
        std::chrono::microseconds& usual = usualRun[kind];
        for (;;) {
            ++runs;
            // The first run of a kind shows how long it takes; later ones are cut short at a
            // random moment up to a little past that.
            auto limit = usual.count() == 0
                             ? std::chrono::microseconds(std::chrono::minutes(1))
                             : std::chrono::microseconds(
                                   std::uniform_int_distribution<int64_t>(0, usual.count() * 5 / 4)(random));
            auto start = std::chrono::steady_clock::now();
            std::optional<int> status = cli.RunKilledAfter(arguments, limit);
            Holdings now = CheckedHoldings();
            if (!status) {
                ++kills;
                ASSERT_TRUE(now == holdings || now == after) << "a killed " << kind << " was done in part";
                if (now == holdings) continue;
                ++killedWhenDone;
                break;
            }
            ASSERT_EQ(*status, 0);
            if (usual.count() == 0) {
                usual = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - start);
            }
            ASSERT_EQ(now, after) << kind << " ended with 0 and is not there";
            break;
        }
        holdings = after;
    }

    CliRunner cli;
    std::mt19937 random{20070305};
    std::map<std::string, std::chrono::microseconds> usualRun;
    Holdings holdings;
    int runs = 0, kills = 0, killedWhenDone = 0;
};

TEST_F(CrashSafetyTest, KilledCommandsLoseNothing) {
    ASSERT_EQ(cli.Run({"store", "add", kStore}).status, 0);
    ASSERT_EQ(cli.Run({"client", "add", "--store", kStore, "NOVAK", "Jan", "Novák"}).status, 0);
    const std::string backup = (cli.Dir() / "Zaloha.vml").string();
    ASSERT_EQ(cli.Run({"export-all", "--to", backup}).status, 0);
    const Holdings backedUp = CheckedHoldings();

    // Each round takes new goods through a receipt, an issue, a return and the cancelling of
    // the issue; every other round cancels the receipt too, and every seventh puts the
    // backup back.
    for (int round = 1; kills < kKills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_LT(round, 400) << "the kills never came";
        const std::string code = "G" + std::to_string(round);
        auto with = [&](const char* state) {
            Holdings next = holdings;
            if (*state) {
                next[code] = state;
            } else {
                next.erase(code);
            }
            return next;
        };
        const std::vector<std::string> store = {"--store", kStore};
        auto command = [&](std::vector<std::string> words, const std::vector<std::string>& tail) {
            words.insert(words.begin() + 1, store.begin(), store.end());
            words.insert(words.end(), tail.begin(), tail.end());
            return words;
        };
        RunUntilDone("receive", command({"receive", "--date", "1.3.2020"}, {code + ";Zboží;10;5"}),
                     with("10.0/10.0"));
        auto [receipt, unused] = Numbers(code);
        RunUntilDone(
            "issue",
            command({"issue", "--client", "NOVAK", "--date", "2.3.2020"}, {code + ";" + receipt + ";4"}),
            with("10.0/6.0 4.0/4.0"));
        auto [sameReceipt, issue] = Numbers(code);
        RunUntilDone("return",
                     command({"return", "--date", "3.3.2020"}, {issue + ";" + code + ";" + receipt + ";1"}),
                     with("10.0/7.0 4.0/3.0"));
        RunUntilDone("cancel-issue", command({"cancel-issue", issue, "--yes"}, {}), with("10.0/10.0"));
        if (round % 2 == 0)
            RunUntilDone("cancel-receipt", command({"cancel-receipt", receipt, "--yes"}, {}), with(""));
        if (round % 7 == 0) RunUntilDone("import-all", {"import-all", backup, "--yes"}, backedUp);
    }
    std::printf("commands run: %d, killed: %d (%d of them after their change was made)\n", runs, kills,
                killedWhenDone);
}

}  // namespace
}  // namespace vemoly::test
