#pragma once
// The working notice "Pracuji...": a small modeless window with one line of text, shown
// while a long operation runs on the user-interface thread. It is on screen from its
// construction to its destruction, so an owner simply keeps one for the duration.

#include <QDialog>

namespace vemoly::gui {

class CWorkingNotice : public QDialog {
    Q_OBJECT
public:
    explicit CWorkingNotice(QWidget* parent);
};

}  // namespace vemoly::gui
