// A program directory that takes no new file: every command that changes data fails with
// its message, and the database and the settings file stay byte for byte as they were.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(ReadOnlyFolderTest, EveryChangeFailsWithItsMessageAndNothingMoves) {
    CliRunner cli;
    const std::string storesFile = (cli.Dir() / "Dilna.vms").string(),
                      backup = (cli.Dir() / "Zaloha.vml").string();
    for (const std::vector<std::string>& setup : std::vector<std::vector<std::string>>{
             {"settings", "set", "--name", "Jan Novák"},
             {"store", "add", "Sklad", "--default"},
             {"store", "add", "Dílna"},
             {"client", "add", "--store", "Sklad", "NOVAK", "Jan", "Novák"},
             {"client", "add", "--store", "Dílna", "DVORAK", "Petr", "Dvořák"},
             {"receive", "--store", "Sklad", "--date", "1.3.2020", "KLADIVO;Kladivo;10;5", "PILA;Pila;3;50"},
             {"issue", "--store", "Sklad", "--client", "NOVAK", "--date", "2.3.2020", "KLADIVO;1;4"},
             {"export-stores", "--to", storesFile, "Dílna"},
             {"export-all", "--to", backup},
         }) {
        CliResult result = cli.Run(setup);
        ASSERT_EQ(result.status, 0) << setup[0] << ": " << result.err;
    }
    const fs::path database = cli.Dir() / "Vemol.mdb", settings = cli.Dir() / "vemolset.dat";
    // A file of an older version lacks an index that the program makes at its first open;
    // in a folder that takes no journal it is read without it.
    ASSERT_EQ(std::system(("sqlite3 '" + database.string() + "' 'DROP INDEX VECI_LOT'").c_str()), 0);
    // The files themselves stay writable: only the folder refuses new entries.
    fs::permissions(database, fs::perms::all, fs::perm_options::add);
    fs::permissions(settings, fs::perms::all, fs::perm_options::add);
    fs::permissions(cli.Dir(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
    const std::string databaseBefore = ReadBytes(database), settingsBefore = ReadBytes(settings);

    const std::vector<std::vector<std::string>> changes = {
        {"receive", "--store", "Sklad", "--date", "3.3.2020", "SROUB;Šroub;100;1"},
        {"issue", "--store", "Sklad", "--client", "NOVAK", "--date", "3.3.2020", "PILA;1;1"},
        {"return", "--store", "Sklad", "--date", "4.3.2020", "1;KLADIVO;1;1"},
        {"correct", "--store", "Sklad", "PILA", "--name", "Pila ocaska", "--yes"},
        {"cancel-issue", "--store", "Sklad", "1", "--yes"},
        {"cancel-receipt", "--store", "Sklad", "1", "--line", "PILA", "--yes"},
        {"client", "add", "--store", "Sklad", "KRAL", "Petr", "Král"},
        {"client", "change", "--store", "Sklad", "NOVAK", "--note", "sklad B"},
        {"client", "remove", "--store", "Sklad", "NOVAK", "--yes"},
        {"client", "import", "--store", "Sklad", "--from", "Dílna", "DVORAK"},
        {"store", "add", "Kancelář"},
        {"store", "change", "Dílna", "--note", "přízemí"},
        {"store", "default", "Dílna"},
        {"store", "delete", "Dílna", "--yes"},
        {"transfer", "--store", "Sklad", "--to", "Dílna", "1;PILA;1", "--yes"},
        {"import-stores", storesFile, "--yes"},
        {"import-all", backup, "--yes"},
        {"optimize"},
        {"settings", "set", "--name", "Petr Král"},
    };
    CliResult lots = cli.RunBoundByPermissions({"lots", "--store", "Sklad", "PILA"});
    EXPECT_EQ(lots.status, 0) << lots.err;
    EXPECT_NE(lots.out.find("Pila"), std::string::npos) << lots.out;
    for (const std::vector<std::string>& change : changes) {
        SCOPED_TRACE(change[0] + (change.size() > 1 ? " " + change[1] : ""));
        CliResult result = cli.RunBoundByPermissions(change);
        EXPECT_EQ(result.status, 3) << result.out << result.err;
        EXPECT_EQ(result.err.rfind("message ", 0), 0u) << result.err;
        EXPECT_EQ(ReadBytes(database), databaseBefore);
        EXPECT_EQ(ReadBytes(settings), settingsBefore);
    }
    fs::permissions(cli.Dir(), fs::perms::owner_all);
    // Given its folder back, the program goes on from the same data.
    EXPECT_EQ(cli.Run({"store", "add", "Kancelář"}).status, 0);
    EXPECT_EQ(std::system(("sqlite3 '" + database.string() +
                           "' \"SELECT 1 FROM sqlite_master WHERE name = 'VECI_LOT'\" | grep -q 1")
                              .c_str()),
              0);
}

}  // namespace
}  // namespace vemoly::test
