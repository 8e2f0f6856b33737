#include "core/backup/StoresImport.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "core/backup/DatabaseReplace.h"
#include "core/backup/StoresRecords.h"
#include "core/backup/StoresTexts.h"
#include "core/store/Counters.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "core/store/TextCollation.h"
#include "core/ui/TextPattern.h"

namespace vemoly {
namespace fs = std::filesystem;
namespace {

constexpr int kNotPrepared = 96;
constexpr int kDamaged = 97;
constexpr int kBroken = 99;
constexpr int kNoSafetyCopy = 100;
constexpr const char* kWorkingDatabase = "TempDB.mdb";
constexpr const char* kSafetyCopy = "backup.mdb";

// New identifiers of one kind: an old identifier met for the first time takes the next
// number, met again the same new one.
class IdMap {
public:
    explicit IdMap(int32_t next) : m_next(next) {}
    int32_t Own(int32_t old) {
        auto [entry, added] = m_ids.try_emplace(old, m_next);
        if (added) ++m_next;
        return entry->second;
    }
    bool Has(int32_t old) const { return m_ids.count(old) != 0; }
    std::optional<int32_t> Find(int32_t old) const {
        auto entry = m_ids.find(old);
        if (entry == m_ids.end()) return std::nullopt;
        return entry->second;
    }
    int32_t Next() const { return m_next; }

private:
    std::unordered_map<int32_t, int32_t> m_ids;
    int32_t m_next;
};

using LotKeyTuple = std::tuple<int32_t, int32_t, int32_t>;

// Every issue line looks its lot up: hashed, a million lines do not walk a tree each.
struct LotKeyHash {
    size_t operator()(const LotKeyTuple& key) const {
        auto [goods, receipt, store] = key;
        uint64_t mixed = (uint64_t{static_cast<uint32_t>(goods)} << 32 | static_cast<uint32_t>(receipt)) * 31 +
                         static_cast<uint32_t>(store);
        return std::hash<uint64_t>{}(mixed);
    }
};

// The maps of one step, with what the references are checked against: the store of each
// new client and the new lots.
struct Numbering {
    IdMap stores{0}, clients{0}, goods{0}, receipts{0}, issues{0};
    std::map<int32_t, int32_t> clientStore;
    std::unordered_set<LotKeyTuple, LotKeyHash> lots;

    // The next step's maps start where this one's numbers stopped.
    Numbering Continued() const {
        Numbering next;
        next.stores = IdMap(stores.Next());
        next.clients = IdMap(clients.Next());
        next.goods = IdMap(goods.Next());
        next.receipts = IdMap(receipts.Next());
        next.issues = IdMap(issues.Next());
        return next;
    }
};

// Each Translate gives the record its new identifiers; false when a reference is not
// there or the record repeats one that must be unique.
bool Translate(StoreRecord& store, Numbering& n) {
    if (n.stores.Has(store.id)) return false;
    store.id = n.stores.Own(store.id);
    return true;
}

bool Translate(ClientRecord& client, Numbering& n) {
    std::optional<int32_t> store = n.stores.Find(client.store);
    if (!store || n.clients.Has(client.id)) return false;
    client.store = *store;
    client.id = n.clients.Own(client.id);
    n.clientStore[client.id] = client.store;
    return true;
}

bool Translate(LotRecord& lot, Numbering& n) {
    std::optional<int32_t> store = n.stores.Find(lot.store);
    if (!store) return false;
    lot.store = *store;
    lot.goodsId = n.goods.Own(lot.goodsId);
    lot.receipt = n.receipts.Own(lot.receipt);
    return n.lots.emplace(lot.goodsId, lot.receipt, lot.store).second;
}

bool Translate(IssueRecord& line, Numbering& n) {
    std::optional<int32_t> store = n.stores.Find(line.store), client = n.clients.Find(line.client);
    std::optional<int32_t> goods = n.goods.Find(line.goodsId), receipt = n.receipts.Find(line.receipt);
    if (!store || !client || !goods || !receipt) return false;
    if (n.clientStore.at(*client) != *store || !n.lots.count({*goods, *receipt, *store})) return false;
    line.store = *store, line.client = *client, line.goodsId = *goods, line.receipt = *receipt;
    line.issue = n.issues.Own(line.issue);
    return true;
}

void WriteCounters(Database& work, const Numbering& n) {
    CSetIDS ids(work);
    ids.Open("SELECT * FROM IDS");
    ids.Edit();
    ids.m_ID_VEMOL_FF = n.stores.Next();
    ids.m_ID_LIDE_FF = n.clients.Next();
    ids.m_ID_VECI_FF = n.goods.Next();
    ids.m_ID_NAKUP_FF = n.receipts.Next();
    ids.m_ID_VYDEJ_FF = n.issues.Next();
    // The stores are numbered afresh: none opens by itself.
    ids.m_ID_VEMOL_DEFAULT = kNoStore;
    ids.Update();
}

enum class StepEnd { Done, Cancelled, Failed };

// Adds the records of one table to the working database in one transaction, with the
// counters as they stand after them; `forEach` hands the records over until told to stop,
// and answers false when it stopped or could not hand over the rest.
template <typename Record>
StepEnd AddTable(Database& work, Numbering& n, const char* label, int64_t count, StoresProgress& progress,
                 const std::function<bool(const std::function<bool(Record&)>&)>& forEach) {
    progress.Section(label, count);
    work.BeginTrans();
    RowInserter<Record> rows(work);
    int64_t done = 0;
    StepEnd end = StepEnd::Done;
    bool whole = forEach([&](Record& record) {
        if (!Translate(record, n)) {
            end = StepEnd::Failed;
            return false;
        }
        rows.Add(record);
        if (!progress.Step(++done)) end = StepEnd::Cancelled;
        return end == StepEnd::Done;
    });
    if (!whole && end == StepEnd::Done) end = StepEnd::Failed;
    if (end != StepEnd::Done) {
        work.Rollback();
        return end;
    }
    WriteCounters(work, n);
    work.CommitTrans();
    return StepEnd::Done;
}

// The file's next section, record by record as it is read.
template <typename Record>
StepEnd AddImported(Database& work, Numbering& n, const char* label, StoresReader& reader,
                    StoresProgress& progress) {
    std::optional<int64_t> count = reader.Count<Record>();
    if (!count) return StepEnd::Failed;
    return AddTable<Record>(work, n, label, *count, progress,
                            [&reader, count = *count](const std::function<bool(Record&)>& add) {
                                Record record;
                                for (int64_t done = 0; done < count; ++done) {
                                    if (!reader.Read(record) || !add(record)) return false;
                                }
                                return true;
                            });
}

// The file's records after the kept ones, read from its start again.
StepEnd AddFile(Database& work, Numbering& n, const std::string& path, StoresProgress& progress) {
    using namespace stores_texts;
    StoresReader reader(path);
    if (!reader.Header()) return StepEnd::Failed;
    StepEnd end = AddImported<StoreRecord>(work, n, kImportingStores, reader, progress);
    if (end == StepEnd::Done) end = AddImported<ClientRecord>(work, n, kImportingClients, reader, progress);
    if (end == StepEnd::Done) end = AddImported<LotRecord>(work, n, kImportingLots, reader, progress);
    if (end == StepEnd::Done) end = AddImported<IssueRecord>(work, n, kImportingIssues, reader, progress);
    if (end == StepEnd::Done && !reader.Trailer()) end = StepEnd::Failed;
    return end;
}

template <typename Record>
StepEnd AddKept(Database& current, Database& work, Numbering& n, const char* label,
                const std::vector<int32_t>& kept, StoresProgress& progress) {
    int64_t count = 0;
    for (int32_t store : kept) count += CountOfStore<Record>(current, store);
    return AddTable<Record>(work, n, label, count, progress, [&](const std::function<bool(Record&)>& add) {
        for (int32_t store : kept) {
            if (!ForEachOfStore<Record>(current, store, add)) return false;
        }
        return true;
    });
}

// Store names are unique as the store forms compare them, in the file too.
bool NamesUnique(const std::vector<StoreRecord>& stores) {
    for (size_t i = 0; i < stores.size(); ++i) {
        for (size_t j = i + 1; j < stores.size(); ++j) {
            if (EqualIgnoringCase(stores[i].name, stores[j].name)) return false;
        }
    }
    return true;
}

// The stores of the current database whose names the file does not bring.
std::vector<int32_t> KeptStores(Database& current, const std::vector<StoreRecord>& imported) {
    std::vector<int32_t> kept;
    CSetVemol stores(current);
    stores.Open("SELECT * FROM VEMOL");
    for (; !stores.IsEOF(); stores.MoveNext()) {
        bool replaced = std::any_of(imported.begin(), imported.end(), [&](const StoreRecord& store) {
            return EqualIgnoringCase(store.name, stores.m_NAZEV);
        });
        if (!replaced) kept.push_back(stores.m_ID_VEMOL_VEMOL);
    }
    return kept;
}

// Step 4 (the kept stores, numbered from 0) and step 5 (the file's records after them).
StepEnd BuildDatabase(Database& current, Database& work, const std::string& path, const StoresSummary& file,
                      StoresProgress& progress, int64_t& keptCount) {
    using namespace stores_texts;
    progress.Section(kCheckingDatabase, 0);
    std::vector<int32_t> kept = KeptStores(current, file.stores);
    keptCount = static_cast<int64_t>(kept.size());
    // The working file's indexes are made once its rows are in, each sorted in one pass:
    // kept up row by row, the seven indexes of a million issue lines would have their
    // pages read back from the file over and over.
    std::vector<std::string> indexes = TakeIndexesOff(work, "main", "1");
    Numbering n;
    StepEnd end = StepEnd::Done;
    if (!kept.empty()) {
        end = AddKept<StoreRecord>(current, work, n, kImportingStores, kept, progress);
        if (end == StepEnd::Done)
            end = AddKept<ClientRecord>(current, work, n, kImportingClients, kept, progress);
        if (end == StepEnd::Done) end = AddKept<LotRecord>(current, work, n, kImportingLots, kept, progress);
        if (end == StepEnd::Done)
            end = AddKept<IssueRecord>(current, work, n, kImportingIssues, kept, progress);
    }
    Numbering imported = n.Continued();
    if (end == StepEnd::Done) end = AddFile(work, imported, path, progress);
    if (end == StepEnd::Done) {
        work.BeginTrans();
        for (const std::string& index : indexes) work.Execute(index);
        work.CommitTrans();
    }
    return end;
}

// Reads one section through, handing each record to `keep` when there is one.
template <typename Record>
StoresReadEnd ReadSection(StoresReader& reader, const char* label, StoresProgress& progress, int64_t& count,
                          const std::function<void(const Record&)>& keep = {}) {
    std::optional<int64_t> read = reader.Count<Record>();
    if (!read) return StoresReadEnd::Damaged;
    count = *read;
    progress.Section(label, count);
    Record record;
    for (int64_t done = 0; done < count; ++done) {
        if (!reader.Read(record)) return StoresReadEnd::Damaged;
        if (keep) keep(record);
        if (!progress.Step(done + 1)) return StoresReadEnd::Cancelled;
    }
    return StoresReadEnd::Read;
}

// A fresh database with the program's tables and its IDS row, nothing else.
bool OpenWorkingDatabase(Database& work, const fs::path& path) {
    try {
        work.Open(path.string());
        return true;
    } catch (const DbError&) {
        return false;
    }
}

StoresImportResult Finished(StoresImportOutcome outcome, std::optional<int> message = std::nullopt) {
    StoresImportResult result;
    result.outcome = outcome;
    if (message) result.refusal = Refuse(*message);
    return result;
}

StoresImportResult Swap(CVemolDoc& doc, const fs::path& working, StoresImportResult imported) {
    switch (ReplaceDatabaseFile(doc, working, fs::path(doc.ProgramDirectory()) / kSafetyCopy, NewFile::BuiltHere)) {
        case ReplaceOutcome::Replaced:
            doc.ClearActiveStore();
            imported.outcome = StoresImportOutcome::Imported;
            return imported;
        case ReplaceOutcome::Foreign:
            return Finished(StoresImportOutcome::Refused, kDamaged);
        case ReplaceOutcome::NoSafetyCopy:
        case ReplaceOutcome::NotReplaced:
            return Finished(StoresImportOutcome::Refused, kNoSafetyCopy);
        case ReplaceOutcome::Broken:
            break;
    }
    return Finished(StoresImportOutcome::Broken, kBroken);
}

// Reads the file through, then builds the working database from the kept stores and the
// file read once more; the swap follows when both succeed.
StoresImportResult Merge(CVemolDoc& doc, const std::string& path, StoresReader& reader, Database& work,
                         Interaction& ui, StoresProgress& progress) {
    std::optional<int32_t> created = reader.Header();
    if (!created) return Finished(StoresImportOutcome::Refused, kDamaged);
    if (!Ask(ui, FillPattern(stores_texts::kImportQuestion, {DisplayDate(*created)})))
        return Finished(StoresImportOutcome::Cancelled);
    StoresSummary file;
    file.created = *created;
    switch (ReadStoresSections(reader, file, progress)) {
        case StoresReadEnd::Cancelled:
            return Finished(StoresImportOutcome::Cancelled);
        case StoresReadEnd::Damaged:
            return Finished(StoresImportOutcome::Refused, kDamaged);
        case StoresReadEnd::Read:
            break;
    }
    if (!NamesUnique(file.stores)) return Finished(StoresImportOutcome::Refused, kDamaged);
    StoresImportResult result;
    result.imported = {static_cast<int64_t>(file.stores.size()), file.clients, file.lots, file.issues};
    for (const StoreRecord& store : file.stores) result.importedStores.push_back(store.name);
    switch (BuildDatabase(doc.Db(), work, path, file, progress, result.keptStores)) {
        case StepEnd::Cancelled:
            return Finished(StoresImportOutcome::Cancelled);
        case StepEnd::Failed:
            return Finished(StoresImportOutcome::Refused, kDamaged);
        case StepEnd::Done:
            break;
    }
    result.outcome = StoresImportOutcome::Imported;
    return result;
}

}  // namespace

StoresReadEnd ReadStoresSections(StoresReader& reader, StoresSummary& file, StoresProgress& progress) {
    using namespace stores_texts;
    int64_t stores = 0;
    StoresReadEnd end = ReadSection<StoreRecord>(reader, kReadingStores, progress, stores,
                                                 [&file](const StoreRecord& store) { file.stores.push_back(store); });
    if (end == StoresReadEnd::Read)
        end = ReadSection<ClientRecord>(reader, kReadingClients, progress, file.clients);
    if (end == StoresReadEnd::Read) end = ReadSection<LotRecord>(reader, kReadingLots, progress, file.lots);
    if (end == StoresReadEnd::Read) end = ReadSection<IssueRecord>(reader, kReadingIssues, progress, file.issues);
    if (end == StoresReadEnd::Read && !reader.Trailer()) end = StoresReadEnd::Damaged;
    return end;
}

RunEnd StoresImportResult::End() const {
    int message = refusal ? refusal->number : 0;
    switch (outcome) {
        case StoresImportOutcome::Imported:
            return {RunEnd::Dialog::Accept, 0, stores_texts::kImportDone};
        case StoresImportOutcome::Cancelled:
            return {RunEnd::Dialog::StayOpen, 0, stores_texts::kImportCancelled};
        case StoresImportOutcome::Refused:
            break;
        case StoresImportOutcome::Broken:
            return {RunEnd::Dialog::EndProgram, message, {}};
    }
    return {RunEnd::Dialog::Close, message, {}};
}

StoresImportResult ImportStores(CVemolDoc& doc, const std::string& path, Interaction& ui,
                                StoresProgress& progress) {
    fs::path folder = PrepareWorkFolder(doc, kImportFolder);
    if (folder.empty()) return Finished(StoresImportOutcome::Refused, kNotPrepared);
    fs::path working = folder / kWorkingDatabase;
    StoresImportResult result;
    {
        std::error_code ignored;
        fs::remove(working, ignored);
        Database work;
        StoresReader reader(path);
        if (!OpenWorkingDatabase(work, working) || !reader.Good()) {
            result = Finished(StoresImportOutcome::Refused, kNotPrepared);
        } else {
            try {
                result = Merge(doc, path, reader, work, ui, progress);
            } catch (const DbError&) {
                result = Finished(StoresImportOutcome::Refused, kDamaged);
            }
        }
    }
    if (result.outcome == StoresImportOutcome::Imported) result = Swap(doc, working, std::move(result));
    RemoveWorkFolder(doc, kImportFolder);
    return result;
}

}  // namespace vemoly
