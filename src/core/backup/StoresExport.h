#pragma once
// The export of selected stores: the chosen stores with all their clients, lots and issue
// lines into one .vms file. The file is written under a working name beside the target
// and renamed onto it when complete, so a failed or cancelled export leaves no partial
// file and the previous backup of that name stays.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/backup/FullBackup.h"
#include "core/backup/StoresProgress.h"
#include "core/codelists/Stores.h"
#include "core/store/CVemolDoc.h"

namespace vemoly {

// Export/Zaloha.vms in the program directory; the folder Export is created when missing,
// as the dialogs do when they open.
std::string DefaultStoresFile(const CVemolDoc& doc);

// The stores the export can choose from, by name ascending as its list shows them.
std::optional<Refusal> ExportableStores(Database& db, std::vector<StoreEntry>& stores);

struct StoresCounts {
    int64_t stores = 0, clients = 0, lots = 0, issues = 0;
};

struct StoresExportResult {
    bool cancelled = false;
    std::optional<Refusal> refusal;  // 93 none chosen, 94 not created, 95 not written
    StoresCounts counts;

    // How the dialog goes on: open again after a refusal or a cancel, closed after success.
    RunEnd End() const;
};

// Writes the stores (identifiers, in the order of the export list) into `path`.
StoresExportResult ExportStores(Database& db, const std::vector<int32_t>& stores, const std::string& path,
                                StoresProgress& progress);

}  // namespace vemoly
