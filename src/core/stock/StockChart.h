#pragma once
// The stock of one goods item over time, for the chart of the goods details and the command
// line: the pieces in the store at the end of every day (the sum of its lots by the stock
// model) and the days of its receipts, issues and returns.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/store/Database.h"
#include "core/ui/Messages.h"

namespace vemoly {

// Pieces received, issued or returned on one day, and the stock at the end of that day,
// where the chart puts the mark.
struct StockChartMark {
    int32_t day = -1;
    double pieces = 0;
    double stock = 0;
    bool operator==(const StockChartMark&) const = default;
};

struct StockChart {
    std::string code, name;
    int32_t from = -1, to = -1;  // the first and the last day shown
    std::vector<double> stock;   // one value per day from `from` to `to`
    std::vector<StockChartMark> receipts, issues, returns;
};

// The days shown, as typed (either may be empty). Without a first day the chart starts with
// the first receipt, without a last one it ends today (or with a later movement).
struct StockChartPeriod {
    std::string from, to;
};

// Message 79 for goods the store does not have, 101 for a day that does not read, a
// notice of its own when the first day lies after the last one.
std::optional<Refusal> ReadStockChart(Database& db, int32_t store, int32_t goodsId,
                                      const StockChartPeriod& period, StockChart& chart);

}  // namespace vemoly
