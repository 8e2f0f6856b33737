#pragma once
// The main window.

#include <QMainWindow>

namespace vemoly::gui {

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
};

}  // namespace vemoly::gui
