#pragma once
// Opening the rows of one purchase lot and of one issue line, shared by the return card,
// the corrections card and the cancelling of issues and receipts.

#include <optional>
#include <string>

#include "core/stock/StockByDate.h"
#include "core/store/RecordSets.h"

namespace vemoly {

// Opens the lot; false when it does not exist.
bool OpenLot(CSetVeci& lots, const LotKey& lot);

// The goods identifier of a code in the store; nullopt when no lot carries the code.
std::optional<int32_t> GoodsIdOfCode(Database& db, int32_t store, const std::string& code);

// The lot that an issue line was taken from.
LotKey LotOfIssueLine(const CSetVydej& line);

}  // namespace vemoly
