#pragma once
// Shared pieces of the GUI tests: grabbing a widget to a PNG for a look, when asked to.

#include <QPushButton>
#include <QString>
#include <QTableView>
#include <QWidget>

#include "gui/ui/CListTable.h"

namespace vemoly::test {

// Saves the widget as NAME.png into $VEMOLY_GRAB_DIR when that is set; does nothing otherwise.
void GrabIfAsked(QWidget* widget, const QString& name);

// The push button under `parent` whose caption is `text` (access-key ampersands included).
QPushButton* ButtonWithText(QWidget* parent, const QString& text);

// Types `text` into the edit field under `form` named `name`; the test fails when there is none.
void SetField(QWidget* form, const char* name, const QString& text);

// What of a list the user cannot read whole without scrolling sideways: the first title
// or key cell (free texts may give way) that is cut, or a column past the right edge;
// empty when everything shows.
QString CutPartOf(const gui::CListTable* list);

// Clicks the header of `column` as the mouse does.
void ClickHeader(QTableView* list, int column);

}  // namespace vemoly::test
