#include "gui/stock/MovementCells.h"

#include "core/store/DateValue.h"

namespace vemoly::gui {

std::vector<ListCell> Cells(const std::vector<std::string>& texts, const std::vector<CellKind>& kinds) {
    std::vector<ListCell> cells;
    for (size_t i = 0; i < texts.size(); ++i) {
        ListCell cell = TextCell(texts[i]);
        if (kinds[i] == CellKind::Amount) cell.order = ParseNumber(texts[i]);
        if (kinds[i] == CellKind::Date) {
            if (std::optional<CalendarDate> date = ParseDate(texts[i])) cell.order = DateValue(*date);
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace vemoly::gui
