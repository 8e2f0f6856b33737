#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "core/store/Change.h"
#include "core/store/Counters.h"
#include "core/store/RecordSets.h"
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

TEST(DatabaseFileTest, ClosedFileIsReadableByStockSqlite) {
    TempDir dir;
    const std::string path = DatabasePath(dir.Path().string());
    {
        CVemolDoc doc(dir.Path().string());
        for (const char* code : {"b", "A", "C", "a2", "A-1"}) {
            CSetVeci lot(doc.Db());
            lot.Open("SELECT * FROM VECI WHERE 0");
            lot.AddNew();
            lot.m_KOD = code;
            lot.Update();
        }
    }
    // The text indexes agree with the stock tool's own NOCASE for plain ASCII codes.
    std::string command = "sqlite3 '" + path +
                          "' 'SELECT ID_VEMOL_DEFAULT FROM IDS; PRAGMA integrity_check; "
                          "SELECT count(*) FROM VECI WHERE KOD = \"a\";'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256] = {};
    std::string output;
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(output, "-1\nok\n1\n");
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
