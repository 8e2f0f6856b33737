// The reader of full-backup media: whatever the media hold, the restore ends with a
// message and Vemol.mdb is a database of the program, the old one or the restored one.
//
// The input is a series of media separated by kMediumSeparator: the first is Zaloha.vml,
// the next ones Zaloha.v00, Zaloha.v01, ...
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "core/backup/DatabaseReplace.h"
#include "core/backup/FullBackup.h"

namespace {

namespace fs = std::filesystem;
constexpr std::string_view kMediumSeparator = "\xFFMED";
constexpr size_t kMaxMedia = 4;

// Confirms the restore and goes on to every medium, but never tries again: a retry would
// read the same file once more.
class FuzzChannel : public vemoly::BackupChannel {
public:
    explicit FuzzChannel(vemoly::Interaction& ui) : BackupChannel(ui) {}
    bool Retry(const std::string&) override { return false; }
    bool NextMedium(const std::string&) override { return true; }
    bool Confirm(const std::string&) override { return true; }
};

struct ProgramDirectory {
    ProgramDirectory() : path(fs::temp_directory_path() / ("vemoly-fuzz-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path / "media");
        doc = std::make_unique<vemoly::CVemolDoc>(path.string());
    }
    fs::path path;
    std::unique_ptr<vemoly::CVemolDoc> doc;
};

ProgramDirectory& Directory() {
    static ProgramDirectory directory;
    return directory;
}

void WriteMedia(const fs::path& folder, std::string_view data) {
    for (uint32_t index = 0; index < kMaxMedia; ++index) {
        size_t end = index + 1 < kMaxMedia ? data.find(kMediumSeparator) : std::string_view::npos;
        std::string_view medium = data.substr(0, end);
        std::ofstream(vemoly::MediumName((folder / "Zaloha.").string(), index), std::ios::binary)
            .write(medium.data(), static_cast<std::streamsize>(medium.size()));
        if (end == std::string_view::npos) return;
        data.remove_prefix(end + kMediumSeparator.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProgramDirectory& directory = Directory();
    fs::remove_all(directory.path / "media");
    fs::create_directories(directory.path / "media");
    WriteMedia(directory.path / "media", std::string_view(reinterpret_cast<const char*>(data), size));

    vemoly::QuietInteraction ui;
    FuzzChannel channel(ui);
    vemoly::FullImport importer(*directory.doc);
    importer.SetSource((directory.path / "media" / "Zaloha.vml").string());
    if (importer.Begin()) std::abort();
    vemoly::RunEnd end = importer.End(importer.Run(channel));
    if (end.dialog == vemoly::RunEnd::Dialog::EndProgram || !directory.doc->Db().IsOpen()) std::abort();
    return 0;
}
