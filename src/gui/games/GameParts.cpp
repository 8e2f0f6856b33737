#include "gui/games/GameParts.h"

#include <QKeyEvent>

namespace vemoly::gui {

ArrowKeys::ArrowKeys(QWidget* window, std::function<bool(Qt::Key)> press)
    : QObject(window), m_press(std::move(press)) {
    window->installEventFilter(this);
    for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool ArrowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto key = static_cast<Qt::Key>(static_cast<QKeyEvent*>(event)->key());
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) return false;
    return m_press(key);
}

}  // namespace vemoly::gui
