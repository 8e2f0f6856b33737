#include "core/backup/Rebuild.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>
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
constexpr const char* kTables[] = {"LIDE", "VEMOL", "VECI", "VYDEJ"};
constexpr int kRowsPerStep = 5000;

const TableDescription& Describe(const std::string& name) {
    static const std::vector<TableDescription> tables = AllTables();
    for (const TableDescription& table : tables) {
        if (table.name == name) return table;
    }
    throw DbError("unknown table " + name);
}

int64_t CountRows(Database& db, const std::string& table) {
    int64_t count = 0;
    db.Query("SELECT COUNT(*) FROM main." + table, {},
             [&](const Statement& row) { count = row.ColumnInt64(0); });
    return count;
}

// One index of the fresh file: made again in the attached file once the rows are in.
struct IndexToBuild {
    std::string definition;
    std::string table;
};

// The fresh file's indexes are dropped while the rows go in and created afterwards, so
// that each is built sorted in one pass and its pages come out full.
std::vector<IndexToBuild> TakeIndexesOff(Database& db) {
    std::vector<std::string> names;
    std::vector<IndexToBuild> indexes;
    db.Query("SELECT name, sql, tbl_name FROM rebuilt.sqlite_master WHERE type = 'index' AND sql IS NOT NULL",
             {}, [&](const Statement& row) {
                 names.push_back(row.ColumnText(0));
                 std::string definition = row.ColumnText(1);
                 // "CREATE INDEX NAME ON ..." is to be made in the attached file.
                 definition.insert(definition.find(" " + names.back() + " ") + 1, "rebuilt.");
                 indexes.push_back({definition, row.ColumnText(2)});
             });
    for (const std::string& name : names) db.Execute("DROP INDEX rebuilt." + name);
    return indexes;
}

class Copier {
public:
    Copier(Database& db, const std::function<void(uint64_t, uint64_t)>& progress)
        : m_db(db), m_progress(progress) {}

    // The progress counts every row copied and, for every index built, the rows of its
    // table, so that it still moves while the indexes are made.
    void Run() {
        std::map<std::string, uint64_t> rows;
        for (const char* table : kTables) rows[table] = static_cast<uint64_t>(CountRows(m_db, table));
        std::vector<IndexToBuild> indexes = TakeIndexesOff(m_db);
        for (const auto& [table, count] : rows) m_total += count;
        for (const IndexToBuild& index : indexes) m_total += rows[index.table];
        m_progress(m_total, 0);
        InTransaction([&] {
            m_db.Execute("DELETE FROM rebuilt.IDS");
            m_db.Execute("INSERT INTO rebuilt.IDS SELECT * FROM main.IDS");
        });
        for (const char* table : kTables) InTransaction([&] { CopyTable(table); });
        InTransaction([&] {
            for (const IndexToBuild& index : indexes) {
                m_db.Execute(index.definition);
                Advance(rows[index.table]);
            }
        });
    }

private:
    void Advance(uint64_t units) {
        m_done += units;
        m_progress(m_total, m_done);
    }

    void InTransaction(const std::function<void()>& work) {
        m_db.BeginTrans();
        work();
        m_db.CommitTrans();
    }

    void CopyTable(const std::string& table) {
        std::string columns = "rowid, " + Describe(table).ColumnList();
        Statement step(m_db.Handle(), "INSERT INTO rebuilt." + table + " (" + columns + ") SELECT " +
                                          columns + " FROM main." + table +
                                          " WHERE rowid > ? ORDER BY rowid LIMIT ?");
        Statement last(m_db.Handle(), "SELECT IFNULL(MAX(rowid), -1) FROM rebuilt." + table);
        for (int64_t after = -1;;) {
            step.Reset();
            step.BindInt64(1, after);
            step.BindInt64(2, kRowsPerStep);
            step.Step();
            int copied = sqlite3_changes(m_db.Handle());
            if (copied == 0) return;
            Advance(static_cast<uint64_t>(copied));
            last.Reset();
            last.Step();
            after = last.ColumnInt64(0);
        }
    }

    Database& m_db;
    const std::function<void(uint64_t, uint64_t)>& m_progress;
    uint64_t m_total = 0;
    uint64_t m_done = 0;
};

uint64_t FileSize(const fs::path& file) {
    std::error_code error;
    uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

// Builds the rebuilt file from the open database; false when anything fails, the
// database then as it was (it has only been read).
bool BuildRebuiltFile(Database& db, const fs::path& rebuilt,
                      const std::function<void(uint64_t, uint64_t)>& progress) {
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
        // The file is flushed as a whole before it takes the place of the database.
        db.Execute("PRAGMA rebuilt.synchronous = OFF");
        db.Execute("PRAGMA rebuilt.journal_mode = MEMORY");
        Copier(db, progress).Run();
        db.Execute("DETACH DATABASE rebuilt");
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
                                    fs::path(doc.ProgramDirectory()) / kSafetyCopyName)) {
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
