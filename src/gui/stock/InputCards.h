#pragma once
// The five cards of the input view, in their order.

#include <QWidget>
#include <vector>

#include "gui/stock/CInputCard.h"

namespace vemoly::gui {

std::vector<CInputCard*> CreateInputCards(AppServices& services, QWidget* parent);

}  // namespace vemoly::gui
