// The two stock checks on a lot with a long history: 10,000 issue lines over 5,000
// distinct days after the asked day, a third of them partly returned.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/stock/StockByDate.h"
#include "core/store/CVemolDoc.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"

namespace {

using namespace vemoly;

constexpr int kDays = 5000;
constexpr int kLinesPerDay = 2;
constexpr int32_t kBoughtOn = 19991231;

// Consecutive calendar days from 1 January 2000 on.
std::vector<int32_t> CalendarDays(int count) {
    std::vector<int32_t> days;
    for (int year = 2000; static_cast<int>(days.size()) < count; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day)
                if (IsValidDate(year, month, day) && static_cast<int>(days.size()) < count)
                    days.push_back(DateValue(year, month, day));
    return days;
}

class LongHistory {
public:
    LongHistory() : m_dir(std::filesystem::temp_directory_path() / "vemoly-bench-stock") {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_doc = std::make_unique<CVemolDoc>(m_dir.string());
        Database& db = m_doc->Db();
        db.BeginTrans();
        CSetVeci veci(db);
        veci.Open("SELECT * FROM VECI WHERE 0");
        veci.AddNew();
        veci.m_DATUM = kBoughtOn;
        veci.m_KOUPENO_KUSU = 30000;
        veci.m_ZUSTATEK = 10000;
        veci.m_ID_VECI_VECI = lot.goodsId;
        veci.m_ID_VECI_NAKUP = lot.receipt;
        veci.m_ID_VECI_VEMOL = lot.store;
        veci.Update();
        CSetVydej vydej(db);
        vydej.Open("SELECT * FROM VYDEJ WHERE 0");
        std::vector<int32_t> days = CalendarDays(kDays);
        for (int line = 0; line < kDays * kLinesPerDay; ++line) {
            vydej.AddNew();
            vydej.m_ID_VYDEJ_VECI = lot.goodsId;
            vydej.m_ID_VYDEJ_NAKUP = lot.receipt;
            vydej.m_ID_VYDEJ_VEMOL = lot.store;
            vydej.m_DATUM = days[line / kLinesPerDay];
            vydej.m_POCET_ORIG = 2;
            bool returned = line % 3 == 0;
            vydej.m_POCET = returned ? 1 : 2;
            vydej.m_POSLEDNI_VRACENI = returned ? days[std::min(line / kLinesPerDay + 30, kDays - 1)] : -1;
            vydej.Update();
        }
        db.CommitTrans();
        lastDay = days.back();
    }
    ~LongHistory() {
        m_doc.reset();
        std::filesystem::remove_all(m_dir);
    }
    Database& Db() { return m_doc->Db(); }

    LotKey lot{1, 1, 1};
    int32_t lastDay = 0;

private:
    std::filesystem::path m_dir;
    std::unique_ptr<CVemolDoc> m_doc;
};

LongHistory& History() {
    static LongHistory history;
    return history;
}

void BM_StockOnDayCovers(benchmark::State& state) {
    LongHistory& history = History();
    for (auto _ : state)
        benchmark::DoNotOptimize(StockOnDayCovers(history.Db(), history.lot, history.lastDay, 1));
}
BENCHMARK(BM_StockOnDayCovers)->Unit(benchmark::kMillisecond);

void BM_LaterIssuesStayCovered(benchmark::State& state) {
    LongHistory& history = History();
    for (auto _ : state)
        benchmark::DoNotOptimize(LaterIssuesStayCovered(history.Db(), history.lot, kBoughtOn, 1));
}
BENCHMARK(BM_LaterIssuesStayCovered)->Unit(benchmark::kMillisecond);

}  // namespace
