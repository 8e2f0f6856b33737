#include "gui/app/CMainFrame.h"

namespace vemoly::gui {

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Vemoly  ZEDRO 1.5C"));
    resize(800, 640);
}

}  // namespace vemoly::gui
