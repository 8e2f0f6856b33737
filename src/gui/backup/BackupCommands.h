#pragma once
// Installs the commands of the full backup and restore and of the database rebuild.

#include "gui/app/AppServices.h"

namespace vemoly::gui {

void InstallBackupCommands(AppServices& services);

}  // namespace vemoly::gui
