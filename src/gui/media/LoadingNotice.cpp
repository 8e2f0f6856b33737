#include "gui/media/LoadingNotice.h"

#include <memory>

#include "core/media/Sounds.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {

std::function<void(bool)> LoadingNoticeOver(QWidget* parent) {
    auto notice = std::make_shared<std::unique_ptr<WorkingNotice>>();
    return [parent, notice](bool shown) {
        if (shown) {
            *notice = std::make_unique<WorkingNotice>(parent, QString(), Qs(texts::kLoadingTune));
        } else {
            notice->reset();
        }
    };
}

}  // namespace vemoly::gui
