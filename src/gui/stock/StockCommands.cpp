#include "gui/stock/StockCommands.h"

#include "core/stock/Cancelling.h"
#include "gui/stock/Choosers.h"
#include "gui/stock/TransferForms.h"

namespace vemoly::gui {
namespace {

// Shows what a whole cancellation answered; true when the form is to close.
bool Finish(AppServices& services, const CancelOutcome& outcome) {
    if (outcome.refusal) ShowRefusal(services.Ui(), *outcome.refusal);
    return outcome.closeForm;
}

// A line confirmed in the details form: cancelled, and the cancelling form closes.
bool FinishLine(AppServices& services, const std::optional<Refusal>& refusal) {
    if (refusal) ShowRefusal(services.Ui(), *refusal);
    return true;
}

void RunCancelIssue(AppServices& services) {
    CancelHandlers handlers{[&services](std::optional<int32_t> issue) {
                                return Finish(services, CancelIssue(services.Doc(), services.Ui(), issue));
                            },
                            [&services](int32_t issue, int32_t goodsId, int32_t receipt) {
                                return FinishLine(services,
                                                  CancelIssueLine(services.Doc(), issue, goodsId, receipt));
                            }};
    RunCancelIssueForm(services, services.Window(), handlers);
}

void RunCancelReceipt(AppServices& services) {
    CancelHandlers handlers{
        [&services](std::optional<int32_t> receipt) {
            return Finish(services, CancelReceipt(services.Doc(), services.Ui(), receipt));
        },
        [&services](int32_t receipt, int32_t goodsId, int32_t) {
            return FinishLine(services, CancelReceiptLot(services.Doc(), receipt, goodsId));
        }};
    RunCancelReceiptForm(services, services.Window(), handlers);
}

}  // namespace

void InstallStockCommands(AppServices& services) {
    auto storeOpen = [&services] { return services.Doc().Active().IsSet(); };
    services.SetHandler(
        CommandId::CancelIssue, [&services] { RunCancelIssue(services); }, storeOpen);
    services.SetHandler(
        CommandId::CancelReceipt, [&services] { RunCancelReceipt(services); }, storeOpen);
    services.SetHandler(
        CommandId::TransferGoods, [&services] { RunTransferForms(services); }, storeOpen);
}

}  // namespace vemoly::gui
