#pragma once
// The cells of the return and corrections lists from the texts the core writes: amounts
// and dates keep their values, so that a click on a header sorts them by value.

#include <string>
#include <vector>

#include "gui/ui/CListTable.h"

namespace vemoly::gui {

enum class CellKind { Text, Amount, Date };

std::vector<ListCell> Cells(const std::vector<std::string>& texts, const std::vector<CellKind>& kinds);

}  // namespace vemoly::gui
