#pragma once
// The notice "Malý moment, načítám melodii..." that a music loop shows over `parent` while
// it loads its tune.

#include <QWidget>
#include <functional>

namespace vemoly::gui {

std::function<void(bool)> LoadingNoticeOver(QWidget* parent);

}  // namespace vemoly::gui
