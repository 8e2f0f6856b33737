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

// A medium is written in blocks of this size, each at a multiple of it in the medium's
// file, the header leading the first and the trailer ending the last: a tenth of a second
// on a slow removable medium between two looks at the progress and the cancel button, few
// enough steps not to count on a disk. Every block fills whole pages of the page cache;
// the chunk copied inside the kernel to offset 32, each of its pages across two of the
// medium's, took 45 to 60 ms for 177 MB against 34 to 40 ms for these reads and writes.
constexpr size_t kWriteBlockSize = 1 << 20;

// The bytes of the chunk that the medium's first `written` bytes hold.
uint32_t ChunkBytesIn(const MediumHeader& header, uint64_t written) {
    uint64_t past = written > kMediumHeaderSize ? written - kMediumHeaderSize : 0;
    return static_cast<uint32_t>(std::min<uint64_t>(past, header.chunkLength));
}

// Sends a written block on to the disk while the next one is copied, so that the sync at
// the end waits for the last blocks only. Only a start: the sync reports what failed.
void StartWriting(int fd, uint64_t at, size_t size) {
    (void)::sync_file_range(fd, static_cast<off_t>(at), static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
}

// 0 once the file's bytes are on its disk with what finds them (its size and blocks, not
// its times, whose commit would cost a journal's), else the errno of the failed sync. A
// file that takes no sync (a pipe, a device) keeps nothing to sync.
int SyncToDisk(int fd) { return ::fdatasync(fd) == 0 || errno == EINVAL || errno == EROFS ? 0 : errno; }

// The name of a new file lasts a power cut once its folder is synced too. A folder that
// does not open for reading leaves that to its file system (ext4 syncs a new file's name
// with the file).
int SyncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    FileHandle handle(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.IsOpen() ? SyncToDisk(handle.Get()) : 0;
}

// Makes a medium written over a regular file whole on its disk: the tail of an older,
// longer file cut off, the bytes synced, and only then the header's magic written and
// synced. 0, or the errno of the failure.
int SealMedium(int fd, const MediumHeader& header) {
    if (::ftruncate(fd, static_cast<off_t>(MediumSize(header))) != 0) return errno;
    if (int error = SyncToDisk(fd)) return error;
    std::array<uint8_t, kMediumHeaderSize> head = EncodeHeader(header);
    if (int error = WriteAllAt(fd, head.data(), head.size(), 0)) return error;
    return SyncToDisk(fd);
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

uint64_t MediumSize(const MediumHeader& header) {
    return kMediumHeaderSize + uint64_t{header.chunkLength} + kTrailerSize;
}

bool ReadMediumBytes(const MediumHeader& header, int database, uint64_t at, uint8_t* into, size_t size) {
    const std::array<uint8_t, kMediumHeaderSize> head = EncodeHeader(header);
    const std::array<uint8_t, kTrailerSize> trailer = EncodeWord(kTrailerMagic);
    const uint64_t chunkEnd = kMediumHeaderSize + uint64_t{header.chunkLength};
    for (uint64_t position = at, end = at + size; position < end;) {
        uint8_t* part = into + (position - at);
        size_t length = 0;
        if (position < kMediumHeaderSize) {
            length = static_cast<size_t>(std::min<uint64_t>(end, kMediumHeaderSize) - position);
            std::copy_n(head.begin() + static_cast<ptrdiff_t>(position), length, part);
        } else if (position < chunkEnd) {
            length = static_cast<size_t>(std::min(end, chunkEnd) - position);
            uint64_t from = uint64_t{header.chunkOffset} + (position - kMediumHeaderSize);
            if (ReadAt(database, part, length, from) != length) return false;
        } else {
            length = static_cast<size_t>(end - position);
            std::copy_n(trailer.begin() + static_cast<ptrdiff_t>(position - chunkEnd), length, part);
        }
        position += length;
    }
    return true;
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
    std::vector<uint8_t> buffer(kWriteBlockSize);
    for (const MediumHeader& medium : media) {
        std::string name = MediumName(base, medium.mediumIndex);
        MediumResult result = WriteMedium(medium, name, channel, buffer);
        if (result == MediumResult::Cancelled) return CopyOutcome::Cancelled;
        if (result == MediumResult::Failed) return CopyOutcome::Failed;
        m_written.push_back({name, MediumSize(medium)});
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
        FileHandle medium(::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        if (!medium.IsOpen()) {
            int error = errno;
            if (std::optional<MediumResult> end = GiveUpOrRetry(error, channel, true)) return *end;
            continue;
        }
        // A file of that name from before is written over in its pages (truncated, it would
        // give them all back first: some 50 ms for 177 MB, as long as the copy). Its header
        // lacks the magic until the medium is on the disk, so that a medium cut off half
        // way (cancelled, killed, the power lost) never passes for a whole one with the
        // older file's tail behind it. A pipe or a device gets the header as it is.
        struct stat info {};
        bool regular = ::fstat(medium.Get(), &info) == 0 && S_ISREG(info.st_mode);
        MediumHeader unsealed = header;
        if (regular) unsealed.magic = 0;
        int error = 0;
        for (uint64_t at = 0, size = MediumSize(header); at < size; at += buffer.size()) {
            size_t block = static_cast<size_t>(std::min<uint64_t>(buffer.size(), size - at));
            if (!ReadMediumBytes(unsealed, m_database.Get(), at, buffer.data(), block))
                return MediumResult::Failed;
            error = WriteAll(medium.Get(), buffer.data(), block);
            if (error != 0) break;
            StartWriting(medium.Get(), at, block);
            channel.Progress(header.totalLength,
                             uint64_t{header.chunkOffset} + ChunkBytesIn(header, at + block));
            if (channel.Cancelled()) return MediumResult::Cancelled;
        }
        // The run reports the medium done, and a removable one is taken out after the
        // prompt that follows: its data must be on it by then.
        if (error == 0) error = regular ? SealMedium(medium.Get(), header) : SyncToDisk(medium.Get());
        int closed = medium.Close();
        if (error == 0) error = closed;
        if (error == 0) error = SyncFolderOf(name);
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
