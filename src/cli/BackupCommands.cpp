// The full backup and restore of the database file and its rebuild.
#include <filesystem>
#include <ostream>

#include "cli/Cli.h"
#include "core/backup/FullBackup.h"
#include "core/backup/Rebuild.h"

namespace vemoly::cli {
namespace {

// The worker's questions on a command line: the next medium is always there (the whole
// series goes into one folder), a retry question is answered No so that the run ends with
// its message instead of looping, and the confirmation needs --yes.
class CliChannel : public BackupChannel {
public:
    explicit CliChannel(Context& context)
        : BackupChannel(context.Ui()), m_err(context.Err()), m_progress(m_err) {}
    void Progress(uint64_t total, uint64_t done) override { m_progress(total, done); }
    bool Retry(const std::string& question) override {
        m_err << question << "\n";
        return false;
    }
    bool NextMedium(const std::string&) override { return true; }

private:
    std::ostream& m_err;
    PercentReport m_progress;
};

template <typename Run>
int RunCopy(Context& context, Run& run) {
    if (std::optional<RunEnd> early = run.Begin()) return FinishRun(context, *early);
    CliChannel channel(context);
    return FinishRun(context, run.End(run.Run(channel)));
}

int ExportAll(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly({"--to", "--media-dir"});
    std::optional<std::string> file = args.Value("--to");
    std::optional<std::string> mediaDir = args.Value("--media-dir");
    if (file && mediaDir) throw UsageError{"volby --to a --media-dir nelze zadat zároveň"};
    FullExport exporter(context.Doc());
    if (mediaDir) {
        exporter.SetMode(ExportMode::Removable);
        exporter.SetTarget(*mediaDir);
    } else if (file) {
        exporter.SetTarget(*file);
    }
    int status = RunCopy(context, exporter);
    if (status != kExitOk) return status;
    for (const WrittenMedium& medium : exporter.Written())
        context.Out() << medium.path << "\t" << medium.size << "\n";
    return kExitOk;
}

int ImportAll(Context& context) {
    context.Args().AllowOnly({});
    FullImport importer(context.Doc());
    importer.SetSource(context.Args().At(0, "záložní soubor"));
    int status = RunCopy(context, importer);
    if (status != kExitOk) return status;
    std::string database = DatabasePath(context.Directory());
    context.Out() << database << "\t" << std::filesystem::file_size(database) << "\n";
    for (const StoreRecordCount& store : CountStoreRecords(context.Doc().Db())) {
        context.Out() << store.name << "\t" << store.clients << "\t" << store.lots << "\t" << store.issueLines
                      << "\n";
    }
    return kExitOk;
}

int Optimize(Context& context) {
    context.Args().AllowOnly({});
    PercentReport progress(context.Err());
    RebuildEnd result = RebuildDatabase(context.Doc(), std::ref(progress));
    int status = FinishRun(context, result.end);
    if (status != kExitOk) return status;
    context.Out() << "before\t" << result.sizeBefore << "\nafter\t" << result.sizeAfter << "\n";
    return kExitOk;
}

const CommandRegistration kRegistration({
    {"export-all", "[--to FILE | --media-dir DIR]", {"--to", "--media-dir"}, ExportAll},
    {"import-all", "FILE --yes", {}, ImportAll},
    {"optimize", "", {}, Optimize},
});

}  // namespace
}  // namespace vemoly::cli
