#include <QApplication>

#include "gui/app/CVemolyApp.h"
#include "paint/printing/PrintJob.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    vemoly::gui::InstallDesktopIdentity(application);
    vemoly::gui::InstallCzechTranslations(application);
    vemoly::paint::InstallPrintFontSubstitutes();
    vemoly::gui::CVemolyApp app(vemoly::gui::ProgramDirectoryFromArguments(QApplication::arguments()));
    if (!app.Start()) return 0;
    return QApplication::exec();
}
