#include "paint/printing/PdfOutput.h"

#include <QFile>
#include <QPageSize>

#include "core/printing/PrintTexts.h"

namespace vemoly::paint {
namespace {

constexpr int kPdfResolution = 600;
constexpr double kMarginMm = 10;

}  // namespace

std::optional<Paper> PaperByName(const std::string& name) {
    if (name == "A4") return Paper::A4;
    if (name == "A5") return Paper::A5;
    if (name == "Letter") return Paper::Letter;
    return std::nullopt;
}

std::optional<Refusal> WritePdf(PrintJob& job, const std::string& path, Paper paper, int& pages,
                                const PagePainted& painted) {
    pages = 0;
    static const QPageSize::PageSizeId kSizes[] = {QPageSize::A4, QPageSize::A5, QPageSize::Letter};
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(kPdfResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(kSizes[static_cast<int>(paper)]));
    printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    printer.setOutputFileName(QString::fromStdString(path));
    if (auto refusal = job.Begin(printer)) return refusal;
    if (!PaintAllPages(printer, job, painted)) {
        QFile::remove(QString::fromStdString(path));
        return job.Failure().value_or(RefuseWithText(print_texts::kPdfNotWritten));
    }
    pages = job.PageCount();
    return std::nullopt;
}

}  // namespace vemoly::paint
