#pragma once
// Putting another file in the place of Vemol.mdb: the one way that a full restore, an
// import of selected stores and a rebuild replace the database of the running program.
//
// The order makes sure there is never a moment without a database file that opens:
//   1. the new file is checked to be a database of this program (IsProgramDatabase);
//   2. the document's database is closed and a safety copy of Vemol.mdb is made (a
//      second name of the file where the file system has hard links);
//   3. the new file is flushed to disk and moved onto Vemol.mdb by one atomic rename;
//   4. the document reopens Vemol.mdb; only then is the safety copy deleted.
// When step 3 or 4 fails, the previous database is made to open again (the safety copy
// is renamed back if Vemol.mdb no longer opens) and the document is open on it.

#include <filesystem>
#include <string>
#include <vector>

#include "core/store/CVemolDoc.h"

namespace vemoly {

// Working folders under the program directory: the imports build their files in the
// first, the rebuild in the second.
constexpr const char* kImportFolder = "Temp";
constexpr const char* kOptimizeFolder = "TempOpt";

// Where a new file comes from, which decides whether its pages are checked.
enum class NewFile {
    FromOutside,  // a restored backup
    BuiltHere,    // written just now by this program through SQLite: a rebuild, a stores import
};

// True when the file is a database of this program: the five tables with every column
// of their record sets, exactly one IDS row and, for a file from outside, "ok" from PRAGMA
// integrity_check. The file is only read; anything else (missing, foreign, damaged,
// locked) gives false.
bool IsProgramDatabase(const std::filesystem::path& path, NewFile origin = NewFile::FromOutside);

enum class ReplaceOutcome {
    Replaced,      // the new file is Vemol.mdb now, open in the document
    Foreign,       // the new file is not a database of this program; nothing changed
    NoSafetyCopy,  // the safety copy could not be written; nothing changed
    NotReplaced,   // the new file could not be put in place or opened; the previous database is open
    Broken,        // the previous database could not be opened again: the program must end
};

// Replaces Vemol.mdb of the document's program directory with `newFile`, keeping the
// safety copy at `safetyCopy` (a path in the program directory's file system) until the
// new file is open. The document's database may be open or closed on entry; on every
// outcome but Broken it is open on return.
// `moveIntoPlace` is the rename of the new file onto Vemol.mdb, replaceable so that the
// tests can make it fail whoever runs them (permissions do not stop the superuser).
using FileMove = void (*)(const std::filesystem::path& from, const std::filesystem::path& to,
                          std::error_code& error);
ReplaceOutcome ReplaceDatabaseFile(CVemolDoc& doc, const std::filesystem::path& newFile,
                                   const std::filesystem::path& safetyCopy,
                                   NewFile origin = NewFile::FromOutside,
                                   FileMove moveIntoPlace = std::filesystem::rename);

// Opens the document's database again after an operation closed it; false when it does
// not open (the program must then end with message 2).
bool ReopenDocument(CVemolDoc& doc);

// Writes a file's data and its directory entry to disk, so that a rename that follows
// cannot reach the disk before the data; false when that fails.
bool FlushToDisk(const std::filesystem::path& file);

// A working folder of the program directory, created when missing; empty path on failure.
std::filesystem::path PrepareWorkFolder(const CVemolDoc& doc, const char* folder);
// Removes a working folder with whatever it holds. Failures are ignored: a stale folder
// only takes space, and the next run prepares its files afresh.
void RemoveWorkFolder(const CVemolDoc& doc, const char* folder);

// Drops the indexes of the database `schema` of `db` that the condition `which` on its
// sqlite_master (named S) selects, and gives the statements that make them there again:
// a file built anew gets its rows first and then each index sorted in one pass.
std::vector<std::string> TakeIndexesOff(Database& db, const std::string& schema, const std::string& which);

}  // namespace vemoly
