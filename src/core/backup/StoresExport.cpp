#include "core/backup/StoresExport.h"

#include <filesystem>

#include "core/backup/DatabaseReplace.h"
#include "core/backup/FullBackup.h"
#include "core/backup/StoresRecords.h"
#include "core/backup/StoresTexts.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"

namespace vemoly {
namespace fs = std::filesystem;
namespace {

constexpr int kNothingChosen = 93;
constexpr int kNotCreated = 94;
constexpr int kNotWritten = 95;

enum class SectionEnd { Written, Cancelled, Failed };

// One section: the count of the stores' rows, then the rows store by store.
template <typename Record>
SectionEnd ExportSection(Database& db, const std::vector<int32_t>& stores, const char* label,
                         StoresWriter& writer, StoresProgress& progress, int64_t& count) {
    count = 0;
    for (int32_t store : stores) count += CountOfStore<Record>(db, store);
    progress.Section(label, count);
    writer.Count(count);
    int64_t done = 0;
    bool cancelled = false;
    for (int32_t store : stores) {
        bool whole = ForEachOfStore<Record>(db, store, [&](Record& record) {
            writer.Write(record);
            if (!writer.Good()) return false;
            cancelled = !progress.Step(++done);
            return !cancelled;
        });
        if (!whole) break;
    }
    if (!writer.Good()) return SectionEnd::Failed;
    return cancelled ? SectionEnd::Cancelled : SectionEnd::Written;
}

SectionEnd ExportSections(Database& db, const std::vector<int32_t>& stores, StoresWriter& writer,
                          StoresProgress& progress, StoresCounts& counts) {
    using namespace stores_texts;
    SectionEnd end =
        ExportSection<StoreRecord>(db, stores, kExportingStores, writer, progress, counts.stores);
    if (end == SectionEnd::Written)
        end = ExportSection<ClientRecord>(db, stores, kExportingClients, writer, progress, counts.clients);
    if (end == SectionEnd::Written)
        end = ExportSection<LotRecord>(db, stores, kExportingLots, writer, progress, counts.lots);
    if (end == SectionEnd::Written)
        end = ExportSection<IssueRecord>(db, stores, kExportingIssues, writer, progress, counts.issues);
    return end;
}

// The complete file takes the target's name in one rename, once its bytes are on disk.
bool Publish(const fs::path& working, const fs::path& target) {
    if (!FlushToDisk(working)) return false;
    std::error_code error;
    fs::rename(working, target, error);
    return !error;
}

}  // namespace

std::string DefaultStoresFile(const CVemolDoc& doc) {
    std::error_code ignored;
    fs::create_directories(ExportFolder(doc), ignored);
    return (fs::path(ExportFolder(doc)) / kStoresFileName).string();
}

std::optional<Refusal> ExportableStores(Database& db, std::vector<StoreEntry>& stores) {
    stores.clear();
    try {
        CSetVemol rows(db);
        rows.Open("SELECT * FROM VEMOL ORDER BY VEMOL.NAZEV DESC");
        for (; !rows.IsEOF(); rows.MoveNext()) {
            stores.insert(stores.begin(), {rows.m_ID_VEMOL_VEMOL, rows.m_NAZEV, rows.m_POZNAMKA});
        }
        return std::nullopt;
    } catch (const DbError&) {
        return Refuse(15);
    }
}

RunEnd StoresExportResult::End() const {
    if (refusal) return {RunEnd::Dialog::StayOpen, refusal->number, {}};
    if (cancelled) return {RunEnd::Dialog::StayOpen, 0, stores_texts::kExportCancelled};
    return {RunEnd::Dialog::Accept, 0, stores_texts::kExportDone};
}

StoresExportResult ExportStores(Database& db, const std::vector<int32_t>& stores, const std::string& path,
                                StoresProgress& progress) {
    StoresExportResult result;
    if (stores.empty()) {
        result.refusal = Refuse(kNothingChosen);
        return result;
    }
    fs::path target(path);
    fs::path working = target;
    working += ".part";
    SectionEnd end = SectionEnd::Failed;
    {
        StoresWriter writer(working.string());
        if (!writer.Good()) {
            result.refusal = Refuse(kNotCreated);
            return result;
        }
        writer.Header(TodayValue());
        try {
            end = ExportSections(db, stores, writer, progress, result.counts);
        } catch (const DbError&) {
            end = SectionEnd::Failed;
        }
        if (end == SectionEnd::Written && !writer.Finish()) end = SectionEnd::Failed;
    }
    if (end == SectionEnd::Written && Publish(working, target)) return result;
    std::error_code ignored;
    fs::remove(working, ignored);
    result.cancelled = end == SectionEnd::Cancelled;
    if (!result.cancelled) result.refusal = Refuse(kNotWritten);
    return result;
}

}  // namespace vemoly
