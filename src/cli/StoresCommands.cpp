// The export and import of selected stores from a shell.
#include <filesystem>
#include <ostream>

#include "cli/Cli.h"
#include "core/backup/FullBackup.h"
#include "core/backup/StoresExport.h"
#include "core/backup/StoresImport.h"

namespace vemoly::cli {
namespace {

// Each section's label, then its percentage, on standard error.
class SectionProgress : public StoresProgress {
public:
    explicit SectionProgress(std::ostream& err) : m_err(err) {}
    void Section(const char* label, int64_t count) override {
        m_err << label << "\n";
        m_percent.emplace(m_err);
        m_count = count;
    }
    bool Step(int64_t done) override {
        (*m_percent)(static_cast<uint64_t>(m_count), static_cast<uint64_t>(done));
        return true;
    }

private:
    std::ostream& m_err;
    std::optional<PercentReport> m_percent;  // afresh for each section
    int64_t m_count = 0;
};

void PrintCounts(Context& context, const StoresCounts& counts) {
    context.Out() << "clients\t" << counts.clients << "\nlots\t" << counts.lots << "\nissues\t"
                  << counts.issues << "\n";
}

int ExportStoresCommand(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly({"--to"});
    if (args.Positional().empty()) throw UsageError{"chybí název vemolu"};
    std::vector<int32_t> stores;
    std::vector<std::string> names;
    for (const std::string& name : args.Positional()) {
        context.SelectStore(name);
        stores.push_back(context.Doc().ActiveStoreId());
        names.push_back(context.Doc().Active().name);
    }
    std::string file = args.Value("--to").value_or(DefaultStoresFile(context.Doc()));
    SectionProgress progress(context.Err());
    StoresExportResult result = ExportStores(context.Doc().Db(), stores, file, progress);
    if (int status = FinishRun(context, result.End())) return status;
    context.Out() << file << "\t" << std::filesystem::file_size(file) << "\n";
    for (const std::string& name : names) context.Out() << "store\t" << name << "\n";
    PrintCounts(context, result.counts);
    return kExitOk;
}

int ImportStoresCommand(Context& context) {
    context.Args().AllowOnly({});
    std::string file = context.Args().At(0, "záložní soubor");
    SectionProgress progress(context.Err());
    StoresImportResult result = ImportStores(context.Doc(), file, context.Ui(), progress);
    if (int status = FinishRun(context, result.End())) return status;
    for (const std::string& name : result.importedStores) context.Out() << "store\t" << name << "\n";
    PrintCounts(context, result.imported);
    context.Out() << "kept\t" << result.keptStores << "\n";
    return kExitOk;
}

const CommandRegistration kRegistration({
    {"export-stores", "[--to FILE] NAME...", {"--to"}, ExportStoresCommand},
    {"import-stores", "FILE --yes", {}, ImportStoresCommand},
});

}  // namespace
}  // namespace vemoly::cli
