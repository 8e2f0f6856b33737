#include "core/backup/DatabaseReplace.h"

#include <sqlite3.h>

#include <fstream>

#include "common/TestRows.h"
#include "core/codelists/Stores.h"
#include "support/BackupSupport.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

namespace fs = std::filesystem;

class DatabaseReplaceTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        AddRow(*doc, TestStore{.name = "Dílna"});
        work = PrepareWorkFolder(*doc, kImportFolder);
        ASSERT_FALSE(work.empty());
        newFile = work / "Vemol.tmp";
        safetyCopy = work / "Vemol.old";
    }

    fs::path work, newFile, safetyCopy;
};

TEST_F(DatabaseReplaceTest, NewFileTakesThePlaceAndTheSafetyCopyGoes) {
    WriteProgramDatabase(newFile, {"Sklad", "Kancelář"});
    EXPECT_EQ(ReplaceDatabaseFile(*doc, newFile, safetyCopy), ReplaceOutcome::Replaced);
    ASSERT_TRUE(Db().IsOpen());
    EXPECT_EQ(StoreNames(Db()), (std::vector<std::string>{"Kancelář", "Sklad"}));
    EXPECT_FALSE(fs::exists(newFile));
    EXPECT_FALSE(fs::exists(safetyCopy));
    RemoveWorkFolder(*doc, kImportFolder);
    EXPECT_FALSE(fs::exists(work));
}

TEST_F(DatabaseReplaceTest, ReplacingWorksWhileTheDatabaseIsClosed) {
    WriteProgramDatabase(newFile, {"Sklad"});
    doc->CloseDatabase();
    EXPECT_EQ(ReplaceDatabaseFile(*doc, newFile, safetyCopy), ReplaceOutcome::Replaced);
    EXPECT_EQ(StoreNames(Db()), std::vector<std::string>{"Sklad"});
}

// Every kind of file that is not a database of the program is refused before anything
// is touched; the pages are checked in a file from outside.
TEST_F(DatabaseReplaceTest, ForeignOrDamagedFileNeverReplacesTheDatabase) {
    struct Case {
        const char* what;
        void (*write)(const fs::path&);
        bool fromOutsideOnly = false;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}},
        {"text", [](const fs::path& file) { std::ofstream(file) << "Toto není databáze.\n"; }},
        {"other tables", [](const fs::path& file) { RunSql(file, "CREATE TABLE T (A INTEGER)"); }},
        {"column missing",
         [](const fs::path& file) {
             WriteProgramDatabase(file, {});
             RunSql(file, "ALTER TABLE VYDEJ DROP COLUMN VRATIT_DO");
         }},
        {"two counter rows",
         [](const fs::path& file) {
             WriteProgramDatabase(file, {});
             RunSql(file, "INSERT INTO IDS SELECT * FROM IDS");
         }},
        {"no counter row",
         [](const fs::path& file) {
             WriteProgramDatabase(file, {});
             RunSql(file, "DELETE FROM IDS");
         }},
        {"damaged page", [](const fs::path& file) { WriteDamagedDatabase(file); }, true},
    };
    for (const Case& c : cases) {
        for (NewFile origin : {NewFile::FromOutside, NewFile::BuiltHere}) {
            if (c.fromOutsideOnly && origin == NewFile::BuiltHere) continue;
            SCOPED_TRACE(std::string(c.what) + (origin == NewFile::BuiltHere ? ", built here" : ""));
            fs::remove(newFile);
            c.write(newFile);
            EXPECT_FALSE(IsProgramDatabase(newFile, origin));
            EXPECT_EQ(ReplaceDatabaseFile(*doc, newFile, safetyCopy, origin), ReplaceOutcome::Foreign);
            ASSERT_TRUE(Db().IsOpen());
            EXPECT_EQ(StoreNames(Db()), std::vector<std::string>{"Dílna"});
        }
    }
}

TEST_F(DatabaseReplaceTest, NoSafetyCopyLeavesTheDatabaseAsItWas) {
    WriteProgramDatabase(newFile, {"Sklad"});
    fs::path blocked = work / "soubor";
    std::ofstream(blocked) << "x";
    EXPECT_EQ(ReplaceDatabaseFile(*doc, newFile, blocked / "Vemol.old"), ReplaceOutcome::NoSafetyCopy);
    ASSERT_TRUE(Db().IsOpen());
    EXPECT_EQ(StoreNames(Db()), std::vector<std::string>{"Dílna"});
    EXPECT_TRUE(fs::exists(newFile));
}

// Another program holds the new file (a reserved lock lets the check read it, but the
// exclusive open after the rename fails): the safety copy goes back into place.
TEST_F(DatabaseReplaceTest, NewFileThatDoesNotOpenBringsTheSafetyCopyBack) {
    WriteProgramDatabase(newFile, {"Sklad"});
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(newFile.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ReplaceOutcome outcome = ReplaceDatabaseFile(*doc, newFile, safetyCopy);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(outcome, ReplaceOutcome::NotReplaced);
    ASSERT_TRUE(Db().IsOpen());
    EXPECT_EQ(StoreNames(Db()), std::vector<std::string>{"Dílna"});
    EXPECT_FALSE(fs::exists(safetyCopy));
}

// A program folder that refuses the rename keeps Vemol.mdb as it was.
TEST_F(DatabaseReplaceTest, FailedRenameKeepsThePreviousDatabase) {
    WriteProgramDatabase(newFile, {"Sklad"});
    auto refuse = [](const fs::path&, const fs::path&, std::error_code& error) {
        error = std::make_error_code(std::errc::read_only_file_system);
    };
    EXPECT_EQ(ReplaceDatabaseFile(*doc, newFile, safetyCopy, NewFile::FromOutside, refuse), ReplaceOutcome::NotReplaced);
    ASSERT_TRUE(Db().IsOpen());
    EXPECT_EQ(StoreNames(Db()), std::vector<std::string>{"Dílna"});
    EXPECT_TRUE(fs::exists(newFile));
    EXPECT_FALSE(fs::exists(safetyCopy));
}

TEST_F(DatabaseReplaceTest, VanishedDatabaseIsNotCreatedEmptyOnReopen) {
    doc->CloseDatabase();
    fs::rename(DatabasePath(dir.Path().string()), dir.File("jinam.mdb"));
    EXPECT_THROW(doc->ReopenDatabase(), DbError);
    EXPECT_FALSE(fs::exists(DatabasePath(dir.Path().string())));
}

}  // namespace
}  // namespace vemoly::test
