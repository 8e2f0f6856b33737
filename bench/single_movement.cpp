// Every single movement on a large store, in the process and through the cards the forms
// and the command line use: a receipt of one new goods item, an issue of one piece, a
// return of one piece, a correction of one lot, cancelling one issue and one receipt line.
// Each iteration is one whole movement as a user makes it (the card's lookup, its checks
// and the write with its commit), on another line or lot each time.
//
// The store is a copy of VEMOLY_BULK_STORE (default /tmp/vemoly-compare/Vemol.mdb, as
// bench/compare builds it with `vemoly-cli demo --bulk`), so that the original stays as it
// was. The first store of the file is the active one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/stock/Cancelling.h"
#include "core/stock/CorrectionsCard.h"
#include "core/stock/IssueCard.h"
#include "core/stock/ReceiptCard.h"
#include "core/stock/ReturnCard.h"
#include "core/store/CVemolDoc.h"

namespace {

using namespace vemoly;

constexpr int kMovements = 20;  // of each kind, each on its own line or lot
constexpr const char* kDate = "24.12.2026";

void Require(const std::optional<Refusal>& refusal, const char* what) {
    if (refusal)
        throw std::runtime_error(std::string(what) + " refused with message " +
                                 std::to_string(refusal->number));
}

// The copy of the large store, open for the whole run.
CVemolDoc& LargeStore() {
    static std::unique_ptr<CVemolDoc> doc = [] {
        const char* source = std::getenv("VEMOLY_BULK_STORE");
        auto dir = std::filesystem::temp_directory_path() / "vemoly-bench-movements";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(source ? source : "/tmp/vemoly-compare/Vemol.mdb",
                                   dir / kDatabaseFileName);
        // The copy's pages go to the disk now, not with the first movement's sync.
        int copy = ::open((dir / kDatabaseFileName).c_str(), O_RDONLY | O_CLOEXEC);
        if (copy < 0 || ::fsync(copy) != 0)
            throw std::runtime_error("the copy of the store is not on the disk");
        ::close(copy);
        auto opened = std::make_unique<CVemolDoc>(dir.string(), false);
        int32_t store = -1;
        std::string name;
        opened->Db().Query("SELECT ID_VEMOL_VEMOL, NAZEV FROM VEMOL ORDER BY ID_VEMOL_VEMOL LIMIT 1", {},
                           [&](const Statement& row) {
                               store = row.ColumnInt(0);
                               name = row.ColumnText(1);
                           });
        opened->SetActiveStore(store, name);
        // The copy is checked before its first write; that is the start's cost, not a movement's.
        opened->Db().BeginTrans();
        opened->Db().Rollback();
        return opened;
    }();
    return *doc;
}

// The first `columns` columns of every row of `sql`, whose one parameter is the store.
std::vector<std::vector<std::string>> Rows(const std::string& sql, int columns) {
    CVemolDoc& doc = LargeStore();
    std::vector<std::vector<std::string>> rows;
    doc.Db().Query(sql, {doc.ActiveStoreId()}, [&](const Statement& row) {
        std::vector<std::string>& texts = rows.emplace_back();
        for (int column = 0; column < columns; ++column) texts.push_back(row.ColumnText(column));
    });
    if (rows.empty()) throw std::runtime_error("the store has no rows for: " + sql);
    return rows;
}

// A lot with more pieces left than the run issues, and its goods' code.
struct StockedLot {
    std::string code;
    int32_t receipt = -1;
};

StockedLot WellStockedLot() {
    auto rows = Rows("SELECT KOD, ID_VECI_NAKUP FROM VECI WHERE ID_VECI_VEMOL = ? AND ZUSTATEK >= " +
                         std::to_string(kMovements) +
                         " "
                         "ORDER BY ZUSTATEK DESC LIMIT 1",
                     2);
    return {rows[0][0], std::stoi(rows[0][1])};
}

void ReceiveOneNewItem(benchmark::State& state) {
    CVemolDoc& doc = LargeStore();
    int run = 0;
    for (auto _ : state) {
        ReceiptCard card(doc);
        Require(
            card.AddEntry({"BENCH-" + std::to_string(run++), "Nové zboží", "12,50", "2", "FA-1", "", false}),
            "receipt entry");
        Require(card.SaveNew(kDate).refusal, "receipt");
    }
}
BENCHMARK(ReceiveOneNewItem)->Unit(benchmark::kMillisecond)->Iterations(kMovements)->UseRealTime();

void IssueOnePiece(benchmark::State& state) {
    CVemolDoc& doc = LargeStore();
    const StockedLot lot = WellStockedLot();
    const std::string client =
        Rows("SELECT KOD FROM LIDE WHERE ID_LIDE_VEMOL = ? AND UKAZOVAT = 1 LIMIT 1", 1)[0][0];
    for (auto _ : state) {
        IssueCard card(doc);
        Require(card.Lookup(lot.code).refusal, "issue lookup");
        std::optional<size_t> lotRow;
        for (size_t row = 0; row < card.Lots().size(); ++row)
            if (card.Lots()[row].receipt == lot.receipt) lotRow = row;
        Require(card.AddEntry({"1", "", kDate, "", lotRow}), "issue entry");
        Require(card.Save(client).refusal, "issue");
    }
}
BENCHMARK(IssueOnePiece)->Unit(benchmark::kMillisecond)->Iterations(kMovements)->UseRealTime();

// One piece back from a line of the goods with the most lines out.
void ReturnOnePiece(benchmark::State& state) {
    CVemolDoc& doc = LargeStore();
    const std::string code = Rows(
        "SELECT (SELECT KOD FROM VECI WHERE ID_VECI_VEMOL = L.ID_VYDEJ_VEMOL AND ID_VECI_VECI = "
        "L.ID_VYDEJ_VECI "
        "LIMIT 1) FROM VYDEJ L WHERE ID_VYDEJ_VEMOL = ? AND POCET >= 1 GROUP BY ID_VYDEJ_VECI "
        "ORDER BY COUNT(*) DESC LIMIT 1",
        1)[0][0];
    QuietInteraction ui;
    size_t linesOut = 0;
    for (auto _ : state) {
        ReturnCard card(doc);
        Require(card.Search({code}, ui), "return search");
        linesOut = card.Issued().size();
        std::optional<size_t> line;
        for (size_t row = 0; row < card.Issued().size() && !line; ++row)
            if (card.Issued()[row].pocet >= 1) line = row;
        Require(card.CheckAdd(line, kDate), "return line");
        card.Add(*line, 1);
        Require(card.CarryOut(), "return");
    }
    state.counters["lines_out"] = static_cast<double>(linesOut);
}
BENCHMARK(ReturnOnePiece)->Unit(benchmark::kMillisecond)->Iterations(kMovements)->UseRealTime();

// A new note on the first lot of a goods item with many lots.
void CorrectOneLot(benchmark::State& state) {
    CVemolDoc& doc = LargeStore();
    const std::string code = Rows(
        "SELECT KOD FROM VECI WHERE ID_VECI_VEMOL = ? GROUP BY ID_VECI_VECI "
        "ORDER BY COUNT(*) DESC LIMIT 1",
        1)[0][0];
    QuietInteraction ui;
    int run = 0;
    size_t lots = 0;
    for (auto _ : state) {
        CorrectionsCard card(doc);
        Require(card.Load(code), "correction load");
        lots = card.Lots().size();
        PurchaseFields fields = card.FormFields(0);
        fields.note = "oprava " + std::to_string(run++);
        Require(card.ChangePurchase(0, fields, ui), "lot change");
        Require(card.Write(card.LoadedCode(), card.LoadedName(), ui), "correction");
    }
    state.counters["lots"] = static_cast<double>(lots);
}
BENCHMARK(CorrectOneLot)->Unit(benchmark::kMillisecond)->Iterations(kMovements)->UseRealTime();

void CancelOneIssue(benchmark::State& state) {
    CVemolDoc& doc = LargeStore();
    auto issues = Rows(
        "SELECT DISTINCT ID_VYDEJ_VYDEJ FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ? "
        "ORDER BY ID_VYDEJ_VYDEJ LIMIT 100 OFFSET 1000",
        1);
    QuietInteraction ui;
    size_t next = 0;
    for (auto _ : state) {
        CancelOutcome outcome = CancelIssue(doc, ui, std::stoi(issues.at(next++)[0]));
        Require(outcome.refusal, "issue cancelling");
    }
}
BENCHMARK(CancelOneIssue)->Unit(benchmark::kMillisecond)->Iterations(kMovements)->UseRealTime();

// Lots of which nothing was ever issued, one a run.
void CancelOneReceiptLine(benchmark::State& state) {
    CVemolDoc& doc = LargeStore();
    auto lots = Rows(
        "SELECT ID_VECI_NAKUP, ID_VECI_VECI FROM VECI V WHERE ID_VECI_VEMOL = ? AND NOT EXISTS "
        "(SELECT 1 FROM VYDEJ WHERE ID_VYDEJ_VEMOL = V.ID_VECI_VEMOL AND ID_VYDEJ_VECI = V.ID_VECI_VECI "
        "AND ID_VYDEJ_NAKUP = V.ID_VECI_NAKUP) ORDER BY ID_VECI_NAKUP LIMIT 100",
        2);
    size_t next = 0;
    for (auto _ : state) {
        const std::vector<std::string>& lot = lots.at(next++);
        Require(CancelReceiptLot(doc, std::stoi(lot[0]), std::stoi(lot[1])), "receipt line cancelling");
    }
}
BENCHMARK(CancelOneReceiptLine)->Unit(benchmark::kMillisecond)->Iterations(kMovements)->UseRealTime();

}  // namespace
