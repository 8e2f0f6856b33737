#include "core/printing/CardLayout.h"

#include <algorithm>

namespace vemoly {
namespace {

constexpr int kLabelRows = 4;
// A card is about seven tenths as high as it is wide, so two fit an upright A4 page.
constexpr double kCardProportion = 0.7;

std::vector<int> Borders(const std::vector<double>& fractions, int width) {
    std::vector<int> borders = {0};
    for (double fraction : fractions) borders.push_back(Round(fraction * width));
    borders.push_back(width);
    return borders;
}

int Rule(double cm, int dpi) { return std::max(1, Round(cm * PixelsPerCm(dpi))); }

}  // namespace

std::optional<Refusal> LayoutCards(const PageMetrics& m, int labelWidth, CardLayout& layout) {
    layout = {};
    layout.width = m.width;
    layout.nameBand = Round(1.5 * m.page.lineHeight);
    layout.headerRow = Round(1.4 * m.header.lineHeight);
    layout.headerGap = Round(0.8 * m.header.lineHeight);
    layout.tableTitle = Round(1.5 * m.header.lineHeight);
    layout.lineHeight = Round(1.7 * m.body.lineHeight);
    layout.cardGap = Round(1.4 * m.page.lineHeight);
    layout.thinRuleX = Rule(0.02, m.dpiX);
    layout.thinRuleY = Rule(0.02, m.dpiY);
    layout.thickRuleX = Rule(0.0667, m.dpiX);
    layout.thickRuleY = Rule(0.0667, m.dpiY);
    layout.cellInset = m.body.charWidth;
    // Narrow paper widens the label cells at the cost of the values beside them.
    int label = std::max(Round(0.14 * m.width), labelWidth + 2 * layout.cellInset);
    int secondLabel = Round(0.58 * m.width);
    layout.labelBorders = {0, label, secondLabel, std::max(Round(0.74 * m.width), secondLabel + label),
                           m.width};
    layout.tableBorders = Borders({0.12, 0.24, 0.36, 0.48, 0.73}, m.width);
    layout.cardHeight = std::min(Round(kCardProportion * m.width), m.height);
    int fixed = layout.nameBand + kLabelRows * layout.headerRow + layout.headerGap + layout.tableTitle;
    if (layout.lineHeight <= 0 || layout.cardHeight - fixed < layout.lineHeight) return Refuse(120);
    layout.linesPerCard = (layout.cardHeight - fixed) / layout.lineHeight;
    layout.cardHeight = fixed + layout.linesPerCard * layout.lineHeight;
    layout.cardsPerPage = std::max(1, (m.height + layout.cardGap) / (layout.cardHeight + layout.cardGap));
    return std::nullopt;
}

std::vector<CardSlot> CardSlots(const std::vector<size_t>& lineCounts, int linesPerCard) {
    std::vector<CardSlot> slots;
    const size_t perCard = static_cast<size_t>(std::max(1, linesPerCard));
    for (size_t lot = 0; lot < lineCounts.size(); ++lot) {
        size_t first = 0;
        do {
            slots.push_back({lot, first});
            first += perCard;
        } while (first < lineCounts[lot]);
    }
    return slots;
}

int CardPages(size_t cards, int cardsPerPage) {
    const size_t perPage = static_cast<size_t>(std::max(1, cardsPerPage));
    return static_cast<int>((cards + perPage - 1) / perPage);
}

}  // namespace vemoly
