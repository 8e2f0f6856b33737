#include "gui/stock/InputCards.h"

#include "gui/stock/CPageNovy.h"
#include "gui/stock/CPageOpravy.h"
#include "gui/stock/CPageProhlizeni.h"
#include "gui/stock/CPageVraceni.h"
#include "gui/stock/CPageVydej.h"

namespace vemoly::gui {

std::vector<CInputCard*> CreateInputCards(AppServices& services, QWidget* parent) {
    return {
        new CPageNovy(services, parent),     new CPageVydej(services, parent),
        new CPageVraceni(services, parent),  new CPageOpravy(services, parent),
        new CPageProhlizeni(services, parent),
    };
}

}  // namespace vemoly::gui
