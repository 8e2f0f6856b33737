#include "gui/stock/MovementWidgets.h"

namespace vemoly::gui {

void AppendRow(QTreeWidget* list, const std::vector<std::string>& columns, size_t index) {
    auto* item = new QTreeWidgetItem(list);
    for (size_t i = 0; i < columns.size(); ++i)
        item->setText(static_cast<int>(i), QString::fromStdString(columns[i]));
    item->setData(0, Qt::UserRole, static_cast<qulonglong>(index));
}

std::optional<size_t> SelectedRow(const QTreeWidget* list) {
    QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return static_cast<size_t>(selected.first()->data(0, Qt::UserRole).toULongLong());
}

}  // namespace vemoly::gui
