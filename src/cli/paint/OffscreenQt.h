#pragma once
// Qt's fonts, printers and charts need an application object; the command line has no
// display, so it runs one on Qt's offscreen platform. Qt's own notices (a missing runtime
// folder and the like) stay off standard error, which carries the program's messages.

#include <QApplication>

namespace vemoly::cli {

class OffscreenQt {
public:
    OffscreenQt();

private:
    struct QuietQt {
        QuietQt();
    } m_quiet;  // before the application, whose start already reports
    int m_argc = 3;
    char m_name[11] = "vemoly-cli";
    char m_platform[10] = "-platform";
    char m_offscreen[10] = "offscreen";
    char* m_argv[4] = {m_name, m_platform, m_offscreen, nullptr};
    QApplication m_application;  // widgets too: the charts are graphics items
};

}  // namespace vemoly::cli
