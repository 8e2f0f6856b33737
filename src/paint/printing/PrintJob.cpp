#include "paint/printing/PrintJob.h"

#include <QFont>

namespace vemoly::paint {

bool PaintAllPages(QPrinter& printer, PrintJob& job) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    for (int page = 1; page <= job.PageCount(); ++page) {
        if (page > 1) printer.newPage();
        job.PaintPage(painter, page);
    }
    return painter.end();
}

void InstallPrintFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

}  // namespace vemoly::paint
