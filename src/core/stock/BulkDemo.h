#pragma once
// A sample store of any size for measuring the program: clients, receipts of lots and
// issues with partial returns and overdue return-by dates over five years up to today,
// written straight into the tables in one transaction with prepared statements. The
// rows are made in the order of time, each issue taking only pieces its lot still holds
// and returned pieces never issued again, so that every lot's remaining count and its
// stock on every day are right by construction.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/store/CVemolDoc.h"
#include "core/ui/Messages.h"

namespace vemoly {

struct BulkSize {
    int lots = 100000;
    int lines = 1000000;  // issue lines
    int clients = 500;
    uint32_t seed = 1;
};

struct BulkCounts {
    int goods = 0, lots = 0, receipts = 0, issues = 0, lines = 0, returns = 0;
};

// Creates the store `storeName` (refused with message 14 when it exists), makes it the
// active one and fills it. A lot runs out when its pieces are all issued, so a store with
// few lots for its lines may get fewer lines than asked; `counts` tells what was written.
// `progress` hears of the issue lines written.
std::optional<Refusal> FillBulkStore(CVemolDoc& doc, const std::string& storeName, const BulkSize& size,
                                     BulkCounts& counts,
                                     const std::function<void(int done, int total)>& progress);

}  // namespace vemoly
