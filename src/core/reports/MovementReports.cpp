// The movement reports: receipts, issues and returns of the store in one list, one row per
// movement (4), per goods item and day (9) or per goods item (14).

#include <algorithm>
#include <array>
#include <climits>
#include <tuple>

#include "core/reports/ReportSource.h"
#include "core/reports/ReportTexts.h"

namespace vemoly::report_fill {
namespace {

namespace t = report_texts;

enum class Movement { Receipt, Issue, Return };

// The three count columns: the count in the column of its movement, the other two empty.
std::array<ValueId, 3> CountCells(CellValues& cells, Movement movement, double count) {
    const ValueId empty = cells.EmptyAmount();
    std::array<ValueId, 3> counts = {empty, empty, empty};
    counts[static_cast<size_t>(movement)] = cells.Amount(count);
    return counts;
}

struct MovementTotals {
    int rows[3] = {0, 0, 0};
    double sums[3] = {0, 0, 0};

    void Add(Movement movement, double count) {
        ++rows[static_cast<int>(movement)];
        sums[static_cast<int>(movement)] += count;
    }
    std::string Footer() const {
        return Format(t::kMovementFooter, rows[0], sums[0], rows[1], sums[1], rows[2], sums[2]);
    }
};

bool WithinPeriod(int32_t date, const PeriodParameters& period) {
    return (period.from == -1 || date >= period.from) && (period.to == -1 || date <= period.to);
}

void FillDetailedMovement(FillContext& context, const PeriodParameters& period) {
    CellValues& cells = context.cells;
    MovementTotals totals;
    auto addRow = [&](int32_t goodsId, const LotData& lot, Movement movement, double count, int32_t date,
                      ValueId client) {
        const LotCells& of = cells.Lot(lot);
        const std::array<ValueId, 3> counts = CountCells(cells, movement, count);
        context.AddRow(goodsId, {of.code, of.name, of.date, of.document, of.unitPrice, counts[0], counts[1],
                                 counts[2], cells.Date(date), client});
        totals.Add(movement, count);
    };

    SqlQuery receipts = LotQuery(context.store);
    ForEachLot(context, AndLotPeriod(receipts, period).OrderBy(kLotsInEntryOrder), [&](const LotRow& lot) {
        context.lookups.RememberLot(lot);
        addRow(lot.goodsId, context.lookups.Lot(lot.goodsId, lot.receipt), Movement::Receipt, lot.bought, lot.date,
               cells.Text({}));
    });

    // The lines issued in the period and those whose latest return falls into it, each
    // half read through its own index.
    SqlQuery issues = IssueQuery(context.store);
    if (period.from != -1 || period.to != -1) {
        const int32_t from = period.from, to = period.to == -1 ? INT32_MAX : period.to;
        issues.And("((DATUM >= ? AND DATUM <= ?) OR (POSLEDNI_VRACENI >= ? AND POSLEDNI_VRACENI <= ?))",
                   {from, to, std::max(from, 0), to});
    }
    issues.AndIf(period.goodsId != -1, "ID_VYDEJ_VECI = ?", {period.goodsId}).OrderBy(kLinesInEntryOrder);
    ForEachIssue(context, issues, [&](const IssueRow& line) {
        const bool issued = WithinPeriod(line.date, period);
        const bool returned = WithinPeriod(line.lastReturn, period) && line.Returned() > 0;
        if (!issued && !returned) return;
        const LotData& lot = context.lookups.Lot(line.goodsId, line.receipt);
        const ValueId client = cells.Client(context.lookups.Client(line.client));
        if (issued) addRow(line.goodsId, lot, Movement::Issue, line.issued, line.date, client);
        if (returned) addRow(line.goodsId, lot, Movement::Return, line.Returned(), line.lastReturn, client);
    });
    context.SetFooter(totals.Footer());
}

// Kinds 9 and 14: movements of one kind merged per goods item and client, and for kind 9
// also per day.
void FillGroupedMovement(FillContext& context, bool byDay, const PeriodParameters& period) {
    CellValues& cells = context.cells;
    MovementTotals totals;
    using Key = std::tuple<int32_t, int32_t, int32_t>;  // goods, client (-1 for receipts), day (0 for kind 14)
    struct Group {
        bool named = false;
        std::string code, name;  // of the first row
        double count = 0;
    };
    auto addGroups = [&](Movement movement) {
        return MakeConsecutive<Key, Group>([&, movement](const Key& key, const Group& group) {
            auto [goodsId, clientId, day] = key;
            std::vector<ValueId> row = {cells.Text(group.code), cells.Text(group.name)};
            for (ValueId count : CountCells(cells, movement, group.count)) row.push_back(count);
            if (byDay) row.push_back(cells.Date(day));
            row.push_back(clientId == -1 ? cells.Text({}) : cells.Client(context.lookups.Client(clientId)));
            context.AddRow(goodsId, row);
            totals.Add(movement, group.count);
        });
    };
    auto addTo = [&](auto& groups, const Key& key, std::string_view code, std::string_view name, double count) {
        Group& group = groups.At(key);
        if (!group.named) {
            group.code = code;
            group.name = name;
            group.named = true;
        }
        group.count += count;
    };

    auto receiptGroups = addGroups(Movement::Receipt);
    SqlQuery receipts = LotQuery(context.store);
    AndLotPeriod(receipts, period).OrderBy(byDay ? "+ID_VECI_VECI, +DATUM" : "+ID_VECI_VECI, +ID_VECI_NAKUP, +DATUM");
    ForEachLot(context, receipts, [&](const LotRow& lot) {
        addTo(receiptGroups, {lot.goodsId, -1, byDay ? lot.date : 0}, lot.code, lot.name, lot.bought);
    });
    receiptGroups.Finish();

    auto issueGroups = addGroups(Movement::Issue);
    SqlQuery issues = IssueQuery(context.store);
    AndIssuePeriod(issues, period).OrderBy("ID_VYDEJ_VECI, ID_VYDEJ_LIDE, DATUM");
    ForEachIssue(context, issues, [&](const IssueRow& line) {
        const LotData& lot = context.lookups.Lot(line.goodsId, line.receipt);
        addTo(issueGroups, {line.goodsId, line.client, byDay ? line.date : 0}, lot.code, lot.name, line.issued);
    });
    issueGroups.Finish();

    auto returnGroups = addGroups(Movement::Return);
    SqlQuery returns = IssueQuery(context.store);
    returns.And("POSLEDNI_VRACENI >= 0", {})
        .And("POCET_ORIG - POCET > 0", {})
        .AndIf(period.from != -1, "POSLEDNI_VRACENI >= ?", {period.from})
        .AndIf(period.to != -1, "POSLEDNI_VRACENI <= ?", {period.to})
        .AndIf(period.goodsId != -1, "ID_VYDEJ_VECI = ?", {period.goodsId})
        .OrderBy("ID_VYDEJ_VECI, ID_VYDEJ_LIDE, POSLEDNI_VRACENI");
    ForEachIssue(context, returns, [&](const IssueRow& line) {
        const LotData& lot = context.lookups.Lot(line.goodsId, line.receipt);
        addTo(returnGroups, {line.goodsId, line.client, byDay ? line.lastReturn : 0}, lot.code, lot.name,
              line.Returned());
    });
    returnGroups.Finish();
    context.SetFooter(totals.Footer());
}

}  // namespace

void FillMovement(FillContext& context, int32_t kind, const PeriodParameters& period) {
    context.report.title = PeriodTitle(t::kMovement, period, true);
    if (kind == 4) {
        FillDetailedMovement(context, period);
    } else {
        FillGroupedMovement(context, kind == 9, period);
    }
}

}  // namespace vemoly::report_fill
