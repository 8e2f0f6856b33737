// Opening a store of 1,000,000 issue lines (20,000 lots, 1,000 clients): the open with
// its check of the counters, and PRAGMA quick_check, which a file of this size gets before
// its first write rather than at the open (a smaller one gets it at the open), so that a
// damaged file is never written into. The file's size is reported as a counter.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/store/CVemolDoc.h"
#include "core/store/Database.h"

namespace vemoly {
namespace {

constexpr int kIssueLines = 1000000;
constexpr int kLots = 20000;
constexpr int kClients = 1000;

std::string Numbered(const char* prefix, int number) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%d", prefix, number);
    return text;
}

// The rows go in by plain INSERT statements: a million lines through the record sets
// would take longer than the measurements.
class LargeFile {
public:
    LargeFile() : m_dir(std::filesystem::temp_directory_path() / "vemoly-bench-open") {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        CVemolDoc doc(m_dir.string());
        Database& db = doc.Db();
        db.BeginTrans();
        db.Execute("INSERT INTO VEMOL (ID_VEMOL_VEMOL, NAZEV, POZNAMKA) VALUES (0, 'Sklad', '')");
        Statement client(
            db.Handle(),
            "INSERT INTO LIDE (JMENO, PRIJMENI, KOD, POZNAMKA, ID_LIDE_LIDE, UKAZOVAT, ID_LIDE_VEMOL) "
            "VALUES ('Jan', 'Novák', ?, '', ?, 1, 0)");
        for (int32_t i = 0; i < kClients; ++i) {
            client.Bind({Numbered("K", i), i});
            client.Step();
            client.Reset();
        }
        Statement lot(
            db.Handle(),
            "INSERT INTO VECI (NAZEV, DATUM, KOUPENO_KUSU, CENA_CELKEM, DOKLAD, POZNAMKA, KOD, ZUSTATEK, "
            "ID_VECI_VECI, ID_VECI_NAKUP, ID_VECI_VEMOL) VALUES ('Šroub', 20070101, 100, 250, 'FA-1', '', "
            "?, 50, ?, ?, 0)");
        for (int32_t i = 0; i < kLots; ++i) {
            lot.Bind({Numbered("Č", i / 2), i / 2, i});
            lot.Step();
            lot.Reset();
        }
        Statement line(
            db.Handle(),
            "INSERT INTO VYDEJ (ID_VYDEJ_VYDEJ, ID_VYDEJ_VECI, ID_VYDEJ_VEMOL, ID_VYDEJ_LIDE, DATUM, POCET, "
            "POZNAMKA, ID_VYDEJ_NAKUP, POCET_ORIG, VRATIT_DO, POSLEDNI_VRACENI) "
            "VALUES (?, ?, 0, ?, ?, 1, 'výdej', ?, 2, -1, -1)");
        for (int32_t i = 0; i < kIssueLines; ++i) {
            int32_t lotIndex = i % kLots;
            line.Bind({i / 3, lotIndex / 2, i % kClients, 20070101 + i % 28, lotIndex});
            line.Step();
            line.Reset();
        }
        db.Execute(
            "UPDATE IDS SET ID_VEMOL_FF = 1, ID_LIDE_FF = ?, ID_VECI_FF = ?, ID_NAKUP_FF = ?, ID_VYDEJ_FF = "
            "?",
            {kClients, kLots / 2, kLots, kIssueLines / 3 + 1});
        db.CommitTrans();
    }
    ~LargeFile() { std::filesystem::remove_all(m_dir); }
    std::string Dir() const { return m_dir.string(); }

private:
    std::filesystem::path m_dir;
};

LargeFile& File() {
    static LargeFile file;
    return file;
}

void BM_OpenWithChecks(benchmark::State& state) {
    const std::string dir = File().Dir();
    for (auto _ : state) CVemolDoc doc(dir);
}
BENCHMARK(BM_OpenWithChecks)->Unit(benchmark::kMillisecond);

void BM_QuickCheck(benchmark::State& state) {
    CVemolDoc doc(File().Dir());
    for (auto _ : state) doc.Db().Execute("PRAGMA quick_check");
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(DatabasePath(File().Dir()))) / 1e6;
}
BENCHMARK(BM_QuickCheck)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vemoly
