#include "core/stock/StockByDate.h"

namespace vemoly {

// Placeholder until the stock model is computed: everything is covered.
StockAnswer StockOnDayCovers(Database&, const LotKey&, int32_t, double) { return StockAnswer::Covered; }

LaterIssuesAnswer LaterIssuesStayCovered(Database&, const LotKey&, int32_t, double) { return {}; }

}  // namespace vemoly
