#pragma once
// Installs the commands of the full backup and restore, of the database rebuild and of the
// selected stores' export and import.

#include "gui/app/AppServices.h"

namespace vemoly::gui {

void InstallBackupCommands(AppServices& services);
void InstallStoresCommands(AppServices& services);

}  // namespace vemoly::gui
