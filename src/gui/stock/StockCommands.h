#pragma once
// Installs the stock-movement commands of the main window that are not a card's own
// (cancelling an issue or a receipt, moving goods to another store).

#include "gui/app/AppServices.h"

namespace vemoly::gui {

void InstallStockCommands(AppServices& services);

}  // namespace vemoly::gui
