#include "gui/backup/BackupCommands.h"

#include "gui/backup/BackupDialogs.h"
#include "gui/backup/StoresDialogs.h"

namespace vemoly::gui {
namespace {

template <typename Dialog>
void Install(AppServices& services, CommandId id) {
    services.SetHandler(
        id,
        [&services] {
            if (services.ShowFirstCard()) Dialog(services, services.Window()).exec();
        },
        [&services] { return services.Doc().Db().IsOpen(); });
}

}  // namespace

void InstallBackupCommands(AppServices& services) {
    Install<CDlgExportVsech>(services, CommandId::ExportAll);
    Install<CDlgImportVsech>(services, CommandId::ImportAll);
    Install<CDlgOptimalizace>(services, CommandId::OptimizeDatabase);
}

void InstallStoresCommands(AppServices& services) {
    Install<CDlgExportVybranych>(services, CommandId::ExportStores);
    Install<CDlgImportVybranych>(services, CommandId::ImportStores);
}

}  // namespace vemoly::gui
