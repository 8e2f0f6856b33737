#include "gui/stock/InputCards.h"

#include "gui/stock/CPageNovy.h"
#include "gui/stock/CPageProhlizeni.h"
#include "gui/stock/CPageVydej.h"

namespace vemoly::gui {

std::vector<CInputCard*> CreateInputCards(AppServices& services, QWidget* parent) {
    // Cards not built yet are empty pages with their titles.
    return {
        new CPageNovy(services, parent),
        new CPageVydej(services, parent),
        new CInputCard(services, QStringLiteral("  Vrácení zboží  "), parent),
        new CInputCard(services, QStringLiteral("  Opravy v datech  "), parent),
        new CPageProhlizeni(services, parent),
    };
}

}  // namespace vemoly::gui
