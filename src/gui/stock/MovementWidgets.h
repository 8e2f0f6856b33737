#pragma once
// Rows of the report-style lists of the stock cards that keep the index of their core row,
// so that the selection leads back to it whatever the list did to the rows.

#include <QTreeWidget>
#include <optional>
#include <string>
#include <vector>

namespace vemoly::gui {

// Appends a row for the core row `index`.
void AppendRow(QTreeWidget* list, const std::vector<std::string>& columns, size_t index);
// The core row of the selected list row.
std::optional<size_t> SelectedRow(const QTreeWidget* list);

}  // namespace vemoly::gui
