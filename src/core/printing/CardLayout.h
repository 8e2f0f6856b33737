#pragma once
// Geometry and pagination of the stock cards: a card is a band with the user name, four
// rows of shaded labels with the lot's data, the table's title row and ruled lines for
// the issues; cards follow each other down the page. Printer pixels from the top left of
// the printable area.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/printing/PageMetrics.h"
#include "core/ui/Messages.h"

namespace vemoly {

struct CardLayout {
    int width = 0;
    int nameBand = 0;    // the user name
    int headerRow = 0;   // each of the four label rows
    int headerGap = 0;   // between the labels and the table
    int tableTitle = 0;  // the column titles
    int lineHeight = 0;  // one issue line
    int linesPerCard = 0;
    int cardHeight = 0;
    int cardGap = 0;
    int cardsPerPage = 0;
    int thinRuleX = 1, thinRuleY = 1, thickRuleX = 1, thickRuleY = 1;
    std::vector<int> labelBorders;  // label, value, label, value
    std::vector<int> tableBorders;  // the six table columns
    int cellInset = 0;

    int CardTop(int slotOnPage) const { return slotOnPage * (cardHeight + cardGap); }
    int HeaderRowTop(int row) const { return nameBand + row * headerRow; }
    int TableTitleTop() const { return HeaderRowTop(4) + headerGap; }
    int LineTop(int line) const { return TableTitleTop() + tableTitle + line * lineHeight; }
};

// Message 120 when not even a card with one table line fits the printable area. The label
// cells are at least `labelWidth` wide (the widest label in the header font) besides the
// text's margins.
std::optional<Refusal> LayoutCards(const PageMetrics& metrics, int labelWidth, CardLayout& layout);

// One card on paper: the lot it belongs to (nullopt for a blank card) and the first of
// the lot's issue lines it holds; a lot whose lines fill its card continues on the next.
struct CardSlot {
    std::optional<size_t> lot;
    size_t firstLine = 0;
};

// Cards for lots with these numbers of issue lines (every lot gets one card at least).
std::vector<CardSlot> CardSlots(const std::vector<size_t>& lineCounts, int linesPerCard);

int CardPages(size_t cards, int cardsPerPage);

}  // namespace vemoly
