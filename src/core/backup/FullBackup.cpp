#include "core/backup/FullBackup.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <random>

#include "core/backup/BackupTexts.h"
#include "core/backup/DatabaseReplace.h"
#include "core/store/DateValue.h"
#include "core/ui/Messages.h"
#include "core/ui/TextPattern.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace fs = std::filesystem;
namespace texts = backup_texts;
namespace {

constexpr int kExportFailed = 89;
constexpr int kCannotOpenDatabase = 88;
constexpr int kCannotCreateRestored = 90;
constexpr int kImportFailed = 91;
constexpr int kFatal = 2;
constexpr const char* kRestoredName = "Vemol.tmp";
constexpr const char* kSafetyCopyName = "Vemol.old";
constexpr const char* kBackupName = "Zaloha.vml";
constexpr const char* kMediaBaseName = "Zaloha.";

// Writes all of `size` bytes; 0, or the errno of the failed write.
int WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return 0;
}

int WriteAllAt(int fd, const uint8_t* data, size_t size, uint64_t offset) {
    while (size > 0) {
        ssize_t written = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        offset += static_cast<uint64_t>(written);
        size -= static_cast<size_t>(written);
    }
    return 0;
}

// Reads up to `size` bytes at `offset`, fewer only at the end of the file or on an error.
size_t ReadAt(int fd, uint8_t* data, size_t size, uint64_t offset) {
    size_t done = 0;
    while (done < size) {
        ssize_t got = ::pread(fd, data + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    return done;
}

// The bytes copied between two looks at the progress and the cancel button: a tenth of a
// second on a slow removable medium, few enough steps not to count on a disk.
constexpr size_t kCopyStepSize = 1 << 20;
// CopyBytes: the source ended before the bytes asked for.
constexpr int kSourceEnded = -1;

int CopyThroughBuffer(int from, uint64_t offset, int to, size_t size, std::vector<uint8_t>& buffer) {
    while (size > 0) {
        size_t want = std::min(size, buffer.size());
        if (ReadAt(from, buffer.data(), want, offset) != want) return kSourceEnded;
        if (int error = WriteAll(to, buffer.data(), want)) return error;
        offset += want;
        size -= want;
    }
    return 0;
}

// Copies `size` bytes of `from` at `offset` to the position of `to`: inside the kernel, as
// cp does, without passing the bytes through the program; through `buffer` where the file
// systems do not allow that (another device on an older kernel, a special file). 0, the
// errno of the failed copy, or kSourceEnded.
int CopyBytes(int from, uint64_t offset, int to, size_t size, std::vector<uint8_t>& buffer) {
    while (size > 0) {
        auto at = static_cast<off_t>(offset);
        ssize_t copied = ::copy_file_range(from, &at, to, nullptr, size, 0);
        if (copied < 0 && errno == EINTR) continue;
        if (copied < 0) {
            bool refused = errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP;
            return refused ? CopyThroughBuffer(from, offset, to, size, buffer) : errno;
        }
        if (copied == 0) return kSourceEnded;
        offset += static_cast<uint64_t>(copied);
        size -= static_cast<size_t>(copied);
    }
    return 0;
}

bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }
bool IsDeviceNotReady(int error) { return error == EIO || error == ENXIO; }
bool IsBadPath(int error) { return error == ENOENT || error == ENOTDIR; }

uint32_t DrawBackupId() {
    std::mt19937 generator(static_cast<std::mt19937::result_type>(std::time(nullptr)));
    return static_cast<uint32_t>(generator());
}

std::string Number(uint64_t value) { return std::to_string(value); }

// The end of a run that did not replace the database: reopen it, then show what was
// planned, unless the database does not open, which ends the program.
RunEnd Reopened(CVemolDoc& doc, RunEnd planned) {
    if (ReopenDocument(doc)) return planned;
    return {RunEnd::Dialog::EndProgram, kFatal, {}};
}

fs::path RestoredPath(const CVemolDoc& doc) {
    return fs::path(doc.ProgramDirectory()) / kImportFolder / kRestoredName;
}

// The first mount point among the folders of `root`, in name order.
std::optional<fs::path> FirstMountedFolder(const fs::path& root) {
    std::error_code error;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(root, error)) {
        if (entry.is_directory(error)) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    struct stat rootInfo {};
    if (::stat(root.c_str(), &rootInfo) != 0) return std::nullopt;
    for (const fs::path& folder : folders) {
        struct stat info {};
        if (::stat(folder.c_str(), &info) == 0 && info.st_dev != rootInfo.st_dev) return folder;
    }
    return std::nullopt;
}

}  // namespace

void BackupChannel::Progress(uint64_t, uint64_t) {}

bool BackupChannel::Retry(const std::string& question) { return Ask(m_ui, question); }

bool BackupChannel::NextMedium(const std::string& prompt) {
    return m_ui.MessageBox(prompt, MsgKind::Information, MsgButtons::OkCancel) != MsgResult::Cancel;
}

bool BackupChannel::Confirm(const std::string& question) { return Ask(m_ui, question); }

int ProgressPercent(uint64_t total, uint64_t done) {
    if (total == 0) return 100;
    double percent = std::round(static_cast<double>(done) / static_cast<double>(total) * 100.0);
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

std::string PercentLabel(int percent) { return FillPattern(texts::kPercentDone, {std::to_string(percent)}); }

void ShowRunEnd(Interaction& ui, const RunEnd& end) {
    if (end.message != 0) ShowMessage(ui, end.message);
    if (!end.notice.empty()) Inform(ui, end.notice);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

int FileHandle::Close() {
    if (m_fd < 0) return 0;
    int result = ::close(m_fd) == 0 ? 0 : errno;
    m_fd = -1;
    return result;
}

std::string ExportFolder(const CVemolDoc& doc) {
    return (fs::path(doc.ProgramDirectory()) / "Export").string();
}

std::string DefaultMediaFolder(const CVemolDoc& doc) {
    if (const passwd* user = ::getpwuid(::getuid())) {
        for (const char* root : {"/media/", "/run/media/"}) {
            if (std::optional<fs::path> folder = FirstMountedFolder(fs::path(root) / user->pw_name))
                return *folder;
        }
    }
    return ExportFolder(doc);
}

// ---- Export

FullExport::FullExport(CVemolDoc& doc) : m_doc(doc) {
    std::error_code ignored;
    fs::create_directories(ExportFolder(doc), ignored);
    SetMode(ExportMode::File);
}

void FullExport::SetMode(ExportMode mode) {
    m_mode = mode;
    m_target = mode == ExportMode::File ? (fs::path(ExportFolder(m_doc)) / kBackupName).string()
                                        : DefaultMediaFolder(m_doc);
}

std::optional<RunEnd> FullExport::Begin() {
    m_written.clear();
    m_doc.CloseDatabase();
    m_database = FileHandle(::open(DatabasePath(m_doc.ProgramDirectory()).c_str(), O_RDONLY | O_CLOEXEC));
    if (m_database.IsOpen()) return std::nullopt;
    return Reopened(m_doc, {RunEnd::Dialog::Close, kCannotOpenDatabase, {}});
}

CopyOutcome FullExport::Run(BackupChannel& channel) {
    CopyOutcome outcome = WriteSeries(channel);
    m_database.Close();
    return outcome;
}

CopyOutcome FullExport::WriteSeries(BackupChannel& channel) {
    struct stat info {};
    if (::fstat(m_database.Get(), &info) != 0 || info.st_size > std::numeric_limits<uint32_t>::max()) {
        return CopyOutcome::Failed;
    }
    bool removable = m_mode == ExportMode::Removable;
    std::string target = Trim(m_target);
    std::string base = removable ? (fs::path(target) / kMediaBaseName).string() : MediumBase(target);
    std::vector<MediumHeader> media = PlanMedia(static_cast<uint32_t>(info.st_size), removable,
                                                static_cast<uint32_t>(TodayValue()), DrawBackupId());
    if (removable && (channel.Cancelled() ||
                      !channel.NextMedium(FillPattern(texts::kMediaCount, {Number(media.size())})))) {
        return CopyOutcome::Cancelled;
    }
    std::vector<uint8_t> buffer(kCopyBlockSize);
    for (const MediumHeader& medium : media) {
        std::string name = MediumName(base, medium.mediumIndex);
        MediumResult result = WriteMedium(medium, name, channel, buffer);
        if (result == MediumResult::Cancelled) return CopyOutcome::Cancelled;
        if (result == MediumResult::Failed) return CopyOutcome::Failed;
        m_written.push_back({name, kMediumHeaderSize + medium.chunkLength + kTrailerSize});
        bool last = medium.mediumIndex + 1 == media.size();
        if (!last &&
            (channel.Cancelled() || !channel.NextMedium(FillPattern(texts::kInsertExportMedium,
                                                                    {Number(medium.mediumIndex + 2)})))) {
            return CopyOutcome::Cancelled;
        }
    }
    return CopyOutcome::Finished;
}

// What a failed open (`opening`) or write of a medium leads to: nothing when the user
// chose to try again, else how the medium ends.
std::optional<FullExport::MediumResult> FullExport::GiveUpOrRetry(int error, BackupChannel& channel,
                                                                  bool opening) {
    const char* question = nullptr;
    if (IsDiskFull(error)) {
        question = texts::kDiskFull;
    } else if (opening && IsDeviceNotReady(error)) {
        question = m_mode == ExportMode::Removable ? texts::kDriveNotReady : texts::kDeviceNotReady;
    } else if (opening && IsBadPath(error)) {
        question = texts::kBadPath;
    }
    if (question == nullptr) return MediumResult::Failed;
    if (channel.Cancelled() || !channel.Retry(question)) return MediumResult::Cancelled;
    return std::nullopt;
}

FullExport::MediumResult FullExport::WriteMedium(const MediumHeader& header, const std::string& name,
                                                 BackupChannel& channel, std::vector<uint8_t>& buffer) {
    for (;;) {
        channel.Progress(header.totalLength, header.chunkOffset);
        FileHandle medium(::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!medium.IsOpen()) {
            int error = errno;
            if (std::optional<MediumResult> end = GiveUpOrRetry(error, channel, true)) return *end;
            continue;
        }
        std::array<uint8_t, kMediumHeaderSize> head = EncodeHeader(header);
        int error = WriteAll(medium.Get(), head.data(), head.size());
        for (uint32_t done = 0; error == 0 && done < header.chunkLength;) {
            size_t want = std::min<size_t>(kCopyStepSize, header.chunkLength - done);
            error = CopyBytes(m_database.Get(), uint64_t{header.chunkOffset} + done, medium.Get(), want, buffer);
            if (error == kSourceEnded) return MediumResult::Failed;
            done += static_cast<uint32_t>(want);
            channel.Progress(header.totalLength, uint64_t{header.chunkOffset} + done);
            if (channel.Cancelled()) return MediumResult::Cancelled;
        }
        if (error == 0) {
            std::array<uint8_t, kTrailerSize> trailer = EncodeWord(kTrailerMagic);
            error = WriteAll(medium.Get(), trailer.data(), trailer.size());
        }
        // A removable medium is taken out after the prompt that follows: its data must be
        // on it by then.
        if (error == 0 && m_mode == ExportMode::Removable && ::fsync(medium.Get()) != 0) error = errno;
        int closed = medium.Close();
        if (error == 0) error = closed;
        if (error == 0) return MediumResult::Written;
        if (std::optional<MediumResult> end = GiveUpOrRetry(error, channel, false)) return *end;
    }
}

RunEnd FullExport::End(CopyOutcome outcome) {
    m_database.Close();
    switch (outcome) {
        case CopyOutcome::Finished:
            return Reopened(m_doc, {RunEnd::Dialog::Accept, 0, texts::kExportDone});
        case CopyOutcome::Cancelled:
            return Reopened(m_doc, {RunEnd::Dialog::StayOpen, 0, texts::kExportCancelled});
        case CopyOutcome::Failed:
            break;
    }
    return Reopened(m_doc, {RunEnd::Dialog::Close, kExportFailed, {}});
}

// ---- Import

FullImport::FullImport(CVemolDoc& doc)
    : m_doc(doc), m_source((fs::path(ExportFolder(doc)) / kBackupName).string()) {}

std::optional<RunEnd> FullImport::Begin() {
    m_first = MediumHeader{};
    bool prepared = !PrepareWorkFolder(m_doc, kImportFolder).empty();
    m_doc.CloseDatabase();
    if (prepared) {
        m_restored =
            FileHandle(::open(RestoredPath(m_doc).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (m_restored.IsOpen()) return std::nullopt;
    }
    RemoveWorkFolder(m_doc, kImportFolder);
    return Reopened(m_doc, {RunEnd::Dialog::Close, kCannotCreateRestored, {}});
}

FullImport::Step FullImport::OpenMedium(const std::string& name, uint32_t index, uint32_t expectedOffset,
                                        BackupChannel& channel, OpenedMedium& opened) {
    for (;;) {
        opened.file = FileHandle(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
        const char* question = texts::kWrongMedium;
        if (!opened.file.IsOpen()) {
            int error = errno;
            if (IsBadPath(error)) {
                question = texts::kMediumNotFound;
            } else if (IsDeviceNotReady(error)) {
                question = texts::kMediumNotReady;
            } else {
                return Step::Failed;
            }
        } else {
            std::array<uint8_t, kMediumHeaderSize> bytes{};
            bool whole = ReadAt(opened.file.Get(), bytes.data(), bytes.size(), 0) == bytes.size();
            opened.header = DecodeHeader(bytes);
            const MediumHeader& first = index == 0 ? opened.header : m_first;
            if (whole && FitsSeries(first, opened.header, index, expectedOffset)) return Step::Done;
            opened.file.Close();
        }
        if (channel.Cancelled() || !channel.Retry(question)) return Step::Cancelled;
    }
}

FullImport::Step FullImport::CopyMedium(const OpenedMedium& medium, BackupChannel& channel,
                                        std::vector<uint8_t>& buffer) {
    const MediumHeader& header = medium.header;
    for (;;) {
        const char* question = texts::kDamagedMedium;
        int error = 0;
        uint32_t done = 0;
        while (error == 0 && done < header.chunkLength) {
            size_t want = std::min<size_t>(kCopyBlockSize, header.chunkLength - done);
            if (ReadAt(medium.file.Get(), buffer.data(), want, kMediumHeaderSize + uint64_t{done}) != want) {
                return Step::Failed;
            }
            if (channel.Cancelled()) return Step::Cancelled;
            error = WriteAllAt(m_restored.Get(), buffer.data(), want, uint64_t{header.chunkOffset} + done);
            if (channel.Cancelled()) return Step::Cancelled;
            done += static_cast<uint32_t>(want);
            channel.Progress(header.totalLength, uint64_t{header.chunkOffset} + done);
        }
        if (error != 0) {
            if (!IsDiskFull(error)) return Step::Failed;
            question = texts::kRestoreDiskFull;
        } else {
            std::array<uint8_t, kTrailerSize> trailer{};
            uint64_t at = kMediumHeaderSize + uint64_t{header.chunkLength};
            if (ReadAt(medium.file.Get(), trailer.data(), trailer.size(), at) == trailer.size() &&
                DecodeWord(trailer.data()) == kTrailerMagic) {
                return Step::Done;
            }
        }
        if (channel.Cancelled() || !channel.Retry(question)) return Step::Cancelled;
    }
}

FullImport::Step FullImport::CopySeries(BackupChannel& channel) {
    std::string base = MediumBase(Trim(m_source));
    OpenedMedium medium;
    if (Step opened = OpenMedium(MediumName(base, 0), 0, 0, channel, medium); opened != Step::Done)
        return opened;
    m_first = medium.header;
    std::string question =
        FillPattern(texts::kImportQuestion, {DisplayDate(static_cast<int32_t>(m_first.creationDate)),
                                             Number(m_first.totalLength / 1024), Number(m_first.mediaCount)});
    if (channel.Cancelled() || !channel.Confirm(question)) return Step::Cancelled;
    std::vector<uint8_t> buffer(kCopyBlockSize);
    for (uint32_t index = 0;; ++index) {
        if (Step copied = CopyMedium(medium, channel, buffer); copied != Step::Done) return copied;
        uint32_t next = medium.header.chunkOffset + medium.header.chunkLength;
        medium.file.Close();
        if (index + 1 == m_first.mediaCount) return Step::Done;
        if (channel.Cancelled() ||
            !channel.NextMedium(FillPattern(texts::kInsertImportMedium, {Number(index + 2)}))) {
            return Step::Cancelled;
        }
        Step opened = OpenMedium(MediumName(base, index + 1), index + 1, next, channel, medium);
        if (opened != Step::Done) return opened;
    }
}

CopyOutcome FullImport::Run(BackupChannel& channel) {
    Step result = CopySeries(channel);
    int closed = m_restored.Close();
    if (result == Step::Cancelled) return CopyOutcome::Cancelled;
    return result == Step::Done && closed == 0 ? CopyOutcome::Finished : CopyOutcome::Failed;
}

RunEnd FullImport::End(CopyOutcome outcome) {
    m_restored.Close();
    RunEnd end;
    if (outcome == CopyOutcome::Cancelled) {
        end = Reopened(m_doc, {RunEnd::Dialog::StayOpen, 0, texts::kImportCancelled});
    } else if (outcome == CopyOutcome::Failed) {
        end = Reopened(m_doc, {RunEnd::Dialog::Close, kImportFailed, {}});
    } else {
        fs::path safetyCopy = fs::path(m_doc.ProgramDirectory()) / kImportFolder / kSafetyCopyName;
        switch (ReplaceDatabaseFile(m_doc, RestoredPath(m_doc), safetyCopy)) {
            case ReplaceOutcome::Replaced:
                end = {RunEnd::Dialog::Accept, 0, texts::kImportDone};
                break;
            case ReplaceOutcome::Foreign:
                end = Reopened(m_doc, {RunEnd::Dialog::Close, kImportFailed, {}});
                break;
            case ReplaceOutcome::NotReplaced:
                end = {RunEnd::Dialog::Close, 0, texts::kImportCancelled};
                break;
            case ReplaceOutcome::NoSafetyCopy:
            case ReplaceOutcome::Broken:
                end = {RunEnd::Dialog::EndProgram, kFatal, {}};
                break;
        }
    }
    RemoveWorkFolder(m_doc, kImportFolder);
    return end;
}

std::vector<StoreRecordCount> CountStoreRecords(Database& db) {
    std::vector<StoreRecordCount> counts;
    db.Query(
        "SELECT NAZEV, "
        "(SELECT COUNT(*) FROM LIDE WHERE ID_LIDE_VEMOL = ID_VEMOL_VEMOL), "
        "(SELECT COUNT(*) FROM VECI WHERE ID_VECI_VEMOL = ID_VEMOL_VEMOL), "
        "(SELECT COUNT(*) FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ID_VEMOL_VEMOL) "
        "FROM VEMOL ORDER BY NAZEV",
        {}, [&](const Statement& row) {
            counts.push_back({row.ColumnText(0), row.ColumnInt64(1), row.ColumnInt64(2), row.ColumnInt64(3)});
        });
    return counts;
}

}  // namespace vemoly
