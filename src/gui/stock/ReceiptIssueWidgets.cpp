#include "gui/stock/ReceiptIssueWidgets.h"

#include "core/stock/CardSave.h"
#include "gui/printing/PrintRun.h"

namespace vemoly::gui {

CListTable* MakeCardList(QWidget* parent, const std::vector<CListTable::Column>& columns) {
    auto* list = new CListTable(columns, false, parent);
    list->LeaveOrderToForm();
    return list;
}

std::optional<size_t> SelectedCoreRow(const CListTable* list) {
    std::optional<int> key = list->CurrentKey();
    if (!key) return std::nullopt;
    return static_cast<size_t>(*key);
}

QPushButton* CardButton(const char* text, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setAutoDefault(true);
    return button;
}

bool PressDefaultOnEnter(QKeyEvent* event, QPushButton* defaultButton) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    defaultButton->click();
    return true;
}

void ChainTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void NameFields(const std::map<int, QWidget*>& fields, std::initializer_list<const char*> names) {
    int field = 0;
    for (const char* name : names) {
        auto widget = fields.find(field++);
        if (widget != fields.end()) widget->second->setObjectName(QString::fromLatin1(name));
    }
}

void AfterCardSave(AppServices& services, const SaveOutcome& outcome, int32_t slipSetting, const char* question,
                   MovementList slip) {
    if (!outcome.reset || outcome.refusal) return;
    services.ShowStatus(outcome.notice);
    if (ShouldPrintSlip(slipSetting, services.Ui(), question)) PrintSlip(services, slip, outcome.number, PrintMode::Print);
}

}  // namespace vemoly::gui
