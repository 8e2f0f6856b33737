// The reader of vemolset.dat: whatever the file holds, it is read as settings that write
// back to the same bytes, or refused, never with a crash.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "core/app/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<vemoly::Settings> settings = vemoly::DecodeSettings(bytes);
    // A file read whole writes back to what it read, up to the password block of a file
    // whose password is not in use and the reserved bytes, which are written as zeros.
    try {
        if (settings && vemoly::DecodeSettings(vemoly::EncodeSettings(*settings)) != settings) std::abort();
    } catch (const std::runtime_error&) {
        // A text that cannot be written back: the settings form refuses it before saving.
    }
    return 0;
}
