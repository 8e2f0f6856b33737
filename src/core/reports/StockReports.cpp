// The reports over the lots alone: current stock (3, 8), receipts (5, 10, 15), goods below
// a limit (19) and the search result (18).

#include "core/reports/ReportSource.h"
#include "core/reports/ReportTexts.h"

namespace vemoly::report_fill {
namespace {

namespace t = report_texts;

// Sums over the lots of one list row.
struct LotSums {
    int lots = 0;
    std::string code, name;  // of the first lot
    int32_t date = -1;
    double bought = 0, price = 0, remaining = 0, value = 0;

    void Add(const LotRow& lot) {
        if (lots++ == 0) {
            code = lot.code;
            name = lot.name;
        }
        date = lot.date;
        bought += lot.bought;
        price += lot.price;
        remaining += lot.remaining;
        value += lot.RemainingValue();
    }
};

// The row of one lot as kinds 3 and 5 show it (kind 5 adds the date).
std::vector<ValueId> LotRowCells(CellValues& cells, const LotRow& lot) {
    return {cells.Text(lot.code),          cells.Text(lot.name),       cells.Date(lot.date),
            cells.Text(lot.document),      cells.Amount(lot.UnitPrice()), cells.Amount(lot.bought),
            cells.Amount(lot.price),       cells.Amount(lot.remaining),   cells.Amount(lot.RemainingValue())};
}

std::vector<ValueId> GoodsSumCells(CellValues& cells, const LotSums& sums) {
    return {cells.Text(sums.code),    cells.Text(sums.name),         cells.Amount(sums.bought),
            cells.Amount(sums.price), cells.Amount(sums.remaining), cells.Amount(sums.value)};
}

}  // namespace

void FillStock(FillContext& context, int32_t kind) {
    context.report.title = t::kCurrentStock;
    LotSums total;
    int rows = 0;
    if (kind == 3) {
        ForEachLot(context, LotQuery(context.store).And("ZUSTATEK > 0", {}).OrderBy(kLotsInEntryOrder), [&](const LotRow& lot) {
            context.AddRow(lot.goodsId, LotRowCells(context.cells, lot));
            total.Add(lot);
            ++rows;
        });
    } else {
        auto goods = MakeConsecutive<int32_t, LotSums>([&](int32_t goodsId, const LotSums& sums) {
            if (sums.remaining <= 0) return;
            context.AddRow(goodsId, GoodsSumCells(context.cells, sums));
            total.remaining += sums.remaining;
            total.value += sums.value;
            ++rows;
        });
        ForEachLot(context, LotQuery(context.store).OrderBy("ID_VECI_VECI, ID_VECI_NAKUP"),
                   [&](const LotRow& lot) { goods.At(lot.goodsId).Add(lot); });
        goods.Finish();
    }
    context.SetFooter(Format(t::kStockFooter, rows, total.remaining, total.value));
}

void FillReceipts(FillContext& context, int32_t kind, const PeriodParameters& period) {
    CellValues& cells = context.cells;
    context.report.title = PeriodTitle(t::kReceipts, period, false);
    SqlQuery query = LotQuery(context.store);
    AndLotPeriod(query, period);
    LotSums total;
    int rows = 0;
    auto count = [&](const LotRow& lot) {
        total.bought += lot.bought;
        total.price += lot.price;
    };
    if (kind == 5) {
        ForEachLot(context, query.OrderBy(kLotsInEntryOrder), [&](const LotRow& lot) {
            std::vector<ValueId> row = LotRowCells(cells, lot);
            row.push_back(cells.Date(lot.date));
            context.AddRow(lot.goodsId, row);
            count(lot);
            ++rows;
        });
    } else if (kind == 15) {
        auto goods = MakeConsecutive<int32_t, LotSums>([&](int32_t goodsId, const LotSums& sums) {
            context.AddRow(goodsId, GoodsSumCells(context.cells, sums));
            ++rows;
        });
        ForEachLot(context, query.OrderBy("+ID_VECI_VECI, +ID_VECI_NAKUP, +DATUM"), [&](const LotRow& lot) {
            goods.At(lot.goodsId).Add(lot);
            count(lot);
        });
        goods.Finish();
    } else {
        // One row per goods item and receipt day; the pieces left are the goods item's now.
        using Key = std::pair<int32_t, int32_t>;
        auto days = MakeConsecutive<Key, LotSums>([&](const Key& key, const LotSums& sums) {
            const GoodsTotals& now = context.lookups.Goods(key.first);
            context.AddRow(key.first, {cells.Text(sums.code), cells.Text(sums.name), cells.Amount(sums.bought),
                                       cells.Amount(sums.price), cells.Amount(now.remaining), cells.Amount(now.value),
                                       cells.Date(sums.date)});
            ++rows;
        });
        ForEachLot(context, query.OrderBy("ID_VECI_VECI, DATUM, ID_VECI_NAKUP"), [&](const LotRow& lot) {
            days.At({lot.goodsId, lot.date}).Add(lot);
            count(lot);
        });
        days.Finish();
    }
    context.SetFooter(Format(t::kReceiptFooter, rows, total.bought, total.price));
}

void FillLowStock(FillContext& context, const LimitParameters& limit) {
    CellValues& cells = context.cells;
    context.report.title = Format(t::kLowStock, limit.limit);
    int rows = 0;
    auto goods = MakeConsecutive<int32_t, LotSums>([&](int32_t goodsId, const LotSums& sums) {
        if (sums.remaining >= limit.limit) return;
        context.AddRow(goodsId, {cells.Text(sums.code), cells.Text(sums.name), cells.Amount(sums.remaining)});
        ++rows;
    });
    ForEachLot(context, LotQuery(context.store).OrderBy("ID_VECI_VECI"),
               [&](const LotRow& lot) { goods.At(lot.goodsId).Add(lot); });
    goods.Finish();
    context.SetFooter(Format(t::kCountFooter, rows));
}

void FillSearchResult(FillContext& context, const SearchQuery& search) {
    CellValues& cells = context.cells;
    context.report.title = t::kSearchResult;
    SqlQuery query = LotQuery(context.store);
    query.sql += search.conditions;
    query.params.insert(query.params.end(), search.params.begin(), search.params.end());
    LotSums total;
    int rows = 0;
    ForEachLot(context, query.OrderBy(kLotsInEntryOrder), [&](const LotRow& lot) {
        context.AddRow(lot.goodsId,
                       {cells.Text(lot.code), cells.Text(lot.name), cells.Text(lot.note), cells.Date(lot.date),
                        cells.Text(lot.document), cells.Amount(lot.UnitPrice()), cells.Amount(lot.bought),
                        cells.Amount(lot.price), cells.Amount(lot.remaining), cells.Amount(lot.RemainingValue())});
        total.Add(lot);
        ++rows;
    });
    context.SetFooter(Format(t::kSearchFooter, rows, total.bought, total.price, total.remaining, total.value));
}

}  // namespace vemoly::report_fill
