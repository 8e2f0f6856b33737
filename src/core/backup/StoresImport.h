#pragma once
// The import of selected stores. The file's stores replace the stores of the same name
// (letter case ignored, as the store forms compare names); every other store of the
// current database is kept. Both go into a fresh database made by the program, every
// record with a new identifier, and that database then takes the place of Vemol.mdb.
// Whatever fails before the swap leaves Vemol.mdb as it was. The file is read through
// once to check it and again as its records are added, so that of a file of a million
// lines no more than its stores and the new identifiers are held.

#include <optional>
#include <string>
#include <vector>

#include "core/backup/StoresExport.h"
#include "core/backup/StoresFile.h"
#include "core/store/CVemolDoc.h"
#include "core/ui/Interaction.h"

namespace vemoly {

enum class StoresImportOutcome {
    Imported,   // the new database is open; no store is active
    Cancelled,  // the user said No or cancelled; nothing changed
    Refused,    // 96, 97 or 100; the previous database is open
    Broken,     // 99: the previous database could not be opened again, the program must end
};

struct StoresImportResult {
    StoresImportOutcome outcome = StoresImportOutcome::Refused;
    std::optional<Refusal> refusal;
    StoresCounts imported;
    std::vector<std::string> importedStores;
    int64_t keptStores = 0;

    // How the dialog goes on: open again after a cancel; closed otherwise, the program
    // ending when the database is lost; the store chooser follows an accepted import.
    RunEnd End() const;
};

StoresImportResult ImportStores(CVemolDoc& doc, const std::string& path, Interaction& ui,
                                StoresProgress& progress);

enum class StoresReadEnd { Read, Cancelled, Damaged };

// The four sections and the trailer, after the header has been read: the stores kept,
// the other records counted.
StoresReadEnd ReadStoresSections(StoresReader& reader, StoresSummary& file, StoresProgress& progress);

}  // namespace vemoly
