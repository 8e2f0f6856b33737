#include <QApplication>

#include "gui/app/CVemolyApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    vemoly::gui::CVemolyApp app(vemoly::gui::ProgramDirectoryFromArguments(QApplication::arguments()));
    if (!app.Start()) return 1;
    return QApplication::exec();
}
