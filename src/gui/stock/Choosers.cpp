#include "gui/stock/Choosers.h"

#include "gui/codelists/ClientForms.h"
#include "gui/stock/GoodsForms.h"
#include "gui/stock/MovementListForms.h"

namespace vemoly::gui {

std::optional<ChosenGoods> ChooseGoods(AppServices& services, QWidget* parent, bool lockNonZero) {
    CGoodsChooserDlg form(services, lockNonZero, parent);
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return form.Chosen();
}

std::optional<ChosenClient> ChooseClient(AppServices& services, QWidget* parent, bool currentOnly,
                                         bool fixed) {
    CChooseClientDlg form(services, currentOnly, fixed, parent);
    if (form.exec() != QDialog::Accepted || !form.Chosen()) return std::nullopt;
    const ClientRow& client = *form.Chosen();
    return ChosenClient{client.id, client.code, client.firstName, client.surname, client.note};
}

std::optional<ChosenReceipt> ChooseReceiptToEdit(AppServices& services, QWidget* parent) {
    std::optional<MovementRow> row = ChooseMovement(services, parent, MovementList::ReceiptToEdit);
    if (!row) return std::nullopt;
    return ChosenReceipt{row->number, row->date, row->document};
}

void RunCancelIssueForm(AppServices& services, QWidget* parent, const CancelHandlers& handlers) {
    CMovementListDlg form(services, MovementList::CancelIssue, handlers, parent);
    form.exec();
}

void RunCancelReceiptForm(AppServices& services, QWidget* parent, const CancelHandlers& handlers) {
    CMovementListDlg form(services, MovementList::CancelReceipt, handlers, parent);
    form.exec();
}

}  // namespace vemoly::gui
