// The browse card over a store of 100,000 lots: opening it, moves by one goods and by a
// page, which must cost only the rows they pass, and going to a goods, which must not walk
// the set to it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/stock/Browse.h"
#include "core/store/CVemolDoc.h"
#include "core/store/RecordSets.h"

namespace vemoly {
namespace {

constexpr int kLots = 100000;

// A program directory with one store of kLots lots, two lots a goods.
class LargeStore {
public:
    LargeStore() : m_dir(std::filesystem::temp_directory_path() / "vemoly-bench-browse") {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        doc = std::make_unique<CVemolDoc>(m_dir.string());
        Database& db = doc->Db();
        db.BeginTrans();
        CSetVeci lot(db);
        lot.Open("SELECT * FROM VECI WHERE 0");
        for (int i = 0; i < kLots; ++i) {
            lot.AddNew();
            lot.m_ID_VECI_VECI = i / 2;
            lot.m_ID_VECI_NAKUP = i % 2;
            // Formatted, not "G" + std::to_string(): GCC 12 warns falsely about that copy.
            char code[16];
            std::snprintf(code, sizeof code, "G%d", 100000 + i / 2);
            lot.m_KOD = code;
            lot.m_NAZEV = "Zboží";
            lot.m_KOUPENO_KUSU = 1;
            lot.m_CENA_CELKEM = 1;
            lot.m_ZUSTATEK = 1;
            lot.m_ID_VECI_VEMOL = 0;
            lot.Update();
        }
        db.CommitTrans();
    }
    ~LargeStore() {
        doc.reset();
        std::filesystem::remove_all(m_dir);
    }

    std::unique_ptr<CVemolDoc> doc;

private:
    std::filesystem::path m_dir;
};

LargeStore& Store() {
    static LargeStore store;
    return store;
}

void BM_OpenBrowse(benchmark::State& state) {
    Browse browse(Store().doc->Db());
    for (auto _ : state) benchmark::DoNotOptimize(browse.Open(0));
}
BENCHMARK(BM_OpenBrowse)->Unit(benchmark::kMillisecond);

void BM_Move(benchmark::State& state, BrowseMove forward, BrowseMove back) {
    Browse browse(Store().doc->Db());
    browse.Open(0);
    browse.Position(kLots / 4);
    bool ahead = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(browse.Move(ahead ? forward : back));
        ahead = !ahead;
    }
}
BENCHMARK_CAPTURE(BM_Move, OneGoods, BrowseMove::Next, BrowseMove::Prev)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Move, OnePage, BrowseMove::NextPage, BrowseMove::PrevPage)
    ->Unit(benchmark::kMicrosecond);

void BM_GoToLastGoods(benchmark::State& state) {
    Browse browse(Store().doc->Db());
    browse.Open(0);
    for (auto _ : state) benchmark::DoNotOptimize(browse.Position(kLots / 2 - 1));
}
BENCHMARK(BM_GoToLastGoods)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vemoly
