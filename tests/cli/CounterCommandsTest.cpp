#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TwoStoresCliTest.h"

namespace vemoly::test {
namespace {

class CounterCommandsTest : public TwoStoresCliTest {
protected:
    // Changes the file as another tool would: the program itself refuses to write into it.
    void Change(const std::string& sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(DatabasePath(cli.Dir().string()).c_str(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(raw);
    }
};

TEST_F(CounterCommandsTest, ACounterAtTheLargestNumberRefusesWhatWouldTakeIt) {
    Change("UPDATE IDS SET ID_NAKUP_FF = 2147483647");
    CliResult received = Run({"receive", "--store", "Sklad", "--date", "2.1.2020", "KLADIVO;Kladivo;1;1"});
    EXPECT_EQ(received.status, 3);
    EXPECT_EQ(received.err, "message 2\nNastala fatální chyba, nelze pokračovat.\n");
    EXPECT_EQ(Run({"lots", "--store", "Sklad"}).out, "");
    EXPECT_EQ(Run({"client", "add", "--store", "Sklad", "K1", "Jan", "Novák"}).status, 0);
}

// Counters that would give new rows the numbers of existing ones, or wrap around, leave
// the database readable but refuse every write with message 2, before any row is written.
TEST_F(CounterCommandsTest, CountersBehindTheIdentifiersInUseRefuseWrites) {
    ASSERT_EQ(Run({"receive", "--store", "Sklad", "--date", "1.1.2020", "PILA;Pila;5;10"}).status, 0);
    const std::string lots = Run({"lots", "--store", "Sklad"}).out;
    const char* damages[] = {
        "UPDATE IDS SET ID_NAKUP_FF = NULL",
        "UPDATE IDS SET ID_NAKUP_FF = 0",  // receipt 0 is in use
        "UPDATE IDS SET ID_VECI_FF = -1",
        "UPDATE IDS SET ID_VEMOL_FF = 1",  // store 1 is in use
    };
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        Change(std::string("UPDATE IDS SET ID_VEMOL_FF = 2, ID_VECI_FF = 1, ID_NAKUP_FF = 1; ") + damage);
        CliResult received =
            Run({"receive", "--store", "Sklad", "--date", "2.1.2020", "KLADIVO;Kladivo;1;1"});
        EXPECT_EQ(received.status, 3);
        EXPECT_EQ(received.err, "message 2\nNastala fatální chyba, nelze pokračovat.\n");
        EXPECT_EQ(Run({"store", "add", "Nový"}).status, 3);
        EXPECT_EQ(Run({"lots", "--store", "Sklad"}).out, lots);
        EXPECT_EQ(Run({"store", "list"}).out, "1\tDílna\t\t0\n0\tSklad\t\t0\n");
    }
}

}  // namespace
}  // namespace vemoly::test
