// A full file backup of a 100 MB database beside `cp` of the same file: the backup is to
// take at most 1.2 times as long. Each writes over its file of the run before, as a daily
// backup does, once the disk has written what the run before left in the page cache. The
// backup is on the disk when it ends; `cp` is timed as it is and followed by `sync`.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/backup/FullBackup.h"
#include "core/store/CVemolDoc.h"

namespace {

using namespace vemoly;
namespace fs = std::filesystem;

constexpr int kRowsOf1000Bytes = 100'000;

struct LargeDatabase {
    LargeDatabase() : dir(fs::temp_directory_path() / "vemoly-bench-backup") {
        fs::remove_all(dir);
        fs::create_directories(dir);
        doc = std::make_unique<CVemolDoc>(dir.string());
        doc->Db().Execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO LIDE (JMENO, PRIJMENI, KOD, POZNAMKA, ID_LIDE_LIDE, UKAZOVAT, ID_LIDE_VEMOL) "
            "SELECT hex(randomblob(250)), 'P', 'K' || i, hex(randomblob(250)), i, 1, 0 FROM n",
            {kRowsOf1000Bytes});
    }
    ~LargeDatabase() { fs::remove_all(dir); }

    fs::path dir;
    std::unique_ptr<CVemolDoc> doc;
};

LargeDatabase& Database() {
    static LargeDatabase database;
    return database;
}

void Settle(benchmark::State& state) {
    state.PauseTiming();
    ::sync();
    state.ResumeTiming();
}

void BM_FullFileBackup(benchmark::State& state) {
    LargeDatabase& database = Database();
    QuietInteraction ui;
    BackupChannel channel(ui);
    FullExport exporter(*database.doc);
    for (auto _ : state) {
        Settle(state);
        if (exporter.Begin()) state.SkipWithError("the database did not open");
        CopyOutcome outcome = exporter.Run(channel);
        exporter.End(outcome);
        if (outcome != CopyOutcome::Finished) state.SkipWithError("the backup failed");
    }
    state.SetBytesProcessed(state.iterations() * fs::file_size(DatabasePath(database.dir.string())));
}

void BM_CpOfTheSameFile(benchmark::State& state, bool thenSync) {
    LargeDatabase& database = Database();
    fs::path copy = database.dir / "Export" / "kopie.mdb";
    fs::create_directories(copy.parent_path());
    database.doc->CloseDatabase();
    std::string command = "cp '" + DatabasePath(database.dir.string()) + "' '" + copy.string() + "'";
    if (thenSync) command += " && sync '" + copy.string() + "'";
    for (auto _ : state) {
        Settle(state);
        if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
    }
    database.doc->ReopenDatabase();
    state.SetBytesProcessed(state.iterations() * fs::file_size(copy));
}

BENCHMARK(BM_FullFileBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(BM_CpOfTheSameFile, as_it_is, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);
BENCHMARK_CAPTURE(BM_CpOfTheSameFile, then_sync, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

}  // namespace
