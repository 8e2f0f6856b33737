#include "gui/printing/PrintCommands.h"

#include <map>
#include <memory>

#include "core/printing/StockCards.h"
#include "gui/printing/CCardChooserDlg.h"
#include "gui/printing/CReportPrintDlg.h"
#include "gui/printing/PrintRun.h"
#include "gui/stock/MovementListForms.h"
#include "paint/printing/Printouts.h"

namespace vemoly::gui {
namespace {

void PrintChosenSlip(AppServices& services, MovementList slip, PrintMode mode) {
    std::optional<MovementRow> chosen = ChooseMovement(services, services.Window(), slip);
    if (chosen) PrintSlip(services, slip, chosen->number, mode);
}

void PrintCards(AppServices& services, CardKind kind, PrintMode mode) {
    std::vector<StockCard> cards;
    if (kind != CardKind::Empty) {
        CCardChooserDlg chooser(services, services.Window());
        if (chooser.exec() != QDialog::Accepted) return;
        CVemolDoc& doc = services.Doc();
        if (auto refusal = ReadStockCards(doc.Db(), doc.ActiveStoreId(), chooser.Chosen(), kind, cards)) {
            ShowRefusal(services.Ui(), *refusal);
            return;
        }
    }
    std::unique_ptr<paint::PrintJob> job = paint::CardJob(kind, std::move(cards), services.CurrentSettings().userName);
    RunPrintJob(services, *job, mode);
}

// The header and row fonts chosen last in each view class's print dialog, kept for the run.
using ChosenFonts = std::map<int, PrintFonts>;

void PrintShownReport(AppServices& services, const CSestavaView& view, ChosenFonts& chosen, PrintMode mode) {
    auto last = chosen.try_emplace(view.ViewClass(), StandardPrintFonts()).first;
    const FilledReport& report = view.Report();
    CReportPrintDlg dialog(view.PrintColumns(), report.title, last->second, services.Window());
    if (dialog.exec() != QDialog::Accepted || !dialog.Result()) return;
    const ReportPrintSettings& settings = *dialog.Result();
    last->second = settings.fonts;
    std::unique_ptr<paint::PrintJob> job =
        paint::ReportJob(report, view.ColumnWidths(), settings, services.CurrentSettings().userName);
    RunPrintJob(services, *job, mode);
}

}  // namespace

void InstallPrintCommands(AppServices& services, std::function<const CSestavaView*()> shownReport) {
    using enum CommandId;
    auto chosenFonts = std::make_shared<ChosenFonts>();
    for (auto [id, mode] : {std::pair{PrintReport, PrintMode::Print}, std::pair{PreviewReport, PrintMode::Preview}}) {
        services.SetHandler(
            id, [&services, shownReport, chosenFonts, mode] {
                PrintShownReport(services, *shownReport(), *chosenFonts, mode);
            },
            [shownReport] { return shownReport() != nullptr; });
    }
    auto storeOpen = [&services] { return services.Doc().Active().IsSet(); };
    struct SlipCommand {
        CommandId id;
        MovementList slip;
        PrintMode mode;
    };
    for (SlipCommand command : {SlipCommand{PrintReceipt, MovementList::ReceiptSlip, PrintMode::Print},
                                SlipCommand{PreviewReceipt, MovementList::ReceiptSlip, PrintMode::Preview},
                                SlipCommand{PrintIssue, MovementList::IssueSlip, PrintMode::Print},
                                SlipCommand{PreviewIssue, MovementList::IssueSlip, PrintMode::Preview}}) {
        services.SetHandler(
            command.id, [&services, command] { PrintChosenSlip(services, command.slip, command.mode); }, storeOpen);
    }
    struct CardCommand {
        CommandId id;
        CardKind kind;
        PrintMode mode;
    };
    for (CardCommand command : {CardCommand{PrintCardsFilled, CardKind::Filled, PrintMode::Print},
                                CardCommand{PrintCardsHeaders, CardKind::Headers, PrintMode::Print},
                                CardCommand{PrintCardsEmpty, CardKind::Empty, PrintMode::Print},
                                CardCommand{PreviewCardsFilled, CardKind::Filled, PrintMode::Preview},
                                CardCommand{PreviewCardsHeaders, CardKind::Headers, PrintMode::Preview},
                                CardCommand{PreviewCardsEmpty, CardKind::Empty, PrintMode::Preview}}) {
        services.SetHandler(
            command.id, [&services, command] { PrintCards(services, command.kind, command.mode); }, storeOpen);
    }
}

}  // namespace vemoly::gui
