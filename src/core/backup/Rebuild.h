#pragma once
// Rebuilding the database file ("Optimalizace databáze"): every row of every table is
// copied unchanged, with its identifiers and its row number, into a compact file in
// TempOpt, each table and index written in its order so that the pages come out full: by
// VACUUM INTO where the file's tables and indexes are the program's, else table by table
// into a fresh database that the program creates, its indexes that the file lacks built
// afterwards. The compact file takes the place of Vemol.mdb through ReplaceDatabaseFile.

#include <cstdint>
#include <functional>

#include "core/backup/FullBackup.h"
#include "core/store/CVemolDoc.h"

namespace vemoly {

struct RebuildEnd {
    RunEnd end;  // Accept with the notice, Close with 126 or 128, EndProgram with 127
    uint64_t sizeBefore = 0;
    uint64_t sizeAfter = 0;
};

// Runs on the caller's thread; `progress` hears of the bytes of the compact file written
// so far out of the bytes expected. It is called from inside SQLite's work on the
// document's database, so it must not use that database (a form repaints itself rather
// than run the event loop).
RebuildEnd RebuildDatabase(CVemolDoc& doc,
                           const std::function<void(uint64_t total, uint64_t done)>& progress);

}  // namespace vemoly
