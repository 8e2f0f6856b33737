#pragma once
// Installs "Had..." and "Tetris..." of the help menu, and puts the program's sound files
// into the program directory where they are missing.

#include "gui/app/AppServices.h"

namespace vemoly::gui {

void InstallGameCommands(AppServices& services);

}  // namespace vemoly::gui
