#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "core/store/TextCollation.h"
#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

namespace fs = std::filesystem;

void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(InstallTextCollation(db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class BackupCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(cli.Run({"store", "add", "Dílna"}).status, 0);
        database = cli.Dir() / "Vemol.mdb";
    }

    // Makes the database longer than two chunks of a series of media.
    void GrowDatabase() {
        RunSql(database,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2400) "
               "INSERT INTO LIDE (JMENO, PRIJMENI, KOD, POZNAMKA, ID_LIDE_LIDE, UKAZOVAT, ID_LIDE_VEMOL) "
               "SELECT hex(randomblob(300)), 'P', 'K' || i, hex(randomblob(300)), i, 1, 0 FROM n; "
               // The counter stays above the clients in use, or the file would refuse every write.
               "UPDATE IDS SET ID_LIDE_FF = 2401");
    }

    std::string Stores() { return cli.Run({"store", "list"}).out; }

    CliRunner cli;
    fs::path database;
};

TEST_F(BackupCommandsTest, ExportAndRestoreTheWholeDatabase) {
    CliResult exported = cli.Run({"export-all"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    fs::path backup = cli.Dir() / "Export" / "Zaloha.vml";
    EXPECT_EQ(exported.out, backup.string() + "\t" + std::to_string(fs::file_size(database) + 36) + "\n");
    EXPECT_EQ(exported.err.substr(exported.err.size() - 6), "100 %\n");
    std::string atBackup = Stores();

    ASSERT_EQ(cli.Run({"store", "add", "Po záloze"}).status, 0);
    CliResult unconfirmed = cli.Run({"import-all", backup.string()});
    EXPECT_EQ(unconfirmed.status, 4);
    EXPECT_NE(unconfirmed.err.find("Chcete skutečně provést kompletní import těchto dat?"),
              std::string::npos);
    EXPECT_NE(Stores(), atBackup);

    CliResult restored = cli.Run({"import-all", backup.string(), "--yes"});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(restored.out,
              database.string() + "\t" + std::to_string(fs::file_size(database)) + "\nDílna\t0\t0\t0\n");
    EXPECT_EQ(Stores(), atBackup);
    EXPECT_FALSE(fs::exists(cli.Dir() / "Temp"));
}

TEST_F(BackupCommandsTest, SeriesOfMediaInOneFolder) {
    GrowDatabase();
    fs::path media = cli.Dir() / "usb";
    fs::create_directories(media);
    CliResult exported = cli.Run({"export-all", "--media-dir", media.string()});
    ASSERT_EQ(exported.status, 0) << exported.err;
    uint64_t size = fs::file_size(database);
    EXPECT_EQ(exported.out, (media / "Zaloha.vml").string() + "\t1400036\n" +
                                (media / "Zaloha.v00").string() + "\t1400036\n" +
                                (media / "Zaloha.v01").string() + "\t" +
                                std::to_string(size - 2'800'000 + 36) + "\n");
    std::string atBackup = ReadFile(database);

    ASSERT_EQ(cli.Run({"store", "add", "Po záloze"}).status, 0);
    std::string changed = ReadFile(database);
    fs::rename(media / "Zaloha.v00", media / "prohozeno");
    fs::rename(media / "Zaloha.v01", media / "Zaloha.v00");
    CliResult outOfOrder = cli.Run({"import-all", (media / "Zaloha.vml").string(), "--yes"});
    EXPECT_EQ(outOfOrder.status, 3);
    EXPECT_NE(outOfOrder.err.find("nebo jste vložili disk v nesprávném pořadí."), std::string::npos);
    EXPECT_NE(outOfOrder.err.find("message 0\nImport dat byl přerušen, obnova dat nebyla provedena!\n"),
              std::string::npos);
    EXPECT_EQ(ReadFile(database), changed);

    fs::rename(media / "Zaloha.v00", media / "Zaloha.v01");
    fs::rename(media / "prohozeno", media / "Zaloha.v00");
    ASSERT_EQ(cli.Run({"import-all", (media / "Zaloha.vml").string(), "--yes"}).status, 0);
    EXPECT_EQ(ReadFile(database), atBackup);
}

TEST_F(BackupCommandsTest, ForeignOrCutBackupLeavesTheDatabase) {
    ASSERT_EQ(cli.Run({"export-all", "--to", (cli.Dir() / "zaloha.vml").string()}).status, 0);
    std::string medium = ReadFile(cli.Dir() / "zaloha.vml");
    std::string before = ReadFile(database);

    std::ofstream(cli.Dir() / "cizi.vml", std::ios::binary)
        << medium.substr(0, 32) << std::string(medium.size() - 36, 'x') << medium.substr(medium.size() - 4);
    CliResult foreign = cli.Run({"import-all", (cli.Dir() / "cizi.vml").string(), "--yes"});
    EXPECT_EQ(foreign.status, 3);
    EXPECT_NE(foreign.err.find("message 91\n"), std::string::npos);

    std::ofstream(cli.Dir() / "kratka.vml", std::ios::binary) << medium.substr(0, medium.size() - 1000);
    CliResult cut = cli.Run({"import-all", (cli.Dir() / "kratka.vml").string(), "--yes"});
    EXPECT_EQ(cut.status, 3);
    EXPECT_NE(cut.err.find("message 91\n"), std::string::npos);

    CliResult missing = cli.Run({"import-all", (cli.Dir() / "neni.vml").string(), "--yes"});
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("Soubor nebyl nalezen, přejete si pokus zopakovat?\n"), std::string::npos);
    EXPECT_EQ(ReadFile(database), before);
}

TEST_F(BackupCommandsTest, ExportIntoAMissingFolderEndsWithItsQuestionAnsweredNo) {
    CliResult result = cli.Run({"export-all", "--to", (cli.Dir() / "chybi" / "Zaloha.vml").string()});
    EXPECT_EQ(result.status, 3);
    EXPECT_NE(result.err.find("Cesta k souboru není platná. Přejete si pokus zopakovat?\n"),
              std::string::npos);
    EXPECT_NE(result.err.find("message 0\nExport dat byl přerušen, záloha není kompletní!\n"),
              std::string::npos);
    EXPECT_EQ(cli.Run({"export-all", "--to", "a", "--media-dir", "b"}).status, 2);
}

TEST_F(BackupCommandsTest, OptimizeKeepsTheRowsAndShrinksTheFile) {
    GrowDatabase();
    RunSql(database, "DELETE FROM LIDE");
    std::string stores = Stores();
    CliResult result = cli.Run({"optimize"});
    ASSERT_EQ(result.status, 0) << result.err;
    uint64_t after = fs::file_size(database);
    EXPECT_EQ(result.out.substr(result.out.find("\nafter\t")), "\nafter\t" + std::to_string(after) + "\n");
    EXPECT_LT(after, 100'000u);
    EXPECT_EQ(result.err.substr(result.err.size() - 6), "100 %\n");
    EXPECT_EQ(Stores(), stores);
}

}  // namespace
}  // namespace vemoly::test
