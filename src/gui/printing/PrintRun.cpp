#include "gui/printing/PrintRun.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include "paint/printing/Printouts.h"

namespace vemoly::gui {

void RunPrintJob(AppServices& services, paint::PrintJob& job, PrintMode mode) {
    QPrinter& printer = services.Printer();
    if (std::optional<Refusal> refusal = job.Begin(printer)) {
        ShowRefusal(services.Ui(), *refusal);
        return;
    }
    if (mode == PrintMode::Preview) {
        QPrintPreviewDialog preview(&printer, services.Window());
        // The preview may change the paper: the pages are laid out anew for it each time.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&job](QPrinter* shown) {
            if (!job.Begin(*shown)) paint::PaintAllPages(*shown, job);
        });
        preview.exec();
        return;
    }
    QPrintDialog dialog(&printer, services.Window());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted) return;
    printer.setPrintRange(QPrinter::AllPages);
    if (std::optional<Refusal> refusal = job.Begin(printer)) {
        ShowRefusal(services.Ui(), *refusal);
        return;
    }
    paint::PaintAllPages(printer, job);
}

void PrintSlip(AppServices& services, MovementList slip, int32_t number, PrintMode mode) {
    TablePrintout printout;
    CVemolDoc& doc = services.Doc();
    std::optional<Refusal> refusal = slip == MovementList::ReceiptSlip
                                         ? ReadReceiptSlip(doc.Db(), doc.Active(), number, printout)
                                         : ReadIssueSlip(doc.Db(), doc.Active(), number, printout);
    if (refusal) {
        ShowRefusal(services.Ui(), *refusal);
        return;
    }
    std::unique_ptr<paint::PrintJob> job = paint::TableJob(std::move(printout));
    RunPrintJob(services, *job, mode);
}

void PrintShownList(AppServices& services, ListPrintoutKind kind, const QAbstractItemView& list,
                    PrintMode mode) {
    const QAbstractItemModel* model = list.model();
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        std::vector<std::string>& cells = rows.emplace_back();
        for (int column = 0; column < model->columnCount(); ++column)
            cells.push_back(model->index(row, column).data().toString().toStdString());
    }
    std::unique_ptr<paint::PrintJob> job = paint::TableJob(ListPrintout(kind, std::move(rows)));
    RunPrintJob(services, *job, mode);
}

}  // namespace vemoly::gui
