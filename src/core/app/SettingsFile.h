#pragma once
// The settings file vemolset.dat: a marked binary record beside the database, with the
// user name in code page 1250 and the password in a reversible encoding that existing
// files rely on.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "core/app/Settings.h"
#include "core/ui/Messages.h"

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

// What reading the file found. Only a regular file is read, and only as many bytes as its
// layout can have: a folder, a FIFO, a device or a file that cannot be read is unreadable.
enum class SettingsFileState { Read, Missing, Damaged, Unreadable };
struct SettingsFileContent {
    SettingsFileState state = SettingsFileState::Missing;
    Settings settings;  // the defaults unless read
};
SettingsFileContent ReadSettingsFile(const std::string& path);
// The settings of the file, or nullopt for anything but a sound file.
std::optional<Settings> ReadSettings(const std::string& path);

// Writes a new file readable by its owner only, created afresh beside the old one and
// renamed over it, so that a failed write leaves the previous settings in place. Writers
// take turns through a lock file beside it, so the file in force is the one whose writer
// reported success last. False on any file error.
bool WriteSettings(const std::string& path, const Settings& settings);

// The file calls through which the settings are written (the writers' lock, the new
// file, its sync, the rename and the folder's sync), replaceable so that the tests can
// fail each of them in turn whoever runs them (permissions do not stop the superuser).
struct SettingsFileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    int (*lock)(int fd, int operation);
    int (*makeTemporary)(char* pattern, int flags);
    ssize_t (*write)(int fd, const void* bytes, size_t count);
    int (*sync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};
// The system's calls, which the writes use unless a test put others in their place.
const SettingsFileCalls& SystemSettingsFileCalls();
void UseSettingsFileCalls(const SettingsFileCalls& calls);

// Reads the settings, lets `change` alter them and writes them, all in one turn of the
// writers' lock, so that two changes made at once both hold. A missing or damaged file
// starts from the defaults; one that cannot be read is never replaced (message 11, as for
// a failed write). A refusal of `change` writes nothing.
std::optional<Refusal> UpdateSettings(const std::string& path,
                                      const std::function<std::optional<Refusal>(Settings&)>& change);

}  // namespace vemoly
