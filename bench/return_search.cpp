// The return card's search and the corrections card's load on a busy sample store: two
// years of movements of 1,000 goods among 200 clients.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/stock/CorrectionsCard.h"
#include "core/stock/Demo.h"
#include "core/stock/ReturnCard.h"
#include "core/store/CVemolDoc.h"

namespace {

using namespace vemoly;

class Silent : public Interaction {
public:
    MsgResult MessageBox(const std::string&, MsgKind, MsgButtons) override { return MsgResult::Yes; }
    DuplicateAnswer ResolveDuplicateCode(const DuplicateCodeQuestion&, std::string&) override {
        return DuplicateAnswer::SkipAll;
    }
};

// One sample store for all benchmarks of the run.
CVemolDoc& BusyStore() {
    static std::unique_ptr<CVemolDoc> doc = [] {
        auto dir = std::filesystem::temp_directory_path() / "vemoly-bench-returns";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto opened = std::make_unique<CVemolDoc>(dir.string());
        DemoCounts counts;
        FillDemoStore(*opened, "Sklad", {.goods = 1000, .clients = 200, .days = 730, .seed = 1}, counts,
                      [](int, int) {});
        return opened;
    }();
    return *doc;
}

void SearchEverythingOut(benchmark::State& state) {
    CVemolDoc& doc = BusyStore();
    Silent ui;
    ReturnCard card(doc);
    for (auto _ : state) {
        card.Search({}, ui);
        benchmark::DoNotOptimize(card.Issued().size());
    }
    state.counters["rows"] = static_cast<double>(card.Issued().size());
}
BENCHMARK(SearchEverythingOut)->Unit(benchmark::kMillisecond);

void SearchOneGoods(benchmark::State& state) {
    CVemolDoc& doc = BusyStore();
    Silent ui;
    ReturnCard card(doc);
    ReturnFilters filters;
    filters.goodsCode = "KLADIVO";
    for (auto _ : state) {
        card.Search(filters, ui);
        benchmark::DoNotOptimize(card.Issued().size());
    }
    state.counters["rows"] = static_cast<double>(card.Issued().size());
}
BENCHMARK(SearchOneGoods)->Unit(benchmark::kMillisecond);

void LoadGoodsForCorrections(benchmark::State& state) {
    CVemolDoc& doc = BusyStore();
    CorrectionsCard card(doc);
    for (auto _ : state) {
        card.Load("KLADIVO");
        benchmark::DoNotOptimize(card.Lots().size());
    }
}
BENCHMARK(LoadGoodsForCorrections)->Unit(benchmark::kMillisecond);

}  // namespace
