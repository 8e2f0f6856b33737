#include "gui/printing/PrintCommands.h"

#include <map>
#include <memory>

#include "core/printing/StockCards.h"
#include "core/reports/Report.h"
#include "core/store/DateValue.h"
#include "gui/printing/CCardChooserDlg.h"
#include "gui/printing/CReminderDlg.h"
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
    std::unique_ptr<paint::PrintJob> job =
        paint::CardJob(kind, std::move(cards), services.CurrentSettings().userName);
    RunPrintJob(services, *job, mode);
}

// The header and row fonts chosen last in each view class's print dialog, kept for the run.
using ChosenFonts = std::map<int, PrintFonts>;

void PrintShownReport(AppServices& services, CSestavaView& view, ChosenFonts& chosen, PrintMode mode) {
    auto last = chosen.try_emplace(view.ViewClass(), StandardPrintFonts()).first;
    const FilledReport* whole = view.WholeReport();
    if (whole == nullptr) return;
    const FilledReport& report = *whole;
    CReportPrintDlg dialog(view.PrintColumns(), report.title, last->second, services.Window());
    if (dialog.exec() != QDialog::Accepted || !dialog.Result()) return;
    const ReportPrintSettings& settings = *dialog.Result();
    last->second = settings.fonts;
    ReportWalk walk(report);
    std::unique_ptr<paint::PrintJob> job =
        paint::ReportJob(walk, view.ColumnWidths(), settings, services.CurrentSettings().userName);
    RunPrintJob(services, *job, mode);
}

// The day the overdue report was computed for, so that its reminders name the same lines.
std::string OverdueDayText(const CSestavaView& view) {
    const auto* overdue = std::get_if<OverdueParameters>(&view.Parameters());
    return overdue ? DisplayDate(overdue->referenceDate) : std::string();
}

}  // namespace

void InstallPrintCommands(AppServices& services, const std::function<CSestavaView*()>& shownReport) {
    using enum CommandId;
    auto chosenFonts = std::make_shared<ChosenFonts>();
    for (auto [id, mode] :
         {std::pair{PrintReport, PrintMode::Print}, std::pair{PreviewReport, PrintMode::Preview}}) {
        services.SetHandler(
            id,
            [&services, shownReport, chosenFonts, mode] {
                PrintShownReport(services, *shownReport(), *chosenFonts, mode);
            },
            [shownReport] { return shownReport() != nullptr; });
    }
    auto slip = [&services](MovementList list, PrintMode mode) -> std::function<void()> {
        return [&services, list, mode] { PrintChosenSlip(services, list, mode); };
    };
    auto cards = [&services](CardKind kind, PrintMode mode) -> std::function<void()> {
        return [&services, kind, mode] { PrintCards(services, kind, mode); };
    };
    const std::pair<CommandId, std::function<void()>> commands[] = {
        {PrintReceipt, slip(MovementList::ReceiptSlip, PrintMode::Print)},
        {PreviewReceipt, slip(MovementList::ReceiptSlip, PrintMode::Preview)},
        {PrintIssue, slip(MovementList::IssueSlip, PrintMode::Print)},
        {PreviewIssue, slip(MovementList::IssueSlip, PrintMode::Preview)},
        {PrintCardsFilled, cards(CardKind::Filled, PrintMode::Print)},
        {PrintCardsHeaders, cards(CardKind::Headers, PrintMode::Print)},
        {PrintCardsEmpty, cards(CardKind::Empty, PrintMode::Print)},
        {PreviewCardsFilled, cards(CardKind::Filled, PrintMode::Preview)},
        {PreviewCardsHeaders, cards(CardKind::Headers, PrintMode::Preview)},
        {PreviewCardsEmpty, cards(CardKind::Empty, PrintMode::Preview)},
    };
    services.SetHandler(
        PrintReminders, [&services, shownReport] { OpenReminders(services, OverdueDayText(*shownReport()), ""); },
        [shownReport] { return shownReport() != nullptr && ParameterFormOf(shownReport()->Report().kind) == ParameterForm::Overdue; });
    auto storeOpen = [&services] { return services.Doc().Active().IsSet(); };
    for (const auto& [id, run] : commands) services.SetHandler(id, run, storeOpen);
}

}  // namespace vemoly::gui
