#pragma once
// Pieces that the receipt and issue cards share: their report-style lists and the slip
// after a save.

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/stock/CardSave.h"
#include "core/stock/MovementLists.h"
#include "core/ui/Messages.h"
#include "gui/app/AppServices.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {

// A single-selection list whose rows keep the order of the card's core rows: a header click
// only reports the column, the card sorts its rows and fills the list again with each row
// keyed by its core index.
CListTable* MakeCardList(QWidget* parent, const std::vector<CListTable::Column>& columns);
// The core row of the selected list row.
std::optional<size_t> SelectedCoreRow(const CListTable* list);

// A button that Enter presses while it has the focus.
QPushButton* CardButton(const char* text, QWidget* parent);
// Enter that reaches the card from a widget without its own use for it (a list, the check
// box) presses the card's default button; answers whether it did.
bool PressDefaultOnEnter(QKeyEvent* event, QPushButton* defaultButton);

// Tab moves through `widgets` in the order given.
void ChainTabOrder(std::initializer_list<QWidget*> widgets);

// Gives each field widget the object name at its field number, for tests and styling.
void NameFields(const std::map<int, QWidget*>& fields, std::initializer_list<const char*> names);

// After a save that went through: says in the status bar what was saved, then prints the
// slip of the saved number as the setting says.
void AfterCardSave(AppServices& services, const SaveOutcome& outcome, int32_t slipSetting, const char* question,
                   MovementList slip);

}  // namespace vemoly::gui
