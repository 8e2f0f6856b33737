#include "core/backup/StoresFile.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <string_view>

#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

constexpr size_t kFlushBytes = 64000;

// Code page 1250 holds the ASCII characters as UTF-8 does, byte for byte: most texts of a
// file need no converter.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

StoresWriter::StoresWriter(const std::string& path)
    : m_out(path, std::ios::binary | std::ios::trunc), m_good(m_out.is_open()) {}

void StoresWriter::Header(int32_t created) {
    Long(created);
    Magic(kStoresHeaderMagic);
}

void StoresWriter::Count(int64_t count) {
    auto value = static_cast<int32_t>(count);
    if (value != count) m_good = false;
    Long(value);
}

bool StoresWriter::Finish() {
    Magic(kStoresTrailerMagic);
    m_out.close();
    m_good = m_good && !m_out.fail();
    return m_good;
}

void StoresWriter::Text(std::string& utf8) {
    std::optional<std::string> bytes = IsAscii(utf8) ? utf8 : ConvertToCp1250(utf8);
    if (!bytes) {
        m_good = false;
        return;
    }
    int32_t length = static_cast<int32_t>(bytes->size());
    Long(length);
    Bytes(bytes->data(), bytes->size());
}

void StoresWriter::Double(double& value) {
    auto bits = std::bit_cast<uint64_t>(value);
    Raw(static_cast<uint32_t>(bits));
    Raw(static_cast<uint32_t>(bits >> 32));
}

void StoresWriter::Raw(uint32_t value) {
    char bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    Bytes(bytes, sizeof bytes);
}

void StoresWriter::Bytes(const char* data, size_t size) {
    if (!m_good) return;
    m_out.write(data, static_cast<std::streamsize>(size));
    m_unflushed += size;
    // A full disk shows at the latest on the block that overflows it.
    if (m_unflushed > kFlushBytes) {
        m_out.flush();
        m_unflushed = 0;
    }
    m_good = !m_out.fail();
}

StoresReader::StoresReader(const std::string& path) : m_in(path, std::ios::binary), m_good(m_in.is_open()) {
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(path, error);
    if (error) m_good = false;
    m_left = m_good ? size : 0;
}

std::optional<int32_t> StoresReader::Header() {
    int32_t created = 0;
    Long(created);
    if (!Magic(kStoresHeaderMagic)) return std::nullopt;
    return created;
}

void StoresReader::Text(std::string& utf8) {
    int32_t length = 0;
    Long(length);
    if (!m_good || length < 0 || static_cast<uint64_t>(length) > m_left) {
        Fail();
        return;
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    if (!Bytes(bytes.data(), bytes.size())) return;
    std::optional<std::string> text = IsAscii(bytes) ? std::move(bytes) : ConvertFromCp1250(bytes);
    if (!text) {
        Fail();
        return;
    }
    utf8 = std::move(*text);
}

void StoresReader::Long(int32_t& value) {
    unsigned char bytes[4] = {};
    if (!Bytes(reinterpret_cast<char*>(bytes), sizeof bytes)) return;
    uint32_t raw = 0;
    for (int i = 3; i >= 0; --i) raw = (raw << 8) | bytes[i];
    value = static_cast<int32_t>(raw);
}

void StoresReader::Bool(bool& value) {
    int32_t raw = 0;
    Long(raw);
    value = raw != 0;
}

void StoresReader::Double(double& value) {
    int32_t low = 0, high = 0;
    Long(low);
    Long(high);
    value = std::bit_cast<double>(static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32 |
                                  static_cast<uint32_t>(low));
}

bool StoresReader::Magic(uint32_t expected) {
    int32_t value = 0;
    Long(value);
    if (m_good && static_cast<uint32_t>(value) != expected) Fail();
    return m_good;
}

bool StoresReader::Bytes(char* data, size_t size) {
    if (!m_good) return false;
    if (size > m_left) {
        Fail();
        return false;
    }
    m_in.read(data, static_cast<std::streamsize>(size));
    if (m_in.gcount() != static_cast<std::streamsize>(size)) {
        Fail();
        return false;
    }
    m_left -= size;
    return true;
}

std::nullopt_t StoresReader::Fail() {
    m_good = false;
    return std::nullopt;
}

}  // namespace vemoly
