#pragma once
// Pieces that the return and corrections cards and their dialogs share: row lists that
// keep the index of their core row, and showing a refusal with the focus where it belongs.

#include <QString>
#include <QTreeWidget>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/Interaction.h"
#include "core/ui/Messages.h"

namespace vemoly::gui {

QString Text(const char* utf8);

// A list with full-row selection, one selected row at a time.
QTreeWidget* MakeRowList(const char* const* headers, int count, QWidget* parent);
// Appends a row for the core row `index`.
void AppendRow(QTreeWidget* list, const std::vector<std::string>& columns, size_t index);
// Widens every column but the last, which takes the rest, to its header and contents.
void FitColumns(QTreeWidget* list);
std::optional<size_t> SelectedRow(const QTreeWidget* list);
void SelectFirstRow(QTreeWidget* list);

// Shows the refusal and puts the focus into the field it names.
void ShowRefusalAt(Interaction& ui, const Refusal& refusal, const std::map<int, QWidget*>& fields);

}  // namespace vemoly::gui
