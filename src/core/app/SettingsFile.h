#pragma once
// The settings file vemolset.dat: a marked binary record beside the database, with the
// user name in code page 1250 and the password in a reversible encoding that existing
// files rely on.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Settings.h"

namespace vemoly {

constexpr const char* kSettingsFileName = "vemolset.dat";
constexpr uint32_t kSettingsMark = 0x000420C4;

std::string SettingsPath(const std::string& programDirectory);

using PasswordBlock = std::array<uint32_t, 16>;

// The encoding of a password given in code page 1250 bytes, and back.
PasswordBlock EncodePassword(std::string_view cp1250);
std::string DecodePassword(const PasswordBlock& block);

// The whole file's bytes; the password block is all zeros while the password is not in use.
std::string EncodeSettings(const Settings& settings);
// nullopt for a short file, a wrong mark or a name that is not code page 1250.
std::optional<Settings> DecodeSettings(std::string_view bytes);

std::optional<Settings> ReadSettings(const std::string& path);
// Writes a new file readable by its owner only and renames it over the old one, so that a
// failed write leaves the previous settings in place. False on any file error.
bool WriteSettings(const std::string& path, const Settings& settings);

}  // namespace vemoly
