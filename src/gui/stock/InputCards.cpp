#include "gui/stock/InputCards.h"

#include "gui/stock/CPageOpravy.h"
#include "gui/stock/CPageVraceni.h"

namespace vemoly::gui {

std::vector<CInputCard*> CreateInputCards(AppServices& services, QWidget* parent) {
    // Cards not built yet are empty pages with their titles.
    return {
        new CInputCard(services, QStringLiteral("  Příjem zboží  "), parent),
        new CInputCard(services, QStringLiteral("  Výdej zboží  "), parent),
        new CPageVraceni(services, parent),
        new CPageOpravy(services, parent),
        new CInputCard(services, QStringLiteral("  Prohlížení vemolu  "), parent),
    };
}

}  // namespace vemoly::gui
