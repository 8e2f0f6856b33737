#include "support/FaultVfs.h"

#include <stdexcept>

namespace vemoly::test {
namespace {

// A file of this file system: the real file lives in the same allocation, right after it.
struct FaultFile {
    sqlite3_file base;
    FaultVfs* owner;
    sqlite3_file* real;
    bool journal;
};

FaultFile& Of(sqlite3_file* file) { return *reinterpret_cast<FaultFile*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Of(file).real; }
sqlite3_vfs* Real(sqlite3_vfs* vfs) { return static_cast<FaultVfs*>(vfs->pAppData)->Real(); }

int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    int failure = Of(file).owner->Failure(FaultVfs::Fault::Write, Of(file).journal);
    return failure != SQLITE_OK ? failure : Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    int failure = Of(file).owner->Failure(FaultVfs::Fault::Truncate, Of(file).journal);
    return failure != SQLITE_OK ? failure : Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    int failure = Of(file).owner->Failure(FaultVfs::Fault::Sync, Of(file).journal);
    return failure != SQLITE_OK ? failure : Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// Version 1: no shared memory and no memory mapping, so every write goes through Write.
const sqlite3_io_methods kFileMethods = {
    1,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    return Real(vfs)->xDelete(Real(vfs), name, syncDir);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return Real(vfs)->xAccess(Real(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return Real(vfs)->xFullPathname(Real(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) { return Real(vfs)->xDlOpen(Real(vfs), name); }
void DlError(sqlite3_vfs* vfs, int size, char* out) { Real(vfs)->xDlError(Real(vfs), size, out); }
void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
    return Real(vfs)->xDlSym(Real(vfs), library, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* library) { Real(vfs)->xDlClose(Real(vfs), library); }
int Randomness(sqlite3_vfs* vfs, int size, char* out) { return Real(vfs)->xRandomness(Real(vfs), size, out); }
int Sleep(sqlite3_vfs* vfs, int microseconds) { return Real(vfs)->xSleep(Real(vfs), microseconds); }
int CurrentTime(sqlite3_vfs* vfs, double* out) { return Real(vfs)->xCurrentTime(Real(vfs), out); }
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return Real(vfs)->xGetLastError(Real(vfs), size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return Real(vfs)->xCurrentTimeInt64(Real(vfs), out);
}

}  // namespace

FaultVfs::FaultVfs() : m_real(sqlite3_vfs_find(nullptr)) {
    if (m_real == nullptr) throw std::runtime_error("no default SQLite file system");
    m_vfs.iVersion = 2;
    m_vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + m_real->szOsFile;
    m_vfs.mxPathname = m_real->mxPathname;
    m_vfs.zName = "vemoly-fault";
    m_vfs.pAppData = this;
    m_vfs.xOpen = Open;
    m_vfs.xDelete = Delete;
    m_vfs.xAccess = Access;
    m_vfs.xFullPathname = FullPathname;
    m_vfs.xDlOpen = DlOpen;
    m_vfs.xDlError = DlError;
    m_vfs.xDlSym = DlSym;
    m_vfs.xDlClose = DlClose;
    m_vfs.xRandomness = Randomness;
    m_vfs.xSleep = Sleep;
    m_vfs.xCurrentTime = CurrentTime;
    m_vfs.xGetLastError = GetLastError;
    m_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&m_vfs, 1);
}

FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&m_vfs);
    sqlite3_vfs_register(m_real, 1);
}

int FaultVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    FaultFile& faulty = Of(file);
    faulty.owner = static_cast<FaultVfs*>(vfs->pAppData);
    faulty.real = reinterpret_cast<sqlite3_file*>(&faulty + 1);
    faulty.journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
    sqlite3_vfs* real = faulty.owner->Real();
    int rc = real->xOpen(real, name, faulty.real, flags, outFlags);
    // SQLite closes a file only when its methods are set, so a failed open sets none.
    faulty.base.pMethods = faulty.real->pMethods != nullptr ? &kFileMethods : nullptr;
    return rc;
}

void FaultVfs::Arm(Fault fault, int n) {
    m_armed = true;
    m_fault = fault;
    m_failAt = n;
    m_calls = 0;
    m_fired = false;
    m_firedAfterCommit = false;
}

void FaultVfs::Disarm() { m_armed = false; }

int FaultVfs::Failure(Fault kind, bool journal) {
    bool afterCommit = kind == Fault::Sync && journal && m_databaseSynced;
    if (kind == Fault::Sync) m_databaseSynced = !journal;
    Fault counted = m_fault == Fault::FullDisk ? Fault::Write : m_fault;
    if (!m_armed || kind != counted) return SQLITE_OK;
    ++m_calls;
    bool fails = m_fault == Fault::FullDisk ? m_calls >= m_failAt : m_calls == m_failAt;
    if (!fails) return SQLITE_OK;
    m_fired = true;
    m_firedAfterCommit = afterCommit;
    switch (m_fault) {
        case Fault::Write:
            return SQLITE_IOERR_WRITE;
        case Fault::Sync:
            return SQLITE_IOERR_FSYNC;
        case Fault::Truncate:
            return SQLITE_IOERR_TRUNCATE;
        case Fault::FullDisk:
            break;
    }
    return SQLITE_FULL;
}

const char* FaultName(FaultVfs::Fault fault) {
    switch (fault) {
        case FaultVfs::Fault::Write:
            return "write";
        case FaultVfs::Fault::Sync:
            return "sync";
        case FaultVfs::Fault::Truncate:
            return "truncate";
        case FaultVfs::Fault::FullDisk:
            break;
    }
    return "full disk";
}

}  // namespace vemoly::test
