#include "gui/stock/MovementWidgets.h"

#include <QHeaderView>
#include <algorithm>

namespace vemoly::gui {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QTreeWidget* MakeRowList(const char* const* headers, int count, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    QStringList texts;
    for (int i = 0; i < count; ++i) texts << Text(headers[i]);
    list->setHeaderLabels(texts);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->header()->setStretchLastSection(true);
    return list;
}

void AppendRow(QTreeWidget* list, const std::vector<std::string>& columns, size_t index) {
    auto* item = new QTreeWidgetItem(list);
    for (size_t i = 0; i < columns.size(); ++i)
        item->setText(static_cast<int>(i), QString::fromStdString(columns[i]));
    item->setData(0, Qt::UserRole, static_cast<qulonglong>(index));
}

void FitColumns(QTreeWidget* list) {
    for (int column = 0; column + 1 < list->columnCount(); ++column) {
        list->resizeColumnToContents(column);
        list->setColumnWidth(column, std::max(list->columnWidth(column) + 16, 80));
    }
}

std::optional<size_t> SelectedRow(const QTreeWidget* list) {
    QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return static_cast<size_t>(selected.first()->data(0, Qt::UserRole).toULongLong());
}

void SelectFirstRow(QTreeWidget* list) {
    if (list->topLevelItemCount() == 0) return;
    list->setCurrentItem(list->topLevelItem(0));
    list->topLevelItem(0)->setSelected(true);
}

void ShowRefusalAt(Interaction& ui, const Refusal& refusal, const std::map<int, QWidget*>& fields) {
    ShowRefusal(ui, refusal);
    if (auto field = fields.find(refusal.field); field != fields.end()) field->second->setFocus();
}

}  // namespace vemoly::gui
