// Reports 4, 6, 8, 9 and 18 on a store of 100,000 lots and 1,000,000 issue lines, each
// beside the time the stock sqlite3 tool needs for the equivalent query (the same rows,
// joined and ordered as the report's first column) on the same file, with the program's
// collation extension loaded. Counters: "sqlite3"
// that time in ms, "ratio" the report's time over it, "rows" the report's rows and
// "heap_mb" the memory the filled report holds.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/reports/Report.h"
#include "core/reports/SearchQuery.h"
#include "core/store/CVemolDoc.h"
#include "core/store/DateValue.h"

namespace {

using namespace vemoly;

constexpr int kGoods = 10000;
constexpr int kLotsPerGoods = 10;
constexpr int kLinesPerLot = 10;
constexpr int kClients = 500;
constexpr int32_t kStore = 0;

// Day n of a ten-year span as a date value (every month has its first 28 days).
int32_t Day(int n) { return DateValue(2015 + n / 336, (n % 336) / 28 + 1, n % 28 + 1); }

std::string Numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Lots and issue lines written by direct inserts, with every lot's remaining count equal to
// what was bought less what is still out.
void Generate(Database& db) {
    sqlite3* handle = db.Handle();
    db.BeginTrans();
    db.Execute("INSERT INTO VEMOL (ID_VEMOL_VEMOL, NAZEV, POZNAMKA) VALUES (?, 'Sklad', '')", {kStore});
    Statement client(handle, "INSERT INTO LIDE (JMENO, PRIJMENI, KOD, POZNAMKA, ID_LIDE_LIDE, UKAZOVAT, "
                             "ID_LIDE_VEMOL) VALUES ('Jan', ?, ?, '', ?, 1, ?)");
    for (int c = 0; c < kClients; ++c) {
        client.Reset();
        client.Bind({Numbered("Novák%d", c % 37), Numbered("K%d", c), c, kStore});
        client.Step();
    }
    Statement lot(handle, "INSERT INTO VECI (NAZEV, DATUM, KOUPENO_KUSU, CENA_CELKEM, DOKLAD, POZNAMKA, KOD, "
                          "ZUSTATEK, ID_VECI_VECI, ID_VECI_NAKUP, ID_VECI_VEMOL) VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?)");
    Statement line(handle, "INSERT INTO VYDEJ (ID_VYDEJ_VYDEJ, ID_VYDEJ_VECI, ID_VYDEJ_VEMOL, ID_VYDEJ_LIDE, DATUM, "
                           "POCET, POZNAMKA, ID_VYDEJ_NAKUP, POCET_ORIG, VRATIT_DO, POSLEDNI_VRACENI) "
                           "VALUES (?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?)");
    int issueNumber = 0;
    for (int g = 0; g < kGoods; ++g) {
        const std::string code = Numbered("Z%05d", (g * 7919) % kGoods);
        const std::string name = Numbered(g % 3 ? "Zboží %d krabička" : "Zboží %d balík", g % 997);
        for (int j = 0; j < kLotsPerGoods; ++j) {
            const int i = g * kLotsPerGoods + j;
            const int day = (i * 7919) % 3000;
            double bought = 20, out = 0;
            for (int k = 0; k < kLinesPerLot; ++k) {
                const int issueDay = day + 1 + k * 20;
                const double issued = 1 + (i + k) % 5;
                double stillOut = issued;
                int32_t lastReturn = -1;
                if ((i + k) % 3 == 0) {
                    stillOut = 0;
                    lastReturn = Day(issueDay + 10);
                } else if ((i + k) % 3 == 2) {
                    stillOut = 1;
                    lastReturn = issued > 1 ? Day(issueDay + 5) : -1;
                }
                bought += issued;
                out += stillOut;
                line.Reset();
                line.Bind({issueNumber++, g, kStore, (i * 31 + k * 17) % kClients, Day(issueDay), stillOut, i, issued,
                           k % 2 ? Day(issueDay + 30) : -1, lastReturn});
                line.Step();
            }
            lot.Reset();
            lot.Bind({name, Day(day), bought, bought * (1 + g % 50), Numbered("FA-%d", i / 5), code,
                      bought - out, g, i, kStore});
            lot.Step();
        }
    }
    db.CommitTrans();
}

// The bytes the program has allocated and not freed.
double HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024); }

PeriodParameters Year2020() {
    PeriodParameters period;
    period.from = 20200101;
    period.to = 20201231;
    return period;
}

SearchQuery Search() {
    SearchInput input = SearchForm::InitialInput();
    input[SearchField::Name] = std::string("krabička");
    input.nameExact = false;
    input[SearchField::LeftFrom] = std::string("1");
    SearchForm form;
    form.Build(input);
    return form.Query();
}

struct Case {
    const char* name;
    ReportRequest request;
    const char* sqlite3Query;  // the same rows, as the stock tool reads them
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"Kind4_Movement_OneYear", {4, kInputViewKind, Year2020()},
         "SELECT KOD, NAZEV, DATUM, DOKLAD, CENA_CELKEM / KOUPENO_KUSU, KOUPENO_KUSU FROM VECI "
         "WHERE ID_VECI_VEMOL = 0 AND DATUM >= 20200101 AND DATUM <= 20201231 "
         "UNION ALL SELECT L.KOD, L.NAZEV, L.DATUM, L.DOKLAD, L.CENA_CELKEM / L.KOUPENO_KUSU, V.POCET_ORIG "
         "FROM VYDEJ V JOIN VECI L ON L.ID_VECI_VEMOL = 0 AND L.ID_VECI_VECI = V.ID_VYDEJ_VECI "
         "AND L.ID_VECI_NAKUP = V.ID_VYDEJ_NAKUP JOIN LIDE C ON C.ID_LIDE_VEMOL = 0 AND C.ID_LIDE_LIDE = V.ID_VYDEJ_LIDE "
         "WHERE V.ID_VYDEJ_VEMOL = 0 AND ((V.DATUM >= 20200101 AND V.DATUM <= 20201231) "
         "OR (V.POSLEDNI_VRACENI >= 20200101 AND V.POSLEDNI_VRACENI <= 20201231)) ORDER BY 1"},
        {"Kind6_Issues_OneYear", {6, kInputViewKind, Year2020()},
         "SELECT L.KOD, L.NAZEV, L.DATUM, L.DOKLAD, L.CENA_CELKEM / L.KOUPENO_KUSU, V.POCET_ORIG, "
         "V.POCET_ORIG - V.POCET, V.POCET, V.DATUM, V.VRATIT_DO, C.KOD, C.JMENO, C.PRIJMENI, V.POZNAMKA "
         "FROM VYDEJ V JOIN VECI L ON L.ID_VECI_VEMOL = 0 AND L.ID_VECI_VECI = V.ID_VYDEJ_VECI "
         "AND L.ID_VECI_NAKUP = V.ID_VYDEJ_NAKUP JOIN LIDE C ON C.ID_LIDE_VEMOL = 0 AND C.ID_LIDE_LIDE = V.ID_VYDEJ_LIDE "
         "WHERE V.ID_VYDEJ_VEMOL = 0 AND V.DATUM >= 20200101 AND V.DATUM <= 20201231 ORDER BY L.KOD"},
        {"Kind8_Stock", {8, kInputViewKind, {}},
         "SELECT KOD, NAZEV, SUM(KOUPENO_KUSU), SUM(CENA_CELKEM), SUM(ZUSTATEK), "
         "SUM(CENA_CELKEM / KOUPENO_KUSU * ZUSTATEK) FROM VECI WHERE ID_VECI_VEMOL = 0 "
         "GROUP BY ID_VECI_VECI HAVING SUM(ZUSTATEK) > 0 ORDER BY KOD"},
        {"Kind9_Movement_OneYear", {9, kInputViewKind, Year2020()},
         "SELECT L.KOD, L.NAZEV, SUM(V.POCET_ORIG), V.DATUM, C.KOD FROM VYDEJ V "
         "JOIN VECI L ON L.ID_VECI_VEMOL = 0 AND L.ID_VECI_VECI = V.ID_VYDEJ_VECI AND L.ID_VECI_NAKUP = V.ID_VYDEJ_NAKUP "
         "JOIN LIDE C ON C.ID_LIDE_VEMOL = 0 AND C.ID_LIDE_LIDE = V.ID_VYDEJ_LIDE "
         "WHERE V.ID_VYDEJ_VEMOL = 0 AND V.DATUM >= 20200101 AND V.DATUM <= 20201231 "
         "GROUP BY V.ID_VYDEJ_VECI, V.ID_VYDEJ_LIDE, V.DATUM ORDER BY L.KOD"},
        {"Kind18_Search", {kSearchResultKind, kSearchViewKind, Search()},
         "SELECT KOD, NAZEV, POZNAMKA, DATUM, DOKLAD, CENA_CELKEM / KOUPENO_KUSU, KOUPENO_KUSU, CENA_CELKEM, ZUSTATEK, "
         "CENA_CELKEM / KOUPENO_KUSU * ZUSTATEK FROM VECI WHERE ID_VECI_VEMOL = 0 AND NAZEV LIKE '%krabička%' "
         "AND ZUSTATEK >= 1 ORDER BY KOD"},
    };
    return cases;
}

double Seconds(std::chrono::steady_clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// The best of three runs of the stock tool with the program's collation and LIKE loaded,
// its output thrown away.
double Sqlite3Seconds(const std::string& path, const char* query) {
    const std::string command = std::string("sqlite3 -batch -cmd '.load ") + VEMOLY_COLLATION_EXTENSION + "' '" +
                                path + "' \"" + query + "\" > /dev/null";
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) return 0;
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

// The generated file, the stock tool's times (measured while the program has it closed),
// then the document open again for the reports.
struct BenchStore {
    BenchStore() {
        auto dir = std::filesystem::temp_directory_path() / "vemoly-bench-reports";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::fprintf(stderr, "generating %d lots and %d issue lines...\n", kGoods * kLotsPerGoods,
                     kGoods * kLotsPerGoods * kLinesPerLot);
        {
            CVemolDoc generated(dir.string());
            Generate(generated.Db());
        }
        for (const Case& c : Cases()) sqlite3Times[c.name] = Sqlite3Seconds(DatabasePath(dir.string()), c.sqlite3Query);
        doc = std::make_unique<CVemolDoc>(dir.string());
    }
    std::map<std::string, double> sqlite3Times;
    std::unique_ptr<CVemolDoc> doc;
};

BenchStore& Store() {
    static BenchStore store;
    return store;
}

void FillKind(benchmark::State& state, const Case& c) {
    BenchStore& store = Store();
    size_t rows = 0;
    double heap = 0, best = 1e9;
    for (auto _ : state) {
        const double before = HeapMegabytes();
        auto start = std::chrono::steady_clock::now();
        FillAnswer answer = FillReport(store.doc->Db(), kStore, c.request);
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
        heap = HeapMegabytes() - before;
        rows = answer.report.RowCount();
        benchmark::DoNotOptimize(answer);
    }
    const double sqlite3 = store.sqlite3Times[c.name];
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["heap_mb"] = heap;
    state.counters["sqlite3_ms"] = sqlite3 * 1000;
    state.counters["ratio"] = sqlite3 > 0 ? best / sqlite3 : 0;
}

// A header click on a text column of the 112,000-row issue report, and on a number column.
void SortIssueReport(benchmark::State& state) {
    FilledReport report = FillReport(Store().doc->Db(), kStore, Cases()[1].request).report;
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) SortByColumn(report, column);
    state.counters["rows"] = static_cast<double>(report.RowCount());
}
BENCHMARK(SortIssueReport)->Arg(1)->Arg(10)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

const bool kRegistered = [] {
    for (const Case& c : Cases()) {
        benchmark::RegisterBenchmark(c.name, FillKind, c)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
    }
    return true;
}();

}  // namespace
