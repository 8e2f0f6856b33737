#include <QApplication>

#include "gui/app/CVemolyApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    vemoly::gui::InstallCzechTranslations(application);
    vemoly::gui::CVemolyApp app(vemoly::gui::ProgramDirectoryFromArguments(QApplication::arguments()));
    if (!app.Start()) return 0;
    return QApplication::exec();
}
