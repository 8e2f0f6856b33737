#include "core/backup/Rebuild.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/backup/BackupTexts.h"
#include "core/backup/DatabaseReplace.h"
#include "core/store/RecordSets.h"
#include "core/ui/TextPattern.h"

namespace vemoly {
namespace fs = std::filesystem;
namespace {

constexpr int kCannotPrepare = 126;
constexpr int kBroken = 127;
constexpr int kNoSafetyCopy = 128;
constexpr const char* kRebuiltName = "TempDB.mdb";
constexpr const char* kSafetyCopyName = "backupopt.mdb";
// The copy's progress is looked at every so many steps of SQLite's virtual machine: often
// enough for a dialog to move smoothly, rarely enough that the looks (a file size each)
// take some 10 ms of a large store's rebuild.
constexpr int kStepsPerLook = 2000;
// The page cache of the copy by VACUUM INTO, in KiB when negative.
constexpr int kVacuumCacheSize = -32;

using Progress = std::function<void(uint64_t, uint64_t)>;

uint64_t FileSize(const fs::path& file) {
    std::error_code error;
    uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

// The bytes that the database's pages in use hold: about what the compact file will take.
uint64_t BytesInUse(Database& db) {
    uint64_t bytes = 0;
    db.Query("SELECT (page_count - freelist_count) * page_size FROM pragma_page_count, "
             "pragma_freelist_count, pragma_page_size",
             {}, [&](const Statement& row) { bytes = static_cast<uint64_t>(row.ColumnInt64(0)); });
    return bytes;
}

// The progress of the copy is the size of the fresh file against the bytes in use: SQLite
// writes the copied pages out as its page cache fills, and each table is committed on its
// own. A progress handler looks at the size while a statement runs; it only reads the size
// of a file, never the connection that it interrupts.
class GrowthProgress {
public:
    GrowthProgress(Database& db, fs::path file, const Progress& report)
        : m_db(db.Handle()), m_file(std::move(file)), m_total(BytesInUse(db)), m_report(report) {
        m_report(m_total, 0);
        sqlite3_progress_handler(m_db, kStepsPerLook, &GrowthProgress::Look, this);
    }
    ~GrowthProgress() { sqlite3_progress_handler(m_db, 0, nullptr, nullptr); }
    GrowthProgress(const GrowthProgress&) = delete;
    GrowthProgress& operator=(const GrowthProgress&) = delete;

    void Measure() {
        uint64_t done = std::min(FileSize(m_file), m_total);
        if (done <= m_done) return;
        m_done = done;
        m_report(m_total, m_done);
    }
    void Finish() { m_report(m_total, m_total); }

private:
    static int Look(void* self) {
        static_cast<GrowthProgress*>(self)->Measure();
        return 0;  // go on
    }

    sqlite3* m_db;
    fs::path m_file;
    uint64_t m_total;
    uint64_t m_done = 0;
    const Progress& m_report;
};

// The program's indexes that the file lacks (it comes from an older version of the
// program) are taken off the fresh file for the copy and made once the rows are in: the
// transfer of a table needs each index of the target to have its twin in the source.
std::vector<std::string> TakeOffIndexesTheFileLacks(Database& db) {
    return TakeIndexesOff(db, "rebuilt",
                          "NOT EXISTS (SELECT 1 FROM main.sqlite_master M WHERE M.type = 'index' AND "
                          "M.name = S.name AND M.tbl_name = S.tbl_name AND M.sql = S.sql)");
}

// True when the file defines the table as the fresh file does, and the fresh file keeps an
// index of it (each with its twin in the file, see above).
bool Transferable(Database& db, const std::string& table) {
    bool transferable = false;
    db.Query("SELECT EXISTS (SELECT 1 FROM rebuilt.sqlite_master WHERE type = 'index' AND tbl_name = ?1) "
             "AND (SELECT sql FROM rebuilt.sqlite_master WHERE type = 'table' AND name = ?1) IS "
             "(SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = ?1)",
             {table}, [&](const Statement& row) { transferable = row.ColumnInt(0) != 0; });
    return transferable;
}

// Every row of a table, under its row id. Between tables of one definition with the same
// indexes, "INSERT INTO ... SELECT *" lets SQLite transfer whole records as VACUUM does:
// the table's in row id order and each index's in its own, none unpacked, no key compared
// through the collation beyond the check that it goes last, the pages filled; and as the
// target has indexes, the row ids are kept. Without an index the transfer would number the
// rows afresh, and between tables defined otherwise it does not apply: such a table (the
// counters, the stores, a file from another version) goes over column by column.
void CopyTable(Database& db, const TableDescription& table) {
    if (Transferable(db, table.name)) {
        db.Execute("INSERT INTO rebuilt." + table.name + " SELECT * FROM main." + table.name);
        return;
    }
    std::string columns = "rowid, " + table.ColumnList();
    db.Execute("INSERT INTO rebuilt." + table.name + " (" + columns + ") SELECT " + columns + " FROM main." +
               table.name);
}

void InTransaction(Database& db, const std::function<void()>& work) {
    db.BeginTrans();
    work();
    db.CommitTrans();
}

void CopyEveryTable(Database& db, const fs::path& rebuilt, const Progress& report) {
    GrowthProgress progress(db, rebuilt, report);
    std::vector<std::string> lacking = TakeOffIndexesTheFileLacks(db);
    for (const TableDescription& table : AllTables()) {
        InTransaction(db, [&] {
            // The fresh file holds the program's first counter row.
            if (table.name == "IDS") db.Execute("DELETE FROM rebuilt.IDS");
            CopyTable(db, table);
        });
        progress.Measure();
    }
    InTransaction(db, [&] {
        for (const std::string& index : lacking) db.Execute(index);
    });
    progress.Finish();
}

// True when the file's tables and indexes are defined word for word as the fresh file's.
bool DefinedAsTheProgram(Database& db) {
    bool same = false;
    const std::string main = "SELECT type, name, tbl_name, sql FROM main.sqlite_master WHERE sql IS NOT NULL";
    const std::string fresh = "SELECT type, name, tbl_name, sql FROM rebuilt.sqlite_master WHERE sql IS NOT NULL";
    db.Query("SELECT NOT EXISTS (" + main + " EXCEPT " + fresh + ") AND NOT EXISTS (" + fresh + " EXCEPT " +
                 main + ")",
             {}, [&](const Statement& row) { same = row.ColumnInt(0) != 0; });
    return same;
}

// A file defined as the program's is copied by VACUUM INTO: like the transfer of each
// table it keeps every row id and writes each b-tree in order, and it also puts the cells
// of an index that compares by bytes straight in place, in half the time of the transfer
// on a large store. It reads every page of every table and index and stops at a damaged
// one, so the file is not checked beforehand.
void VacuumInto(Database& db, const fs::path& rebuilt, const Progress& report) {
    // The copy takes the page cache size of the database and writes its pages out each time
    // that much is filled: a small cache lets the file, and so the progress, grow in small
    // steps, and costs nothing, as each page is read and written once.
    int64_t cacheSize = 0;
    db.Query("PRAGMA main.cache_size", {}, [&](const Statement& row) { cacheSize = row.ColumnInt64(0); });
    auto setCacheSize = [&db](int64_t size) { db.Execute("PRAGMA main.cache_size = " + std::to_string(size)); };
    GrowthProgress progress(db, rebuilt, report);
    setCacheSize(kVacuumCacheSize);
    try {
        db.Execute("VACUUM main INTO ?", {rebuilt.string()});
    } catch (const DbError&) {
        setCacheSize(cacheSize);
        throw;
    }
    setCacheSize(cacheSize);
    progress.Finish();
}

// Builds the rebuilt file from the open database; false when anything fails, the
// database then as it was (it has only been read).
bool BuildRebuiltFile(Database& db, const fs::path& rebuilt, const Progress& progress) {
    try {
        Database fresh;  // the program's empty database: tables, indexes and the IDS row
        fresh.Open(rebuilt.string());
    } catch (const DbError&) {
        return false;
    }
    bool attached = false;
    try {
        db.Execute("ATTACH DATABASE ? AS rebuilt", {rebuilt.string()});
        attached = true;
        bool vacuum = DefinedAsTheProgram(db);
        if (!vacuum) {
            // The file is flushed as a whole before it takes the place of the database.
            db.Execute("PRAGMA rebuilt.synchronous = OFF");
            db.Execute("PRAGMA rebuilt.journal_mode = MEMORY");
            CopyEveryTable(db, rebuilt, progress);
        }
        db.Execute("DETACH DATABASE rebuilt");
        attached = false;
        if (vacuum) {
            fs::remove(rebuilt);  // VACUUM INTO makes its file itself
            VacuumInto(db, rebuilt, progress);
        }
        return true;
    } catch (const DbError&) {
        try {
            db.Rollback();
            if (attached) db.Execute("DETACH DATABASE rebuilt");
        } catch (const DbError&) {
        }
        return false;
    }
}

}  // namespace

RebuildEnd RebuildDatabase(CVemolDoc& doc, const std::function<void(uint64_t, uint64_t)>& progress) {
    fs::path database = DatabasePath(doc.ProgramDirectory());
    RebuildEnd result;
    result.sizeBefore = FileSize(database);
    fs::path folder = PrepareWorkFolder(doc, kOptimizeFolder);
    std::error_code ignored;
    fs::remove(folder / kRebuiltName, ignored);
    if (folder.empty() || !BuildRebuiltFile(doc.Db(), folder / kRebuiltName, progress)) {
        result.end = {RunEnd::Dialog::Close, kCannotPrepare, {}};
    } else {
        switch (ReplaceDatabaseFile(doc, folder / kRebuiltName,
                                    fs::path(doc.ProgramDirectory()) / kSafetyCopyName, NewFile::BuiltHere)) {
            case ReplaceOutcome::Replaced:
                result.sizeAfter = FileSize(database);
                result.end = {
                    RunEnd::Dialog::Accept, 0,
                    std::string(backup_texts::kOptimizeDone) + "\n\n" +
                        FillPattern(backup_texts::kOptimizeSizes, {std::to_string(result.sizeBefore / 1024),
                                                                   std::to_string(result.sizeAfter / 1024)})};
                break;
            case ReplaceOutcome::Foreign:
                result.end = {RunEnd::Dialog::Close, kCannotPrepare, {}};
                break;
            case ReplaceOutcome::NoSafetyCopy:
            case ReplaceOutcome::NotReplaced:
                result.end = {RunEnd::Dialog::Close, kNoSafetyCopy, {}};
                break;
            case ReplaceOutcome::Broken:
                result.end = {RunEnd::Dialog::EndProgram, kBroken, {}};
                break;
        }
    }
    RemoveWorkFolder(doc, kOptimizeFolder);
    return result;
}

}  // namespace vemoly
