#pragma once
// Shared pieces of the GUI tests: grabbing a widget to a PNG for a look, when asked to.

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace vemoly::test {

// Saves the widget as NAME.png into $VEMOLY_GRAB_DIR when that is set; does nothing otherwise.
void GrabIfAsked(QWidget* widget, const QString& name);

// The push button under `parent` whose caption is `text` (access-key ampersands included).
QPushButton* ButtonWithText(QWidget* parent, const QString& text);

}  // namespace vemoly::test
