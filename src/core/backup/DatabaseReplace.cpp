#include "core/backup/DatabaseReplace.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <memory>

#include "core/store/RecordSets.h"
#include "core/store/TextCollation.h"

namespace vemoly {
namespace fs = std::filesystem;
namespace {

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

bool HasEveryColumn(sqlite3* db) {
    for (const TableDescription& table : AllTables()) {
        Statement probe(db, "SELECT " + table.ColumnList() + " FROM " + table.name + " LIMIT 0");
    }
    return true;
}

bool PassesIntegrityCheck(sqlite3* db) {
    Statement check(db, "PRAGMA integrity_check");
    return check.Step() && check.ColumnText(0) == "ok" && !check.Step();
}

bool HasOneCounterRow(sqlite3* db) {
    Statement count(db, "SELECT COUNT(*) FROM IDS");
    return count.Step() && count.ColumnInt64(0) == 1;
}

bool FlushPath(const fs::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    bool flushed = ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

// The safety copy is a second name of the database file where the file system allows it:
// the rename that follows gives Vemol.mdb another file and leaves this one untouched
// under the safety name, without copying a byte. Elsewhere (file systems without hard
// links) it is a copy.
bool WriteSafetyCopy(const fs::path& database, const fs::path& safetyCopy) {
    std::error_code error;
    fs::remove(safetyCopy, error);
    if (error) return false;
    fs::create_hard_link(database, safetyCopy, error);
    if (error) fs::copy_file(database, safetyCopy, error);
    return !error && FlushToDisk(safetyCopy);
}

// The new file is not in place, or it is and does not open: the previous database must
// open again, from the safety copy when Vemol.mdb itself no longer does.
ReplaceOutcome RestorePrevious(CVemolDoc& doc, bool newFileInPlace, const fs::path& database,
                               const fs::path& safetyCopy) {
    std::error_code error;
    if (!newFileInPlace && ReopenDocument(doc)) {
        fs::remove(safetyCopy, error);
        return ReplaceOutcome::NotReplaced;
    }
    fs::rename(safetyCopy, database, error);
    if (!error && FlushToDisk(database) && ReopenDocument(doc)) return ReplaceOutcome::NotReplaced;
    return ReplaceOutcome::Broken;
}

}  // namespace

bool IsProgramDatabase(const fs::path& path, NewFile origin) {
    sqlite3* opened = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, ConnectionCloser> db(opened);
    if (rc != SQLITE_OK) return false;
    try {
        // The text indexes are ordered by the program's collation; the check compares by it.
        InstallTextCollation(db.get());
        // A file from outside may be damaged anyhow: every page is read and every index
        // compared with its table. A file that this program has just written through
        // SQLite (a rebuild, an import of selected stores) is not checked a second time:
        // SQLite made its pages and indexes from the rows it wrote, and they would be read
        // back from the system's cache rather than the disk, so the check would only check
        // SQLite's own writing, at the cost of reading the whole file (6.7 s on a 160 MB
        // store). A disk that mangled them is found by the check of the pages before the
        // first write into the reopened database.
        return HasEveryColumn(db.get()) && (origin == NewFile::BuiltHere || PassesIntegrityCheck(db.get())) &&
               HasOneCounterRow(db.get());
    } catch (const DbError&) {
        return false;
    }
}

ReplaceOutcome ReplaceDatabaseFile(CVemolDoc& doc, const fs::path& newFile, const fs::path& safetyCopy,
                                   NewFile origin, FileMove moveIntoPlace) {
    if (!IsProgramDatabase(newFile, origin)) return ReplaceOutcome::Foreign;
    doc.CloseDatabase();
    fs::path database = DatabasePath(doc.ProgramDirectory());
    if (!WriteSafetyCopy(database, safetyCopy)) {
        return ReopenDocument(doc) ? ReplaceOutcome::NoSafetyCopy : ReplaceOutcome::Broken;
    }
    std::error_code error;
    if (FlushToDisk(newFile)) {
        moveIntoPlace(newFile, database, error);
    } else {
        error = std::make_error_code(std::errc::io_error);
    }
    bool inPlace = !error;
    if (inPlace && FlushToDisk(database) && ReopenDocument(doc)) {
        fs::remove(safetyCopy, error);
        return ReplaceOutcome::Replaced;
    }
    return RestorePrevious(doc, inPlace, database, safetyCopy);
}

bool ReopenDocument(CVemolDoc& doc) {
    try {
        doc.ReopenDatabase();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool FlushToDisk(const fs::path& file) {
    return FlushPath(file, O_RDONLY) &&
           FlushPath(file.parent_path().empty() ? "." : file.parent_path(), O_RDONLY | O_DIRECTORY);
}

fs::path PrepareWorkFolder(const CVemolDoc& doc, const char* folder) {
    fs::path path = fs::path(doc.ProgramDirectory()) / folder;
    std::error_code error;
    fs::create_directories(path, error);
    return !error && fs::is_directory(path, error) ? path : fs::path();
}

std::vector<std::string> TakeIndexesOff(Database& db, const std::string& schema, const std::string& which) {
    std::vector<std::string> names;
    std::vector<std::string> definitions;
    db.Query("SELECT name, sql FROM " + schema + ".sqlite_master S WHERE type = 'index' AND sql IS NOT NULL AND (" +
                 which + ")",
             {}, [&](const Statement& row) {
                 names.push_back(row.ColumnText(0));
                 std::string definition = row.ColumnText(1);
                 // "CREATE INDEX NAME ON ..." is to be made in the same schema.
                 definition.insert(definition.find(" " + names.back() + " ") + 1, schema + ".");
                 definitions.push_back(std::move(definition));
             });
    for (const std::string& name : names) db.Execute("DROP INDEX " + schema + "." + name);
    return definitions;
}

void RemoveWorkFolder(const CVemolDoc& doc, const char* folder) {
    std::error_code ignored;
    fs::remove_all(fs::path(doc.ProgramDirectory()) / folder, ignored);
}

}  // namespace vemoly
