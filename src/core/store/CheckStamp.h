#pragma once
// What the program remembers of the database file it last closed after a passed integrity
// check, so that a later run of a large store need not read the whole file again.
//
// The stamp trusts the file system and SQLite's header: anything that writes the file
// changes its change time (which no program can set back; restoring the modification
// time with `touch` moves it on), its size, or the header's change counter and commit
// number; a copy put in its place, a restored backup or a rebuilt file is another inode.
// What it cannot see: damage below the file system (the disk's own faults, which the
// file system does not see either), and on kernels that keep coarse timestamps (before
// Linux 6.13) a write that keeps the size and header within the same clock tick (a few
// milliseconds) as the program's close of the file. A lost stamp only costs one more
// check.

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;

namespace vemoly {

struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    uint32_t changeCounter = 0;  // SQLite's file change counter, header bytes 24 to 27
    uint32_t commitNumber = 0;   // user_version, header bytes 60 to 63

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the main file of `db` at `path`, read through the connection's own
// file handle (a second descriptor closed by the program would drop SQLite's locks);
// nothing when it cannot be read.
std::optional<FileIdentity> IdentityOf(sqlite3* db, const std::string& path);

// The stamp of the database at `databasePath`, kept beside it.
std::string CheckStampPath(const std::string& databasePath);
std::optional<FileIdentity> ReadCheckStamp(const std::string& databasePath);
// Written whole or not at all (a temporary file renamed into place), without a sync: a
// stamp lost with a crash, or one that cannot be written, only means one more check. An
// older stamp left in place does no harm: it names a state that the file is still in, or
// has left for good (its change time only moves on).
void WriteCheckStamp(const std::string& databasePath, const FileIdentity& identity);

}  // namespace vemoly
