#include "core/stock/CardSave.h"

namespace vemoly {

bool ShouldPrintSlip(int32_t slipSetting, Interaction& interaction, const std::string& question) {
    switch (static_cast<SlipPrinting>(slipSetting)) {
        case SlipPrinting::Automatic:
            return true;
        case SlipPrinting::Ask:
            return Ask(interaction, question);
        case SlipPrinting::Never:
            break;
    }
    return false;
}

}  // namespace vemoly
