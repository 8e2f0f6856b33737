#include "gui/printing/PrintCommands.h"

#include "core/printing/StockCards.h"
#include "gui/printing/CCardChooserDlg.h"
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

}  // namespace

void InstallPrintCommands(AppServices& services) {
    using enum CommandId;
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
