#pragma once
// Cancelling an issue or a receipt, whole or one line of it. Cancelling an issue gives the
// pieces still out back to their lots; a receipt can be cancelled only while nothing of it
// was ever issued. Numbers are as stored (shown one higher).

#include <cstdint>
#include <optional>

#include "core/store/CVemolDoc.h"
#include "core/ui/Interaction.h"
#include "core/ui/Messages.h"

namespace vemoly {

struct CancelOutcome {
    std::optional<Refusal> refusal;  // shown by the caller; none when done or declined
    bool closeForm = false;          // done, or failed so that the list is no longer to be trusted
};

// The whole selected issue or receipt (nullopt: none selected), after the form's question.
CancelOutcome CancelIssue(CVemolDoc& doc, Interaction& ui, std::optional<int32_t> issue);
CancelOutcome CancelReceipt(CVemolDoc& doc, Interaction& ui, std::optional<int32_t> receipt);

// One line, already confirmed in the details form.
std::optional<Refusal> CancelIssueLine(CVemolDoc& doc, int32_t issue, int32_t goodsId, int32_t receipt);
std::optional<Refusal> CancelReceiptLot(CVemolDoc& doc, int32_t receipt, int32_t goodsId);

}  // namespace vemoly
