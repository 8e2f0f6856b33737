#include "gui/stock/ReceiptIssueWidgets.h"

#include <QHeaderView>

#include "core/stock/CardSave.h"

namespace vemoly::gui {

QTreeWidget* MakeCardList(QWidget* parent, std::initializer_list<ListColumn> columns) {
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setColumnCount(static_cast<int>(columns.size()));
    QStringList titles;
    int index = 0;
    for (const ListColumn& column : columns) {
        titles << QString::fromUtf8(column.title);
        list->setColumnWidth(index, column.width);
        if (column.rightAligned)
            list->headerItem()->setTextAlignment(index, Qt::AlignRight | Qt::AlignVCenter);
        ++index;
    }
    list->setHeaderLabels(titles);
    list->header()->setSectionsClickable(true);
    list->header()->setStretchLastSection(true);
    return list;
}

void AddListRow(QTreeWidget* list, const std::vector<std::string>& texts) {
    AppendRow(list, texts, static_cast<size_t>(list->topLevelItemCount()));
    QTreeWidgetItem* item = list->topLevelItem(list->topLevelItemCount() - 1);
    for (int column = 0; column < static_cast<int>(texts.size()); ++column)
        item->setTextAlignment(column, Qt::Alignment(list->headerItem()->textAlignment(column)));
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

void ShadeReadOnlyFields(QWidget* card) {
    card->setStyleSheet(QStringLiteral("QLineEdit:read-only { background: palette(window); }"));
}

void NameFields(const std::map<int, QWidget*>& fields, std::initializer_list<const char*> names) {
    int field = 0;
    for (const char* name : names) {
        auto widget = fields.find(field++);
        if (widget != fields.end()) widget->second->setObjectName(QString::fromLatin1(name));
    }
}

void PrintSlipAfterSave(AppServices& services, int32_t slipSetting, const char* question, int printKind,
                        int32_t number) {
    if (ShouldPrintSlip(slipSetting, services.Ui(), question))
        services.PrintSlip(printKind, number + 1);  // as shown: one higher than stored
}

}  // namespace vemoly::gui
