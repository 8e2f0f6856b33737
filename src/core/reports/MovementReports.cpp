// The movement reports: receipts, issues and returns of the store in one list, one row per
// movement (4), per goods item and day (9) or per goods item (14).

#include <algorithm>
#include <climits>
#include <tuple>

#include "core/reports/ReportSource.h"
#include "core/reports/ReportTexts.h"

namespace vemoly::report_fill {
namespace {

namespace t = report_texts;

enum class Movement { Receipt, Issue, Return };

// The three count columns: the count in the column of its movement, the other two empty.
std::vector<ReportCell> CountCells(CellTexts& texts, Movement movement, double count) {
    std::vector<ReportCell> cells(3, EmptyAmount());
    cells[static_cast<size_t>(movement)] = texts.Amount(count);
    return cells;
}

void Append(std::vector<ReportCell>& cells, std::vector<ReportCell> more) {
    cells.insert(cells.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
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
    CellTexts& texts = context.texts;
    MovementTotals totals;
    auto addRow = [&](int32_t goodsId, const LotData& lot, Movement movement, double count, int32_t date,
                      std::string client) {
        std::vector<ReportCell> cells = {TextCell(lot.code), TextCell(lot.name), texts.Date(lot.date),
                                         TextCell(lot.document), texts.Amount(lot.unitPrice)};
        Append(cells, CountCells(texts, movement, count));
        cells.push_back(texts.Date(date));
        cells.push_back(TextCell(std::move(client)));
        context.AddRow(goodsId, std::move(cells));
        totals.Add(movement, count);
    };

    SqlQuery receipts = LotQuery(context.store);
    ForEachLot(context, AndLotPeriod(receipts, period).OrderBy(kLotsInEntryOrder), [&](const LotRow& lot) {
        context.lookups.RememberLot(lot);
        addRow(lot.goodsId, context.lookups.Lot(lot.goodsId, lot.receipt), Movement::Receipt, lot.bought, lot.date,
               {});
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
        if (WithinPeriod(line.date, period)) {
            addRow(line.goodsId, context.lookups.Lot(line.goodsId, line.receipt), Movement::Issue, line.issued,
                   line.date, context.lookups.Client(line.client).text);
        }
        if (WithinPeriod(line.lastReturn, period) && line.Returned() > 0) {
            addRow(line.goodsId, context.lookups.Lot(line.goodsId, line.receipt), Movement::Return, line.Returned(),
                   line.lastReturn, context.lookups.Client(line.client).text);
        }
    });
    context.SetFooter(totals.Footer());
}

// Kinds 9 and 14: movements of one kind merged per goods item and client, and for kind 9
// also per day.
void FillGroupedMovement(FillContext& context, bool byDay, const PeriodParameters& period) {
    CellTexts& texts = context.texts;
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
            std::vector<ReportCell> cells = {TextCell(group.code), TextCell(group.name)};
            Append(cells, CountCells(texts, movement, group.count));
            if (byDay) cells.push_back(texts.Date(day));
            cells.push_back(TextCell(clientId == -1 ? std::string() : context.lookups.Client(clientId).text));
            context.AddRow(goodsId, std::move(cells));
            totals.Add(movement, group.count);
        });
    };
    auto addTo = [&](auto& groups, const Key& key, const std::string& code, const std::string& name, double count) {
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
