#include "gui/stock/Choosers.h"

namespace vemoly::gui {

// Placeholders until the chooser forms exist: every chooser is cancelled.
std::optional<ChosenGoods> ChooseGoods(AppServices&, QWidget*, bool) { return std::nullopt; }
std::optional<ChosenClient> ChooseClient(AppServices&, QWidget*, bool, bool) { return std::nullopt; }
std::optional<ChosenReceipt> ChooseReceiptToEdit(AppServices&, QWidget*) { return std::nullopt; }
void RunCancelIssueForm(AppServices&, QWidget*, const CancelHandlers&) {}
void RunCancelReceiptForm(AppServices&, QWidget*, const CancelHandlers&) {}

}  // namespace vemoly::gui
