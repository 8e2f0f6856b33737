#include "cli/PaintedCommands.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

#include "cli/CliTexts.h"

namespace vemoly::cli {
namespace {

// Beside the program in the build tree; in the program's library folder once installed.
std::vector<std::filesystem::path> ModulePlaces() {
    std::error_code unreadable;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", unreadable).parent_path();
    return {folder / kPaintModuleFile,
            (folder / VEMOLY_PAINT_MODULE_DIR / kPaintModuleFile).lexically_normal()};
}

}  // namespace

const PaintedCommands& LoadPaintedCommands() {
    std::string places;
    for (const std::filesystem::path& place : ModulePlaces()) {
        std::error_code unreadable;
        if (!std::filesystem::exists(place, unreadable)) {
            places += (places.empty() ? "" : texts::kPaintModulePlaceSeparator) + place.string();
            continue;
        }
        // Every symbol bound at once, so that a module that does not fit the program fails
        // here with the reason rather than in the middle of a printout.
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        void* table = module ? dlsym(module, kPaintedCommandsSymbol) : nullptr;
        if (!table) throw RefusedError{RefuseWithText(texts::kPaintModuleNotLoaded + std::string(dlerror()))};
        return *static_cast<const PaintedCommands*>(table);
    }
    throw RefusedError{RefuseWithText(texts::kPaintModuleNotFound + places + texts::kPaintModuleNotFoundEnd)};
}

}  // namespace vemoly::cli
