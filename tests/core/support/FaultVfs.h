#pragma once
// A file system under SQLite that fails on demand, for the tests of what a failed write
// leaves behind. While it lives it is SQLite's default, so every connection opened in that
// time (the document's database, working and rebuilt files, temporary files) goes through
// it; it hands every call on to the file system it replaced, except the one it is armed to
// fail: the n-th write, sync or truncation, or every write from the n-th on, as a full disk.

#include <sqlite3.h>

namespace vemoly::test {

class FaultVfs {
public:
    enum class Fault { Write, Sync, Truncate, FullDisk };

    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // From now on the n-th call of that kind (counted from 1) fails; with FullDisk, the
    // n-th write and every write after it.
    void Arm(Fault fault, int n);
    // Every call passes again.
    void Disarm();
    // Whether a call failed since Arm.
    bool Fired() const { return m_fired; }
    // Whether the call that failed was the journal's sync after the database file had been
    // written and synced: the change is in the file then, and the commit has happened.
    bool FiredAfterCommit() const { return m_firedAfterCommit; }

    // Called by the files opened through this file system: the error code that the call
    // of that kind answers, SQLITE_OK to pass it on.
    int Failure(Fault kind, bool journal);
    sqlite3_vfs* Real() const { return m_real; }

private:
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);

    sqlite3_vfs m_vfs{};
    sqlite3_vfs* m_real = nullptr;
    bool m_armed = false;
    Fault m_fault = Fault::Write;
    int m_failAt = 0;
    int m_calls = 0;
    bool m_fired = false;
    bool m_firedAfterCommit = false;
    bool m_databaseSynced = false;  // and the journal not synced since
};

const char* FaultName(FaultVfs::Fault fault);

}  // namespace vemoly::test
