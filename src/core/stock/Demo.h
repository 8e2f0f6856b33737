#pragma once
// Sample data for trying the program out: a new store filled with believable Czech
// goods, clients, receipts, issues and partial returns, entered day by day through the
// same card classes that the forms use. The same seed gives the same data, dated so that
// the last day is today; a few return-by dates are left overdue.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/store/CVemolDoc.h"
#include "core/ui/Messages.h"

namespace vemoly {

struct DemoSize {
    int goods = 40;
    int clients = 12;
    int days = 120;
    uint32_t seed = 1;
};

struct DemoCounts {
    int receipts = 0, issues = 0, returns = 0;
};

// Creates the store `storeName` (refused with message 14 when it exists) and makes it the
// active one. `progress` hears of every day entered.
std::optional<Refusal> FillDemoStore(CVemolDoc& doc, const std::string& storeName, const DemoSize& size,
                                     DemoCounts& counts,
                                     const std::function<void(int day, int days)>& progress);

}  // namespace vemoly
