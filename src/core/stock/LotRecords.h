#pragma once
// Opening the rows of one purchase lot and of one issue line, shared by the return card,
// the corrections card and the cancelling of issues and receipts.

#include "core/stock/StockByDate.h"
#include "core/store/RecordSets.h"

namespace vemoly {

// Opens the lot; false when it does not exist.
bool OpenLot(CSetVeci& lots, const LotKey& lot);

// The lot that an issue line was taken from.
LotKey LotOfIssueLine(const CSetVydej& line);

}  // namespace vemoly
