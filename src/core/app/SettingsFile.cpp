#include "core/app/SettingsFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

constexpr size_t kReservedBytes = 104;

void PutInt(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Reads the file's fields in order; every read fails once the bytes run out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    std::optional<uint32_t> Int() {
        std::optional<std::string_view> raw = Bytes(4);
        if (!raw) return std::nullopt;
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>((*raw)[i]);
        return value;
    }
    std::optional<std::string_view> Bytes(size_t count) {
        if (m_bytes.size() - m_offset < count) return std::nullopt;
        std::string_view part = m_bytes.substr(m_offset, count);
        m_offset += count;
        return part;
    }

private:
    std::string_view m_bytes;
    size_t m_offset = 0;
};

}  // namespace

std::string SettingsPath(const std::string& programDirectory) {
    return (std::filesystem::path(programDirectory) / kSettingsFileName).string();
}

PasswordBlock EncodePassword(std::string_view cp1250) {
    PasswordBlock block{};
    for (size_t i = 0; i < cp1250.size() && i < block.size(); ++i) {
        // The byte is widened as a signed character to 16 bits and then read unsigned.
        auto widened = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(cp1250[i])));
        block[i] = 17u * widened + 7u + 3u * static_cast<uint32_t>(i);
    }
    return block;
}

std::string DecodePassword(const PasswordBlock& block) {
    std::string cp1250;
    for (size_t i = 0; i < block.size() && block[i] != 0; ++i) {
        cp1250 += static_cast<char>(((block[i] - 3u * static_cast<uint32_t>(i) - 7u) / 17u) & 0xFF);
    }
    return cp1250;
}

std::string EncodeSettings(const Settings& settings) {
    std::string name = ToCp1250(settings.userName);
    std::string out;
    PutInt(out, kSettingsMark);
    PasswordBlock block =
        settings.PasswordInUse() ? EncodePassword(ToCp1250(settings.password)) : PasswordBlock{};
    for (uint32_t entry : block) PutInt(out, entry);
    PutInt(out, static_cast<uint32_t>(name.size()));
    out += name;
    for (int32_t value : {settings.passwordAtStart, settings.allowLock, settings.reportDisplay,
                          settings.receiptSlip, settings.issueSlip, settings.receiptMode}) {
        PutInt(out, static_cast<uint32_t>(value));
    }
    out.append(kReservedBytes, '\0');
    PutInt(out, kSettingsMark);
    return out;
}

std::optional<Settings> DecodeSettings(std::string_view bytes) {
    Reader reader(bytes);
    if (reader.Int() != kSettingsMark) return std::nullopt;
    PasswordBlock block{};
    for (uint32_t& entry : block) {
        std::optional<uint32_t> value = reader.Int();
        if (!value) return std::nullopt;
        entry = *value;
    }
    std::optional<uint32_t> nameLength = reader.Int();
    if (!nameLength || static_cast<int32_t>(*nameLength) < 0) return std::nullopt;
    std::optional<std::string_view> name = reader.Bytes(*nameLength);
    if (!name) return std::nullopt;

    Settings settings;
    for (int32_t* field : {&settings.passwordAtStart, &settings.allowLock, &settings.reportDisplay,
                           &settings.receiptSlip, &settings.issueSlip, &settings.receiptMode}) {
        std::optional<uint32_t> value = reader.Int();
        if (!value) return std::nullopt;
        *field = static_cast<int32_t>(*value);
    }
    if (!reader.Bytes(kReservedBytes) || reader.Int() != kSettingsMark) return std::nullopt;
    try {
        settings.userName = FromCp1250(*name);
        if (settings.PasswordInUse()) settings.password = FromCp1250(DecodePassword(block));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return settings;
}

namespace {

// The longest file the layout allows: the mark, the password block, the name's length and
// a name of 255 bytes (the longest text the program stores), six settings, the reserved
// bytes and the closing mark.
constexpr size_t kLongestFile = 4 + 16 * 4 + 4 + 255 + 6 * 4 + kReservedBytes + 4;

int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

SettingsFileCalls& Calls() {
    static SettingsFileCalls calls = SystemSettingsFileCalls();
    return calls;
}

// A descriptor closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) Calls().close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    bool Close() {
        int fd = m_fd;
        m_fd = -1;
        return Calls().close(fd) == 0;
    }

private:
    int m_fd;
};

// Holds the writers' lock file "vemolset.dat.lock" while it lives; a planted link there
// is not followed and fails the lock.
class WriterTurn {
public:
    explicit WriterTurn(const std::string& path)
        : m_fd(Calls().open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)) {
        m_locked = m_fd.Get() >= 0 && Calls().lock(m_fd.Get(), LOCK_EX) == 0;
    }
    bool Locked() const { return m_locked; }

private:
    FileDescriptor m_fd;
    bool m_locked = false;
};

bool WriteAll(int fd, std::string_view bytes) {
    for (size_t done = 0; done < bytes.size();) {
        ssize_t count = Calls().write(fd, bytes.data() + done, bytes.size() - done);
        if (count <= 0) return false;
        done += static_cast<size_t>(count);
    }
    return true;
}

// The rename is on disk only once the folder that holds the name is.
bool SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    FileDescriptor fd(
        Calls().open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    return fd.Get() >= 0 && Calls().sync(fd.Get()) == 0;
}

// Inside the writers' turn: a fresh file of its own name (never an existing one, never a
// link), synced, then renamed over the old one.
bool WriteNewFile(const std::string& path, const Settings& settings) {
    std::string bytes;
    try {
        bytes = EncodeSettings(settings);
    } catch (const std::runtime_error&) {
        return false;
    }
    std::string fresh = path + ".XXXXXX";
    // mkostemp creates the file exclusively and readable by its owner only, which the
    // password's reversible encoding needs.
    FileDescriptor fd(Calls().makeTemporary(fresh.data(), O_CLOEXEC));
    if (fd.Get() < 0) return false;
    bool written = WriteAll(fd.Get(), bytes) && Calls().sync(fd.Get()) == 0;
    written = fd.Close() && written;
    if (written && Calls().rename(fresh.c_str(), path.c_str()) == 0) return SyncFolderOf(path);
    ::unlink(fresh.c_str());
    return false;
}

}  // namespace

const SettingsFileCalls& SystemSettingsFileCalls() {
    static const SettingsFileCalls calls{OpenFile, ::flock, ::mkostemp, ::write, ::fsync, ::close, ::rename};
    return calls;
}

void UseSettingsFileCalls(const SettingsFileCalls& calls) { Calls() = calls; }

SettingsFileContent ReadSettingsFile(const std::string& path) {
    // Not blocking, so that a FIFO in the file's place does not hang the start.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0)
        return {errno == ENOENT ? SettingsFileState::Missing : SettingsFileState::Unreadable, {}};
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {SettingsFileState::Unreadable, {}};
    std::string bytes(kLongestFile + 1, '\0');
    size_t length = 0;
    while (length < bytes.size()) {
        ssize_t count = ::read(fd.Get(), bytes.data() + length, bytes.size() - length);
        if (count < 0) return {SettingsFileState::Unreadable, {}};
        if (count == 0) break;
        length += static_cast<size_t>(count);
    }
    if (length > kLongestFile) return {SettingsFileState::Damaged, {}};
    bytes.resize(length);
    std::optional<Settings> settings = DecodeSettings(bytes);
    if (!settings) return {SettingsFileState::Damaged, {}};
    return {SettingsFileState::Read, *settings};
}

std::optional<Settings> ReadSettings(const std::string& path) {
    SettingsFileContent content = ReadSettingsFile(path);
    if (content.state != SettingsFileState::Read) return std::nullopt;
    return content.settings;
}

bool WriteSettings(const std::string& path, const Settings& settings) {
    WriterTurn turn(path);
    return turn.Locked() && WriteNewFile(path, settings);
}

std::optional<Refusal> UpdateSettings(const std::string& path,
                                      const std::function<std::optional<Refusal>(Settings&)>& change) {
    WriterTurn turn(path);
    if (!turn.Locked()) return Refuse(11);
    SettingsFileContent content = ReadSettingsFile(path);
    if (content.state == SettingsFileState::Unreadable) return Refuse(11);
    if (std::optional<Refusal> refusal = change(content.settings)) return refusal;
    if (!WriteNewFile(path, content.settings)) return Refuse(11);
    return std::nullopt;
}

}  // namespace vemoly
