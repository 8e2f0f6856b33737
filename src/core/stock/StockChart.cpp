#include "core/stock/StockChart.h"

#include <algorithm>

#include "core/stock/LookupTexts.h"
#include "core/stock/StockByDate.h"
#include "core/store/DateValue.h"

namespace vemoly {
namespace {

// A typed day, or `fallback` when nothing was typed; nullopt when the text does not read.
std::optional<int32_t> DayOrDefault(const std::string& text, int32_t fallback) {
    std::string typed = Trim(text);
    if (typed.empty()) return fallback;
    std::optional<CalendarDate> date = ParseDate(typed);
    if (!date) return std::nullopt;
    return DateValue(*date);
}

// The marks of one day: what its changes of each kind moved, at the day's closing stock.
void AddMarks(StockChart& chart, int32_t day, const double (&moved)[3], double stock) {
    std::vector<StockChartMark>* marks[] = {&chart.receipts, &chart.issues, &chart.returns};
    for (size_t kind = 0; kind < 3; ++kind) {
        if (moved[kind] != 0) marks[kind]->push_back({day, moved[kind], stock});
    }
}

}  // namespace

std::optional<Refusal> ReadStockChart(Database& db, int32_t store, int32_t goodsId,
                                      const StockChartPeriod& period, StockChart& chart) {
    chart = {};
    std::vector<StockChange> changes;
    try {
        changes = GoodsStockChanges(db, store, goodsId);
        db.Query(
            "SELECT KOD, NAZEV FROM VECI WHERE ID_VECI_VEMOL = ? AND ID_VECI_VECI = ? ORDER BY DATUM DESC "
            "LIMIT 1",
            {store, goodsId}, [&](const Statement& row) {
                chart.code = row.ColumnText(0);
                chart.name = row.ColumnText(1);
            });
    } catch (const DbError&) {
        return RefuseWithText(lookup_texts::kChartDbError);
    }
    if (changes.empty()) return Refuse(79);
    std::optional<int32_t> from = DayOrDefault(period.from, changes.front().day);
    std::optional<int32_t> to = DayOrDefault(period.to, std::max(TodayValue(), changes.back().day));
    if (!from || !to) return Refuse(101);
    if (*from > *to) return RefuseWithText(lookup_texts::kChartPeriodReversed);
    chart.from = *from;
    chart.to = *to;

    double stock = 0;
    auto next = changes.begin();
    for (; next != changes.end() && next->day < *from; ++next) stock += next->change;
    for (int32_t number = DayNumber(*from); number <= DayNumber(*to); ++number) {
        int32_t day = DateOfDayNumber(number);
        double moved[3] = {0, 0, 0};  // by StockChangeKind, each as pieces
        for (; next != changes.end() && next->day <= day; ++next) {
            stock += next->change;
            moved[static_cast<size_t>(next->kind)] +=
                next->kind == StockChangeKind::Issue ? -next->change : next->change;
        }
        chart.stock.push_back(stock);
        AddMarks(chart, day, moved, stock);
    }
    return std::nullopt;
}

}  // namespace vemoly
