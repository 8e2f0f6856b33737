#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <regex>

#include "core/codelists/Clients.h"
#include "core/store/Change.h"
#include "core/store/CheckStamp.h"
#include "core/store/Counters.h"
#include "core/store/RecordSets.h"
#include "core/store/TextCollation.h"
#include "support/FaultVfs.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

using DatabaseTest = DbTest;

TEST_F(DatabaseTest, NewDatabaseHasTheTablesAndOneIdsRow) {
    CSetIDS ids(Db());
    ids.Open("SELECT * FROM IDS");
    ASSERT_FALSE(ids.IsEOF());
    EXPECT_EQ(ids.m_ID_VEMOL_DEFAULT, -1);
    ids.MoveNext();
    EXPECT_TRUE(ids.IsEOF());
    for (const TableDescription& table : AllTables()) {
        CSetVeci probe(Db());
        EXPECT_NO_THROW(Db().Execute("SELECT " + table.ColumnList() + " FROM " + table.name)) << table.name;
    }
}

TEST_F(DatabaseTest, SecondOpenOfLockedFileFails) {
    Database second;
    EXPECT_THROW(second.Open(DatabasePath(dir.Path().string())), DbError);
    EXPECT_FALSE(second.IsOpen());
}

TEST(DatabaseFileTest, FileThatIsNoDatabaseFailsAndIsKept) {
    TempDir dir;
    const std::string path = DatabasePath(dir.Path().string());
    for (const std::string& content : {std::string("this is no database, just text\n"), std::string()}) {
        { std::ofstream(path, std::ios::binary) << content; }
        Database db;
        EXPECT_THROW(db.Open(path), DbError);
        std::ifstream in(path, std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(kept, content);
    }
}

TEST(DatabaseFileTest, ForeignSqliteDatabaseFailsAndIsKept) {
    TempDir dir;
    const std::string path = DatabasePath(dir.Path().string());
    sqlite3* raw = nullptr;
    sqlite3_open(path.c_str(), &raw);
    sqlite3_exec(raw, "CREATE TABLE OTHER (A)", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    Database db;
    EXPECT_THROW(db.Open(path), DbError);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// The stock sqlite3 tool run on `path`: its output (standard error too) and exit status.
CommandResult RunStockSqlite(const std::string& path, const std::string& sql, bool withCollation) {
    std::string load = withCollation ? std::string(" -cmd '.load ") + VEMOLY_COLLATION_EXTENSION + "'" : "";
    return RunCommand("sqlite3 -batch '" + path + "'" + load + " \"" + sql + "\" 2>&1");
}

void AddLots(Database& db, std::initializer_list<const char*> codes) {
    for (const char* code : codes) {
        CSetVeci lot(db);
        lot.Open("SELECT * FROM VECI WHERE 0");
        lot.AddNew();
        lot.m_KOD = code;
        lot.Update();
    }
}

// Codes whose Czech order ignoring case differs from the order of SQLite's own NOCASE.
constexpr std::initializer_list<const char*> kCzechCodes = {"b",  "Čaj", "A",  "ch", "č2",
                                                            "Á1", "h",   "a2", "Z"};

TEST(DatabaseFileTest, StockToolChecksAndQueriesTheFileWithTheCollationLoaded) {
    TempDir dir;
    const std::string path = DatabasePath(dir.Path().string());
    {
        CVemolDoc doc(dir.Path().string());
        AddLots(doc.Db(), kCzechCodes);
    }
    CommandResult checked = RunStockSqlite(
        path,
        "PRAGMA integrity_check; SELECT count(*) FROM VECI WHERE KOD = 'ČAJ'; SELECT group_concat(KOD, ' ') "
        "FROM (SELECT KOD FROM VECI ORDER BY KOD);",
        true);
    EXPECT_EQ(checked.status, 0) << checked.out;
    EXPECT_EQ(checked.out, "ok\n1\nA Á1 a2 b č2 Čaj h ch Z\n");
    // Without the collation the tool refuses the indexes rather than rebuild them its way.
    CommandResult refused = RunStockSqlite(path, "REINDEX;", false);
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.out.find("CZECH_CI"), std::string::npos) << refused.out;
}

TEST(DatabaseFileTest, IndexesRebuiltByTheStockToolStayTheProgramsOwn) {
    TempDir dir;
    const std::string path = DatabasePath(dir.Path().string());
    { CVemolDoc doc(dir.Path().string()); }
    CommandResult rebuilt = RunStockSqlite(path,
                                           "INSERT INTO LIDE (KOD, ID_LIDE_VEMOL, UKAZOVAT) VALUES ('ČAJ', "
                                           "0, 1), ('Žena', 0, 1); VACUUM; REINDEX;",
                                           true);
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.out;
    CVemolDoc doc(dir.Path().string());
    EXPECT_TRUE(ClientCodeTaken(doc.Db(), 0, "čaj", true));
    EXPECT_TRUE(ClientCodeTaken(doc.Db(), 0, "ŽENA", true));
}

// A file of the time when the text columns took SQLite's NOCASE: its indexes are in the
// order of whichever NOCASE built them last, here the stock one. SQLite takes the name in
// any case, and so does the program.
TEST(DatabaseFileTest, FileWithTheBuiltInNoCaseMovesToTheProgramsCollation) {
    TempDir dir;
    const std::string path = DatabasePath(dir.Path().string());
    std::vector<std::string> columnsBefore;
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
        for (const TableDescription& table : AllTables()) {
            std::string sql = std::regex_replace(table.CreateSql(), std::regex(kTextCollation), "NoCase");
            ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        }
        const char* fill =
            "CREATE INDEX LIDE_KOD ON LIDE (ID_LIDE_VEMOL, KOD);"
            "INSERT INTO IDS VALUES (1, -1, 0, 0, 9, 0);"
            "INSERT INTO LIDE (rowid, JMENO, PRIJMENI, KOD, POZNAMKA, ID_LIDE_LIDE, UKAZOVAT, ID_LIDE_VEMOL) "
            "VALUES"
            " (7, 'Jan', 'Novák', 'čaj', 'pozn.', 3, 1, 0), (8, 'Eva', 'Malá', 'Áda', '', 4, 1, 0),"
            " (9, 'Petr', 'Veselý', 'Zed', '', 5, 0, 0);";
        ASSERT_EQ(sqlite3_exec(raw, fill, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    {
        CVemolDoc doc(dir.Path().string());
        EXPECT_TRUE(ClientCodeTaken(doc.Db(), 0, "ČAJ", true));
        EXPECT_TRUE(ClientCodeTaken(doc.Db(), 0, "zED", false));
        std::vector<std::string> codes;
        for (const ClientRow& row : ListClients(doc.Db(), 0, false)) codes.push_back(row.code);
        EXPECT_EQ(codes, (std::vector<std::string>{"Áda", "čaj", "Zed"}));
    }
    CommandResult after =
        RunStockSqlite(path,
                       "PRAGMA integrity_check; SELECT count(*) FROM sqlite_master WHERE sql LIKE '%NOCASE%';"
                       "SELECT group_concat(name, ' ') FROM pragma_table_info('LIDE');"
                       "SELECT rowid, JMENO, PRIJMENI, KOD, POZNAMKA, ID_LIDE_LIDE FROM LIDE WHERE rowid = 7;"
                       "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'LIDE';",
                       true);
    EXPECT_EQ(after.out,
              "ok\n0\nJMENO PRIJMENI KOD POZNAMKA ID_LIDE_LIDE UKAZOVAT ID_LIDE_VEMOL\n"
              "7|Jan|Novák|čaj|pozn.|3\nLIDE_KOD\nLIDE_LIDE\n");
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Overwrite(const std::string& path, std::streamoff offset, const std::string& bytes) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A store of a few hundred lots, closed.
std::string WrittenFile(const TempDir& dir) {
    CVemolDoc doc(dir.Path().string());
    doc.Db().BeginTrans();
    for (int i = 0; i < 300; ++i) AddLots(doc.Db(), {"Šroub"});
    doc.Db().Execute(
        "UPDATE IDS SET ID_VECI_FF = 1, ID_NAKUP_FF = 1");  // above the lots' goods and receipt 0
    doc.Db().CommitTrans();
    return DatabasePath(dir.Path().string());
}

// A flipped page or a file cut short is refused when opened, and left as it was.
TEST(DatabaseFileTest, DamagedFileIsNeverOpened) {
    for (bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "cut short" : "flipped page");
        TempDir dir;
        const std::string path = WrittenFile(dir);
        if (cutShort) {
            std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
        } else {
            // The header of the last page: no page of the file has that type.
            Overwrite(path, static_cast<std::streamoff>(std::filesystem::file_size(path)) - 4096,
                      std::string(8, '\xA5'));
        }
        const std::string damaged = FileBytes(path);
        Database db;
        EXPECT_THROW(db.Open(path), DbError);
        EXPECT_EQ(FileBytes(path), damaged);
    }
}

// A file too large to check within the start is checked before its first write.
TEST(DatabaseFileTest, LargeDamagedFileIsCheckedBeforeItsFirstWrite) {
    TempDir dir;
    const std::string path = WrittenFile(dir);
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE BULK (B); INSERT INTO BULK VALUES (zeroblob(26000000));",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    // Pages near the end belong to the bulk's overflow chain.
    Overwrite(path, static_cast<std::streamoff>(std::filesystem::file_size(path)) - 3 * 4096,
              std::string(4, '\x7F'));
    const std::string damaged = FileBytes(path);
    Database db;
    ASSERT_NO_THROW(db.Open(path));
    int lots = 0;
    db.Query("SELECT count(*) FROM VECI", {}, [&](const Statement& row) { lots = row.ColumnInt(0); });
    EXPECT_EQ(lots, 300);
    std::optional<Refusal> refusal = RunChange(db, 36, [&]() -> std::optional<Refusal> {
        AddLots(db, {"Matka"});
        return std::nullopt;
    });
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->number, 2);
    db.Close();
    EXPECT_EQ(FileBytes(path), damaged);
}

// The integrity checks that a run of the program prepares.
class CheckCounter {
public:
    CheckCounter() {
        ObservePreparedStatements(
            [this](const std::string& sql) { m_checks += sql.find("quick_check") != std::string::npos; });
    }
    ~CheckCounter() { ObservePreparedStatements(nullptr); }
    int Checks() const { return m_checks; }

private:
    int m_checks = 0;
};

void WriteWithSqlite(const std::string& path, const char* sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
}

void SetModified(const std::string& path, const timespec& modified) {
    const timespec times[2] = {{0, UTIME_OMIT}, modified};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A file that the program left after a passed check is not read through again, until
// anything else changes it: then it is checked as if no stamp were there.
TEST(DatabaseFileTest, FileLeftAfterACheckIsCheckedAgainOnlyWhenChangedBehindTheProgram) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> change;
        bool damaged;
    };
    const std::vector<Case> cases = {
        {"left as the program left it", [](const std::string&) {}, false},
        {"written by another tool",
         [](const std::string& path) { WriteWithSqlite(path, "UPDATE VECI SET POZNAMKA = 'jinde'"); }, false},
        {"a page flipped and the modification time set back",
         [](const std::string& path) {
             struct stat before {};
             ASSERT_EQ(stat(path.c_str(), &before), 0);
             Overwrite(path, static_cast<std::streamoff>(before.st_size) - 4096, std::string(8, '\xA5'));
             SetModified(path, before.st_mtim);
         },
         true},
        {"a copy with the same bytes and times put in its place",
         [](const std::string& path) {
             struct stat before {};
             ASSERT_EQ(stat(path.c_str(), &before), 0);
             const std::string copy = path + ".copy";
             std::filesystem::copy_file(path, copy);
             SetModified(copy, before.st_mtim);
             std::filesystem::rename(copy, path);
         },
         false},
        {"cut short",
         [](const std::string& path) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
         },
         true},
        {"its stamp removed", [](const std::string& path) { std::filesystem::remove(CheckStampPath(path)); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = WrittenFile(dir);
        c.change(path);
        const bool unchanged = &c == &cases.front();
        {
            CheckCounter counter;
            Database db;
            if (c.damaged) {
                EXPECT_THROW(db.Open(path), DbError);
                continue;
            }
            ASSERT_NO_THROW(db.Open(path));
            EXPECT_EQ(MessageOf(RunChange(db, 36,
                                          [&]() -> std::optional<Refusal> {
                                              AddLots(db, {"Matka"});
                                              return std::nullopt;
                                          })),
                      0);
            EXPECT_EQ(counter.Checks(), unchanged ? 0 : 1);
        }
        // What the program checked and then wrote itself is trusted in the next run.
        CheckCounter counter;
        Database db;
        ASSERT_NO_THROW(db.Open(path));
        db.BeginTrans();
        db.Rollback();
        EXPECT_EQ(counter.Checks(), 0);
    }
}

// The modification and change times of the file, which any write moves on.
std::pair<int64_t, int64_t> Times(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    return {info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec,
            info.st_ctim.tv_sec * 1'000'000'000LL + info.st_ctim.tv_nsec};
}

// A change that failed on the disk, whatever SQLite made good again, is not stamped: the
// next run checks the file unless the failure left it untouched, as last stamped.
TEST(DatabaseFileTest, ChangeThatFailedOnTheDiskLeavesTheFileToBeChecked) {
    TempDir dir;
    const std::string path = WrittenFile(dir);
    int touched = 0;
    for (FaultVfs::Fault fault : {FaultVfs::Fault::Write, FaultVfs::Fault::Sync}) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(std::string(FaultName(fault)) + " " + std::to_string(n));
            const auto stamped = Times(path);
            bool fired = false;
            {
                FaultVfs vfs;
                Database db;
                ASSERT_NO_THROW(db.Open(path));
                vfs.Arm(fault, n);
                RunChange(db, 36, [&]() -> std::optional<Refusal> {
                    AddLots(db, {"Matka"});
                    return std::nullopt;
                });
                vfs.Disarm();
                fired = vfs.Fired();
                db.Close();
            }
            const bool untouched = Times(path) == stamped;
            touched += !untouched;
            CheckCounter counter;
            Database db;
            ASSERT_NO_THROW(db.Open(path));
            EXPECT_EQ(counter.Checks(), fired && !untouched ? 1 : 0);
            if (!fired) break;
        }
    }
    EXPECT_GT(touched, 0);
}

TEST_F(DatabaseTest, CountersSurviveCommitAndReturnOnRollback) {
    Db().BeginTrans();
    EXPECT_EQ(TakeIdentifier(Db(), Counter::Store), 0);
    EXPECT_EQ(TakeIdentifier(Db(), Counter::Store), 1);
    Db().CommitTrans();
    Db().BeginTrans();
    EXPECT_EQ(TakeIdentifier(Db(), Counter::Client), 0);
    Db().Rollback();
    CSetIDS ids(Db());
    ids.Open("SELECT * FROM IDS");
    EXPECT_EQ(ids.m_ID_VEMOL_FF, 2);
    EXPECT_EQ(ids.m_ID_LIDE_FF, 0);
}

TEST_F(DatabaseTest, ErrorInTheMiddleOfAChangeLeavesEveryTableAsItWas) {
    int32_t store = AddRow(*doc, TestStore{.name = "Sklad"});
    std::optional<Refusal> refusal = RunChange(Db(), 22, [&]() -> std::optional<Refusal> {
        CSetLide client(Db());
        client.Open("SELECT * FROM LIDE WHERE 0");
        client.AddNew();
        client.m_KOD = "K1";
        client.m_ID_LIDE_VEMOL = store;
        client.m_ID_LIDE_LIDE = TakeIdentifier(Db(), Counter::Client);
        client.Update();
        CSetVemol stores(Db());
        stores.Open("SELECT * FROM VEMOL");
        stores.Edit();
        stores.m_NAZEV = "Přejmenovaný";
        stores.Update();
        CSetVeci broken(Db());
        broken.Open("SELECT * FROM VECI WHERE NO_SUCH_COLUMN = 1");  // fails
        return std::nullopt;
    });
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->number, 22);
    EXPECT_FALSE(Db().InTransaction());
    CSetLide clients(Db());
    clients.Open("SELECT * FROM LIDE");
    EXPECT_TRUE(clients.IsEOF() && clients.IsBOF());
    CSetVemol stores(Db());
    stores.Open("SELECT * FROM VEMOL");
    EXPECT_EQ(stores.m_NAZEV, "Sklad");
    CSetIDS ids(Db());
    ids.Open("SELECT * FROM IDS");
    EXPECT_EQ(ids.m_ID_LIDE_FF, 0);
}

TEST_F(DatabaseTest, NestedTransactionIsAProgrammingError) {
    Db().BeginTrans();
    EXPECT_THROW(Db().BeginTrans(), std::logic_error);
    EXPECT_TRUE(Db().InTransaction());  // the outer transaction goes on
    Db().Rollback();
}

TEST_F(DatabaseTest, DefaultStoreReadAndWritten) {
    EXPECT_EQ(ReadDefaultStore(Db()), -1);
    Db().BeginTrans();
    WriteDefaultStore(Db(), 7);
    Db().CommitTrans();
    EXPECT_EQ(ReadDefaultStore(Db()), 7);
}

}  // namespace
}  // namespace vemoly::test
