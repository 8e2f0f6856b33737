#include "paint/printing/PrintJob.h"

#include <QFont>

namespace vemoly::paint {

bool PaintAllPages(QPrinter& printer, PrintJob& job, const PagePainted& painted) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    for (int page = 1; page <= job.PageCount() && !job.Failure(); ++page) {
        if (page > 1) printer.newPage();
        job.PaintPage(painter, page);
        if (painted) painted(page);
    }
    return painter.end() && !job.Failure();
}

void InstallPrintFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

}  // namespace vemoly::paint
