// The reader of selected-stores files: whatever a .vms holds, the import ends with the
// database it had or with the file's stores merged in, never with a crash, an unbounded
// allocation or a program that has to end.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/backup/StoresImport.h"

namespace {

namespace fs = std::filesystem;

class QuietProgress : public vemoly::StoresProgress {
public:
    void Section(const char*, int64_t) override {}
    bool Step(int64_t) override { return true; }
};

struct ProgramDirectory {
    ProgramDirectory() : path(fs::temp_directory_path() / ("vemoly-fuzz-vms-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
        doc = std::make_unique<vemoly::CVemolDoc>(path.string());
        Reset();
    }
    // One store to keep, so that every import merges; imported stores do not pile up.
    void Reset() {
        vemoly::Database& db = doc->Db();
        for (const char* table : {"VEMOL", "LIDE", "VECI", "VYDEJ"})
            db.Execute(std::string("DELETE FROM ") + table);
        db.Execute("INSERT INTO VEMOL (ID_VEMOL_VEMOL, NAZEV, POZNAMKA) VALUES (0, 'Sklad', '')");
        db.Execute("UPDATE IDS SET ID_VEMOL_FF = 1");
    }
    fs::path path;
    std::unique_ptr<vemoly::CVemolDoc> doc;
};

ProgramDirectory& Directory() {
    static ProgramDirectory directory;
    return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProgramDirectory& directory = Directory();
    fs::path file = directory.path / "input.vms";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    // Reading alone decides most inputs; only a file that reads in full goes on to the
    // merge and the swap, which are slow.
    QuietProgress progress;
    vemoly::StoresReader reader(file.string());
    vemoly::StoresSummary read;
    if (!reader.Header() || vemoly::ReadStoresSections(reader, read, progress) != vemoly::StoresReadEnd::Read)
        return 0;

    vemoly::QuietInteraction ui;
    vemoly::StoresImportResult result = vemoly::ImportStores(*directory.doc, file.string(), ui, progress);
    bool expected = result.outcome == vemoly::StoresImportOutcome::Imported ||
                    (result.outcome == vemoly::StoresImportOutcome::Refused && result.refusal &&
                     result.refusal->number == 97);
    if (!expected || !directory.doc->Db().IsOpen()) std::abort();
    if (result.outcome == vemoly::StoresImportOutcome::Imported) directory.Reset();
    return 0;
}
