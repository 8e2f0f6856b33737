#include "core/app/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::optional<Settings> ReadSettings(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return DecodeSettings(bytes);
}

bool WriteSettings(const std::string& path, const Settings& settings) {
    std::string bytes;
    try {
        bytes = EncodeSettings(settings);
    } catch (const std::runtime_error&) {
        return false;
    }
    const std::string fresh = path + ".new";
    int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The file holds the password in a reversible form: only its owner may read it.
    bool written = ::fchmod(fd, 0600) == 0;
    for (size_t done = 0; written && done < bytes.size();) {
        ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        written = count > 0;
        if (written) done += static_cast<size_t>(count);
    }
    written = written && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && std::rename(fresh.c_str(), path.c_str()) == 0) return true;
    std::remove(fresh.c_str());
    return false;
}

}  // namespace vemoly
