// Every operation that changes data either changes it all or nothing. Two ways make the
// database fail under an operation, each at the first point, then at the second, and so on
// until the operation gets through: the k-th row written fails (a trigger), or the n-th
// write, sync or truncation of any file that SQLite writes fails, or the disk is full from
// the n-th write on (a file system under SQLite). Each failure must leave all five tables
// exactly as they were and the file sound, the operation must say so with its message, and
// the next operation on the same open database must work. The rows of a second store,
// which a transfer leaves with the same goods ids, receipt and issue numbers, must survive
// every operation that does not name it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/app/SettingsFile.h"
#include "core/app/SettingsForm.h"
#include "core/backup/Rebuild.h"
#include "core/backup/StoresImport.h"
#include "core/codelists/ClientImport.h"
#include "core/codelists/Clients.h"
#include "core/codelists/Stores.h"
#include "core/stock/Cancelling.h"
#include "core/stock/CorrectionsCard.h"
#include "core/stock/IssueCard.h"
#include "core/stock/ReceiptCard.h"
#include "core/stock/ReturnCard.h"
#include "core/stock/Transfer.h"
#include "support/FaultVfs.h"
#include "support/TestSupport.h"
#include "support/WriteFault.h"

namespace vemoly::test {
namespace {

// Two stores holding the same goods under the same numbers: hammers (two lots, receipts 1
// and 2) and saws of receipt 1, drills and files of receipt 3, and issue 1 of two hammers
// and a saw of receipt 1 to NOVAK. The second store also has the clients SVOBODA and DVORAK.
struct World {
    World() {
        store = AddRow(doc, TestStore{.name = "Hlavní sklad"});
        other = AddRow(doc, TestStore{.name = "Dílna"});
        doc.SetActiveStore(store, "Hlavní sklad");
        Fill(store);
        Fill(other);
        for (const char* code : {"SVOBODA", "DVORAK"}) AddRow(doc, TestClient{.store = other, .code = code});
    }

    void Fill(int32_t into) {
        int32_t client = AddRow(doc, TestClient{.store = into});
        auto lot = [&](const LotKey& same, int32_t receipt, const char* code, double bought, double remaining,
                       const char* document) {
            return AddRow(doc, TestLot{.store = into,
                                       .goodsId = same.goodsId,
                                       .receipt = receipt,
                                       .bought = bought,
                                       .remaining = remaining,
                                       .code = code,
                                       .total = bought * 10,
                                       .document = document});
        };
        hammer = lot(hammer, 1, "KLADIVO", 5, 3, "FA-1");
        saw = lot(saw, 1, "PILA", 3, 2, "FA-1");
        laterHammer = lot(hammer, 2, "KLADIVO", 4, 4, "FA-2");
        drill = lot(drill, 3, "VRTACKA", 2, 2, "FA-3");
        file = lot(file, 3, "PILNIK", 2, 2, "FA-3");
        for (auto [from, count] : {std::pair{hammer, 2.0}, std::pair{saw, 1.0}})
            AddRow(doc, TestIssueLine{.lot = from, .number = kIssue, .client = client, .issued = count});
    }

    static constexpr int32_t kIssue = 1;
    TempDir dir;
    CVemolDoc doc{dir.Path().string()};
    ScriptedAnswers ui;
    int32_t store = -1, other = -1;
    LotKey hammer, saw, laterHammer, drill, file;  // of the store filled last
};

std::optional<Refusal> ReceiveNew(World& world) {
    ReceiptCard card(world.doc);
    for (const ReceiptEntryInput& entry : {ReceiptEntryInput{"KLADIVO", "Kladivo", "12", "1", "", "", true},
                                           ReceiptEntryInput{"SROUB", "Šroub", "0,333", "7", "", ""},
                                           ReceiptEntryInput{"MATKA", "Matka", "1", "2", "", ""}}) {
        if (auto refusal = card.AddEntry(entry)) return refusal;
    }
    return card.SaveNew("20.3.2007").refusal;
}

std::optional<Refusal> ReceiveIntoReceiptThree(World& world) {
    ReceiptCard card(world.doc);
    for (const ReceiptEntryInput& entry : {ReceiptEntryInput{"KLADIVO", "Kladivo", "12", "1", "", "", true},
                                           ReceiptEntryInput{"SROUB", "Šroub", "1", "7", "", ""}}) {
        if (auto refusal = card.AddEntry(entry)) return refusal;
    }
    std::optional<ExistingReceipt> receipt = FindReceipt(world.doc.Db(), world.store, 3);
    if (!receipt) return Refuse(0);
    return card.SaveInto(*receipt).refusal;
}

std::optional<Refusal> IssueHammerAndSaw(World& world) {
    IssueCard card(world.doc);
    for (const char* code : {"KLADIVO", "PILA"}) {
        if (auto refusal = card.Lookup(code).refusal) return refusal;
        std::optional<size_t> firstReceipt;
        for (size_t row = 0; row < card.Lots().size(); ++row)
            if (card.Lots()[row].receipt == 1) firstReceipt = row;
        if (auto refusal = card.AddEntry({"1", "", "20.3.2007", "", firstReceipt})) return refusal;
    }
    return card.Save("NOVAK").refusal;
}

std::optional<Refusal> ReturnOnePieceOfEachLine(World& world) {
    ReturnCard card(world.doc);
    if (auto refusal = card.Search({}, world.ui)) return refusal;
    for (size_t row = 0; row < card.Issued().size(); ++row) {
        if (auto refusal = card.CheckAdd(row, "20.3.2007")) return refusal;
        card.Add(row, 1);
    }
    return card.CarryOut();
}

// A new document and count for the hammers of receipt 1, a new code and name for all hammers.
std::optional<Refusal> CorrectHammers(World& world) {
    CorrectionsCard card(world.doc);
    if (auto refusal = card.Load("KLADIVO")) return refusal;
    for (size_t lot = 0; lot < card.Lots().size(); ++lot) {
        if (card.Lots()[lot].receipt != 1) continue;
        PurchaseFields fields = card.FormFields(lot);
        fields.document = "FA-1/opr";
        fields.count = "6";
        world.ui.answers = {MsgResult::Yes};
        if (auto refusal = card.ChangePurchase(lot, fields, world.ui)) return refusal;
    }
    world.ui.answers = {MsgResult::Yes};
    return card.Write("KLADIVO-Z", "Kladivo zámečnické", world.ui);
}

std::optional<Refusal> ImportSvobodaAndDvorak(World& world) {
    ClientImport import(world.doc.Db(), world.store);
    if (auto refusal = import.ChooseSource(world.other)) return refusal;
    std::vector<size_t> rows;
    for (size_t row = 0; row < import.Available().size(); ++row)
        if (import.Available()[row].code != "NOVAK") rows.push_back(row);
    if (auto refusal = import.Add(rows)) return refusal;
    std::vector<ClientRow> imported;
    return import.Run(world.ui, imported).refusal;
}

std::optional<Refusal> ChangeNovak(World& world) {
    Database& db = world.doc.Db();
    return SaveChangedClient(db, world.store, FindCurrentClient(db, world.store, "NOVAK"),
                             {"NOVAK-J", "Jan", "Novák", "přejmenován"})
        .refusal;
}

std::optional<Refusal> RemoveNovak(World& world) {
    Database& db = world.doc.Db();
    world.ui.answers = {MsgResult::Yes};
    return RemoveClient(db, world.ui, world.store, FindCurrentClient(db, world.store, "NOVAK")).refusal;
}

std::optional<Refusal> RenameStore(World& world) {
    StoreEntry store{world.store, "Hlavní sklad", ""}, changed;
    return ChangeStore(world.doc.Db(), &store, {"Sklad", "přízemí", true}, -1, changed);
}

// The hammers of receipt 1 with their issue lines, and a piece of every other lot, into the
// second store, where the same lots are joined.
std::optional<Refusal> TransferIntoTheOtherStore(World& world) {
    GoodsTransfer transfer(world.doc);
    if (auto refusal = transfer.FillSource(false)) return refusal;
    auto rows = [&](bool firstHammers) {
        std::vector<size_t> picked;
        for (size_t row = 0; row < transfer.Source().size(); ++row) {
            const TransferLot& lot = transfer.Source()[row];
            if ((lot.goodsId == world.hammer.goodsId && lot.receipt == 1) == firstHammers)
                picked.push_back(row);
        }
        return picked;
    };
    if (auto refusal = transfer.Add(rows(false), "1")) return refusal;
    if (auto refusal = transfer.Add(rows(true), std::nullopt)) return refusal;
    return transfer.Run(world.other);
}

class NoProgress : public StoresProgress {
public:
    void Section(const char*, int64_t) override {}
    bool Step(int64_t) override { return true; }
};

// The second store written out and read back in, where it replaces itself.
std::optional<Refusal> ImportWorkshop(World& world) {
    NoProgress progress;
    const std::string file = world.dir.File("Dilna.vms");
    StoresExportResult exported = ExportStores(world.doc.Db(), {world.other}, file, progress);
    if (exported.refusal) return exported.refusal;
    world.ui.answers = {MsgResult::Yes};
    StoresImportResult imported = ImportStores(world.doc, file, world.ui, progress);
    if (imported.outcome == StoresImportOutcome::Imported) return std::nullopt;
    return imported.refusal ? imported.refusal : Refuse(0);
}

std::optional<Refusal> Rebuild(World& world) {
    RebuildEnd rebuilt = RebuildDatabase(world.doc, [](uint64_t, uint64_t) {});
    if (rebuilt.end.dialog == RunEnd::Dialog::Accept) return std::nullopt;
    return Refuse(rebuilt.end.message);
}

std::optional<Refusal> SaveSettings(World& world) {
    Settings settings;
    settings.userName = "Jan Novák";
    return SaveSettingsForm(SettingsPath(world.dir.Path().string()), world.doc.Db(), {settings, world.other});
}

std::optional<Refusal> Confirmed(World& world, const std::function<CancelOutcome()>& cancel) {
    world.ui.answers = {MsgResult::Yes};
    return cancel().refusal;
}

struct Operation {
    const char* name;
    std::vector<int> dbErrorMessages;  // the first is the one for a failed row
    std::function<std::optional<Refusal>(World&)> run;
    bool writesOnlyTheOpenDatabase = true;  // the row trigger sees every write
    bool keepsTheSecondStore = true;
    bool changesRows = true;
};

const std::vector<Operation>& Operations() {
    static const std::vector<Operation> operations = {
        {"receipt", {36}, ReceiveNew},
        {"receipt into an existing one", {36}, ReceiveIntoReceiptThree},
        {"issue", {62}, IssueHammerAndSaw},
        {"return", {131}, ReturnOnePieceOfEachLine},
        {"corrections", {75}, CorrectHammers},
        {"cancelling an issue",
         {114},
         [](World& w) { return Confirmed(w, [&] { return CancelIssue(w.doc, w.ui, World::kIssue); }); }},
        {"cancelling an issue line",
         {114},
         [](World& w) { return CancelIssueLine(w.doc, World::kIssue, w.hammer.goodsId, 1); }},
        {"cancelling a receipt",
         {119},
         [](World& w) { return Confirmed(w, [&] { return CancelReceipt(w.doc, w.ui, 3); }); }},
        {"cancelling a receipt lot",
         {119},
         [](World& w) { return CancelReceiptLot(w.doc, 3, w.drill.goodsId); }},
        {"client addition",
         {22},
         [](World& w) {
             return SaveNewClient(w.doc.Db(), w.store, {"KRAL", "Petr", "Král", ""}).refusal;
         }},
        {"client change", {22}, ChangeNovak},
        {"client removal", {22}, RemoveNovak},
        {"client import", {22}, ImportSvobodaAndDvorak},
        {"store addition",
         {15},
         [](World& w) {
             StoreEntry created;
             return CreateStore(w.doc.Db(), {"Sklad u brány", "", true}, created);
         }},
        {"store change", {15}, RenameStore},
        {"store deletion", {27}, [](World& w) { return DeleteStore(w.doc.Db(), w.store); }},
        {"transfer", {2}, TransferIntoTheOtherStore, true, false},
        {"settings", {11}, SaveSettings},
        {"selected-stores import", {97, 96}, ImportWorkshop, false, false},
        {"rebuild", {126}, Rebuild, false, true, false},
    };
    return operations;
}

TEST(RollbackTest, AFailureOnAnyRowLeavesEveryTableAsItWas) {
    for (const Operation& operation : Operations()) {
        if (!operation.writesOnlyTheOpenDatabase) continue;
        SCOPED_TRACE(operation.name);
        World world;
        Database& db = world.doc.Db();
        const std::vector<std::string> before = TableRows(db);
        const std::vector<std::string> otherBefore = TableRows(db, world.other);
        WriteFault fault(db);
        int k = 1;
        for (;; ++k) {
            SCOPED_TRACE("failing row " + std::to_string(k));
            ASSERT_LE(k, 100) << "the operation never got through";
            fault.FailAt(k);
            std::optional<Refusal> refusal = operation.run(world);
            if (!refusal) break;
            ASSERT_EQ(refusal->number, *operation.dbErrorMessages.begin());
            ASSERT_FALSE(db.InTransaction());
            ASSERT_EQ(TableRows(db), before);
        }
        EXPECT_EQ(fault.Written(), k - 1);
        EXPECT_NE(TableRows(db), before);
        if (operation.keepsTheSecondStore) {
            EXPECT_EQ(TableRows(db, world.other), otherBefore);
        }
    }
}

std::string IntegrityCheck(Database& db) {
    std::string result;
    db.Query("PRAGMA integrity_check", {}, [&](const Statement& row) { result += row.ColumnText(0); });
    return result;
}

// A store made and deleted again: the database takes changes, and holds what it held.
void ExpectTheDatabaseWorks(Database& db) {
    StoreEntry probe;
    ASSERT_EQ(CreateStore(db, {"Zkouška", "", false}, probe), std::nullopt);
    ASSERT_EQ(DeleteStore(db, probe.id), std::nullopt);
}

// Runs the operation with the n-th call of that kind failing, n = 1, 2, 3, ... until it
// gets through; answers the number of runs.
int TryEveryFaultPoint(const Operation& operation, FaultVfs::Fault kind) {
    SCOPED_TRACE(std::string(operation.name) + ", failing " + FaultName(kind));
    FaultVfs vfs;
    World world;
    Database& db = world.doc.Db();
    std::vector<std::string> before = TableRows(db);
    const std::vector<std::string> otherBefore = TableRows(db, world.other);
    const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    const int failuresBefore = result.total_part_count();
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE("failing call " + std::to_string(n));
        if (n > 1000) {
            ADD_FAILURE() << "the operation never got through";
            return n;
        }
        vfs.Arm(kind, n);
        std::optional<Refusal> refusal = operation.run(world);
        vfs.Disarm();
        EXPECT_TRUE(db.IsOpen());
        EXPECT_EQ(IntegrityCheck(db), "ok");
        if (!refusal) {
            // A working file's spent journal is synced once more when the file is closed
            // or changes its journal mode, and SQLite rightly ignores a failure there: its
            // transactions are over, and the file is flushed and checked before it takes
            // the place of the database.
            bool unheard = kind == FaultVfs::Fault::Sync && !operation.writesOnlyTheOpenDatabase;
            EXPECT_TRUE(!vfs.Fired() || vfs.FiredAfterCommit() || unheard)
                << "a failed call was reported as success";
            break;
        }
        EXPECT_TRUE(vfs.Fired()) << "refused without a fault: message " << refusal->number;
        const std::vector<int>& messages = operation.dbErrorMessages;
        EXPECT_NE(std::find(messages.begin(), messages.end(), refusal->number), messages.end())
            << "message " << refusal->number;
        EXPECT_FALSE(db.InTransaction());
        EXPECT_EQ(TableRows(db), before);
        if (result.total_part_count() != failuresBefore) return n;  // the first loss is enough
        ExpectTheDatabaseWorks(db);
        before = TableRows(db);
    }
    EXPECT_EQ(TableRows(db) != before, operation.changesRows);
    if (operation.keepsTheSecondStore) {
        EXPECT_EQ(TableRows(db, world.other), otherBefore);
    }
    return n;
}

TEST(RollbackTest, AFailingFileLeavesEveryTableAsItWas) {
    using Fault = FaultVfs::Fault;
    int tried = 0;
    for (const Operation& operation : Operations()) {
        for (Fault kind : {Fault::Write, Fault::Sync, Fault::Truncate, Fault::FullDisk}) {
            tried += TryEveryFaultPoint(operation, kind);
        }
    }
    std::printf("file faults tried: %d runs of %zu operations under 4 kinds of fault\n", tried,
                Operations().size());
}

}  // namespace
}  // namespace vemoly::test
