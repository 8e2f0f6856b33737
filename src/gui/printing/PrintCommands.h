#pragma once
// Installs the print and preview commands of the main window's menu: the shown report
// through its print dialog, the receipt and issue slips through their choosers and the
// three kinds of stock cards.

#include <functional>

#include "gui/app/AppServices.h"

namespace vemoly::gui {

class CSestavaView;

// `shownReport` is the report view shown now, or nullptr.
void InstallPrintCommands(AppServices& services, const std::function<CSestavaView*()>& shownReport);

}  // namespace vemoly::gui
