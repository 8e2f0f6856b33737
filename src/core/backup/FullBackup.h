#pragma once
// The full backup of the database file onto media and its restore ("Export všech dat",
// "Import všech dat"). A run has three steps: Begin on the dialog's thread closes the
// database and opens the files, Run on a worker thread copies, talking to the dialog
// through a BackupChannel, and End on the dialog's thread reopens the database (the
// restore first swaps the restored file in) and says what the dialog does next.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/backup/BackupMedium.h"
#include "core/store/CVemolDoc.h"
#include "core/ui/Interaction.h"

namespace vemoly {

// The worker's side of its dialog. Progress and questions are answered while the worker
// waits; the cancel flag is set by the dialog's thread and read by the worker after every
// block and before every question. By default the questions go to the Interaction.
class BackupChannel {
public:
    explicit BackupChannel(Interaction& ui) : m_ui(ui) {}
    virtual ~BackupChannel() = default;

    virtual void Progress(uint64_t total, uint64_t done);
    // A "Přejete si pokus opakovat?" question: true tries once more.
    virtual bool Retry(const std::string& question);
    // "Vložte, prosím, ...": true goes on with the next medium.
    virtual bool NextMedium(const std::string& prompt);
    // Whether to restore the backup at all.
    virtual bool Confirm(const std::string& question);

    void Cancel() { m_cancelled = true; }
    void ClearCancel() { m_cancelled = false; }
    bool Cancelled() const { return m_cancelled; }

private:
    Interaction& m_ui;
    std::atomic<bool> m_cancelled{false};
};

// round(done / total * 100), clamped to 0..100.
int ProgressPercent(uint64_t total, uint64_t done);
// "%d % hotovo"
std::string PercentLabel(int percent);

enum class CopyOutcome { Finished, Cancelled, Failed };

// How a run ends for its dialog: what to show and whether it stays open.
struct RunEnd {
    enum class Dialog { Accept, StayOpen, Close, EndProgram };
    Dialog dialog = Dialog::Close;
    int message = 0;     // a catalogue message to show, 0 for none
    std::string notice;  // an information to show, empty for none
};
// Shows the message or the notice of a run's end.
void ShowRunEnd(Interaction& ui, const RunEnd& end);

// An open file descriptor, closed with its owner.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : m_fd(fd) {}
    ~FileHandle() { Close(); }
    FileHandle(FileHandle&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    FileHandle& operator=(FileHandle&& other) noexcept;
    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    int Close();  // 0, or the errno of a failed close

private:
    int m_fd = -1;
};

// The folder "Export" of the program directory, where backups go by default.
std::string ExportFolder(const CVemolDoc& doc);

// The bytes of a medium: its header, its chunk of the database file and its trailer.
uint64_t MediumSize(const MediumHeader& header);
// Fills `into` with the medium's `size` bytes from `at`, those of the chunk read from the
// database file `database`; false when that file ends before the chunk does.
bool ReadMediumBytes(const MediumHeader& header, int database, uint64_t at, uint8_t* into, size_t size);

enum class ExportMode { File, Removable };

struct WrittenMedium {
    std::string path;
    uint64_t size = 0;
};

class FullExport {
public:
    // Creates the folder Export; the mode is File with the target Export/Zaloha.vml.
    explicit FullExport(CVemolDoc& doc);

    ExportMode Mode() const { return m_mode; }
    // Changes the mode and resets the target to that mode's default: the file
    // Export/Zaloha.vml, or the removable-media folder.
    void SetMode(ExportMode mode);
    // The backup file (File mode) or the folder the media are written into (Removable).
    const std::string& Target() const { return m_target; }
    void SetTarget(std::string target) { m_target = std::move(target); }

    // Dialog's thread: closes the database and opens its file for reading. An early end
    // (message 88) when the file does not open; the database is open again then.
    std::optional<RunEnd> Begin();
    // Worker thread: writes the media; every file is closed when it returns.
    CopyOutcome Run(BackupChannel& channel);
    // Dialog's thread: reopens the database.
    RunEnd End(CopyOutcome outcome);

    // The media of the last run, in order.
    const std::vector<WrittenMedium>& Written() const { return m_written; }

private:
    enum class MediumResult { Written, Cancelled, Failed };
    CopyOutcome WriteSeries(BackupChannel& channel);
    MediumResult WriteMedium(const MediumHeader& header, const std::string& name, BackupChannel& channel,
                             std::vector<uint8_t>& buffer);
    std::optional<MediumResult> GiveUpOrRetry(int error, BackupChannel& channel, bool opening);

    CVemolDoc& m_doc;
    ExportMode m_mode = ExportMode::File;
    std::string m_target;
    FileHandle m_database;
    std::vector<WrittenMedium> m_written;
};

// The folder that removable media are first looked for in: the first folder mounted
// under /media/USER or /run/media/USER, else the Export folder.
std::string DefaultMediaFolder(const CVemolDoc& doc);

class FullImport {
public:
    // The source is Export/Zaloha.vml.
    explicit FullImport(CVemolDoc& doc);

    const std::string& Source() const { return m_source; }
    void SetSource(std::string source) { m_source = std::move(source); }

    // Dialog's thread: creates the folder Temp, closes the database and creates the
    // restored file Temp/Vemol.tmp. An early end (message 90) when it cannot.
    std::optional<RunEnd> Begin();
    // Worker thread: reads the media into Temp/Vemol.tmp.
    CopyOutcome Run(BackupChannel& channel);
    // Dialog's thread: a finished run swaps the restored file in for Vemol.mdb when it is
    // a database of the program (message 91 when it is not); the database is reopened.
    RunEnd End(CopyOutcome outcome);

    // The first medium's header of the last run.
    const MediumHeader& Backup() const { return m_first; }

private:
    struct OpenedMedium {
        FileHandle file;
        MediumHeader header;
    };
    enum class Step { Done, Cancelled, Failed };
    Step OpenMedium(const std::string& name, uint32_t index, uint32_t expectedOffset, BackupChannel& channel,
                    OpenedMedium& opened);
    Step CopyMedium(const OpenedMedium& medium, BackupChannel& channel, std::vector<uint8_t>& buffer);
    Step CopySeries(BackupChannel& channel);

    CVemolDoc& m_doc;
    std::string m_source;
    FileHandle m_restored;
    MediumHeader m_first;
};

// What a restored database holds, store by store (by name), for the command line.
struct StoreRecordCount {
    std::string name;
    int64_t clients = 0, lots = 0, issueLines = 0;
};
std::vector<StoreRecordCount> CountStoreRecords(Database& db);

}  // namespace vemoly
