#include "cli/paint/OffscreenQt.h"

#include <iostream>

#include "paint/printing/PrintJob.h"

namespace vemoly::cli {

OffscreenQt::QuietQt::QuietQt() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << "\n";
    });
}

OffscreenQt::OffscreenQt() : m_application(m_argc, m_argv) { paint::InstallPrintFontSubstitutes(); }

}  // namespace vemoly::cli
