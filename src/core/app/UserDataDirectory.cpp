#include "core/app/UserDataDirectory.h"

#include <filesystem>
#include <system_error>

namespace vemoly {

std::string UserDataDirectory(const char* xdgDataHome, const char* home) {
    std::filesystem::path dataHome;
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        dataHome = xdgDataHome;
    } else {
        dataHome = std::filesystem::path(home != nullptr ? home : "") / ".local" / "share";
    }
    std::filesystem::path directory = dataHome / "vemoly";
    // A folder that cannot be made shows as the database that cannot be opened (message 2).
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    return directory.string();
}

}  // namespace vemoly
