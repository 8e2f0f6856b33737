#include "gui/stock/StockCommands.h"

namespace vemoly::gui {

void InstallStockCommands(AppServices&) {}

}  // namespace vemoly::gui
