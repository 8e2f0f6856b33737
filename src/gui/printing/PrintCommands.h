#pragma once
// Installs the print and preview commands of the main window's menu: the receipt and
// issue slips through their choosers and the three kinds of stock cards.

#include "gui/app/AppServices.h"

namespace vemoly::gui {

void InstallPrintCommands(AppServices& services);

}  // namespace vemoly::gui
