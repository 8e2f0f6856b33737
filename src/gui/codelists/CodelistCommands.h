#pragma once
// Installs the client commands of the main window (stores are the shell's own).

#include "gui/app/AppServices.h"

namespace vemoly::gui {

void InstallClientCommands(AppServices& services);

}  // namespace vemoly::gui
