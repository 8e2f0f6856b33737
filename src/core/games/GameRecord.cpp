#include "core/games/GameRecord.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace vemoly {

GameRecord::GameRecord(std::string path) : m_path(std::move(path)) {
    std::ifstream file(m_path, std::ios::binary);
    std::array<unsigned char, 4> bytes{};
    if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return;
    std::uint32_t value =
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    m_best = static_cast<std::int32_t>(value);
}

bool GameRecord::Submit(std::int32_t score) {
    if (score <= m_best) return false;
    m_best = score;
    const auto value = static_cast<std::uint32_t>(score);
    const std::array<char, 4> bytes = {static_cast<char>(value & 0xff), static_cast<char>(value >> 8 & 0xff),
                                       static_cast<char>(value >> 16 & 0xff), static_cast<char>(value >> 24)};
    const std::string temporary = m_path + ".new";
    bool written = false;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        written = file.write(bytes.data(), bytes.size()) && file.flush();
    }
    std::error_code error;
    if (written) std::filesystem::rename(temporary, m_path, error);
    if (!written || error) std::filesystem::remove(temporary, error);
    return true;
}

}  // namespace vemoly
