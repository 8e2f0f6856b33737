#include "core/backup/Rebuild.h"

#include <algorithm>
#include <fstream>

#include "core/backup/BackupTexts.h"
#include "core/backup/DatabaseReplace.h"
#include "core/codelists/Stores.h"
#include "core/stock/Demo.h"
#include "support/BackupSupport.h"
#include "common/TestRows.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

namespace fs = std::filesystem;

// Every row of every table with its row number, as text.
std::string Dump(Database& db) {
    std::string dump;
    for (const char* table : {"IDS", "VEMOL", "LIDE", "VECI", "VYDEJ"}) {
        dump += table;
        dump += "\n";
        db.Query(std::string("SELECT quote(rowid), * FROM ") + table + " ORDER BY rowid", {},
                 [&](const Statement& row) {
                     for (int column = 0; column < 12; ++column) dump += row.ColumnText(column) + "|";
                     dump += "\n";
                 });
    }
    return dump;
}

class RebuildTest : public DbTest {
protected:
    RebuildEnd Rebuild() {
        percents.clear();
        return RebuildDatabase(*doc, [this](uint64_t total, uint64_t done) {
            percents.push_back(ProgressPercent(total, done));
        });
    }
    // The names of the indexes, with the SQL that made each.
    std::string IndexNames() {
        std::string names;
        Db().Query("SELECT name, sql FROM sqlite_master WHERE type = 'index' ORDER BY name", {},
                   [&](const Statement& row) { names += row.ColumnText(0) + ": " + row.ColumnText(1) + "\n"; });
        return names;
    }
    std::vector<int> percents;
};

TEST_F(RebuildTest, EveryRowIdentifierAndCounterStaysAndTheFileShrinks) {
    int32_t doomed = AddRow(*doc, TestStore{.name = "Ke zrušení"});
    Db().Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO LIDE (JMENO, PRIJMENI, KOD, POZNAMKA, ID_LIDE_LIDE, UKAZOVAT, ID_LIDE_VEMOL) "
        "SELECT hex(randomblob(200)), 'P', 'K' || i, '', 100000 + i, 1, ? FROM n",
        {doomed});
    // The deleted rows come first, so the rows that stay do not start at row number 1.
    DemoCounts counts;
    ASSERT_FALSE(FillDemoStore(*doc, "Ukázka", DemoSize{}, counts, [](int, int) {}));
    ASSERT_FALSE(DeleteStore(Db(), doomed));
    std::string before = Dump(Db());
    const std::string indexesBefore = IndexNames();

    RebuildEnd result = Rebuild();
    EXPECT_EQ(result.end.dialog, RunEnd::Dialog::Accept);
    EXPECT_EQ(result.end.notice.rfind(backup_texts::kOptimizeDone, 0), 0u);
    ASSERT_TRUE(Db().IsOpen());
    EXPECT_EQ(Dump(Db()), before);
    EXPECT_LT(result.sizeAfter, result.sizeBefore / 2);
    EXPECT_EQ(result.sizeAfter, fs::file_size(DatabasePath(dir.Path().string())));
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_LT(*std::find_if(percents.begin(), percents.end(), [](int p) { return p > 0; }), 100);
    EXPECT_FALSE(fs::exists(dir.Path() / kOptimizeFolder));
    EXPECT_FALSE(fs::exists(dir.Path() / "backupopt.mdb"));

    // The indexes are back: the lookups still find their plans.
    EXPECT_EQ(IndexNames(), indexesBefore);
}

// A file of an older version of the program, or one that another tool has touched: its
// rows come over under their row ids all the same, and it gets the program's indexes.
TEST_F(RebuildTest, FileDefinedOtherwiseKeepsEveryRowAndGetsTheProgramsIndexes) {
    const std::string programIndexes = IndexNames();
    int32_t store = AddRow(*doc, TestStore{.name = "Dílna"});
    doc->SetActiveStore(store, "Dílna");
    AddIssuedHammers(*doc);
    AddNumberedGoods(*doc, store, 3);
    // Row ids with gaps that do not start at 1, as deleted rows leave them.
    for (const char* table : {"VEMOL", "LIDE", "VECI", "VYDEJ"})
        Db().Execute(std::string("UPDATE ") + table + " SET rowid = rowid * 7 + 3");
    struct Case {
        const char* what;
        const char* change;
    };
    const Case cases[] = {
        {"an index missing", "DROP INDEX VYDEJ_VRACENI"},
        {"an index of another tool", "CREATE INDEX CIZI ON VECI (NAZEV)"},
        {"a column of another tool", "ALTER TABLE VYDEJ ADD COLUMN CIZI TEXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Db().Execute(c.change);
        std::string before = Dump(Db());
        EXPECT_EQ(Rebuild().end.dialog, RunEnd::Dialog::Accept);
        ASSERT_TRUE(Db().IsOpen());
        EXPECT_EQ(Dump(Db()), before);
        EXPECT_EQ(IndexNames(), programIndexes);
    }
}

TEST_F(RebuildTest, EmptyDatabaseKeepsOnlyItsCounterRow) {
    std::string before = Dump(Db());
    RebuildEnd result = Rebuild();
    EXPECT_EQ(result.end.dialog, RunEnd::Dialog::Accept);
    EXPECT_EQ(Dump(Db()), before);
}

TEST_F(RebuildTest, NoWorkingFolderLeavesTheDatabaseWithMessage126) {
    AddRow(*doc, TestStore{.name = "Dílna"});
    std::ofstream(dir.Path() / kOptimizeFolder) << "soubor v cestě";
    RebuildEnd result = Rebuild();
    EXPECT_EQ(result.end.message, 126);
    EXPECT_EQ(result.end.dialog, RunEnd::Dialog::Close);
    EXPECT_EQ(StoreNames(Db()), std::vector<std::string>{"Dílna"});
}

TEST_F(RebuildTest, NoSafetyCopyIsMessage128) {
    AddRow(*doc, TestStore{.name = "Dílna"});
    fs::create_directories(dir.Path() / "backupopt.mdb" / "obsazeno");
    RebuildEnd result = Rebuild();
    EXPECT_EQ(result.end.message, 128);
    ASSERT_TRUE(Db().IsOpen());
    EXPECT_EQ(StoreNames(Db()), std::vector<std::string>{"Dílna"});
    EXPECT_FALSE(fs::exists(dir.Path() / kOptimizeFolder));
}

}  // namespace
}  // namespace vemoly::test
