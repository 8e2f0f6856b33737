#pragma once
// What the receipt and issue cards answer after a save, and whether the slip is printed.

#include <cstdint>
#include <optional>
#include <string>

#include "core/app/Settings.h"
#include "core/ui/Interaction.h"
#include "core/ui/Messages.h"

namespace vemoly {

struct SaveOutcome {
    std::optional<Refusal> refusal;
    bool reset = false;       // the card goes back to its empty state (saved, or a database error)
    int32_t number = -1;      // the receipt or issue number saved, as stored
    std::string notice = {};  // the status bar's line after a save that went through
};

// The slip setting after a save: print, ask `question` first, or not at all.
bool ShouldPrintSlip(int32_t slipSetting, Interaction& interaction, const std::string& question);

}  // namespace vemoly
