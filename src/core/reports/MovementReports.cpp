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

struct MovementTotals {
    int rows[3] = {0, 0, 0};
    double sums[3] = {0, 0, 0};

    // One row more.
    void Add(Movement movement, double count) { Add(movement, 1, count); }
    void Add(Movement movement, int count, double sum) {
        rows[static_cast<int>(movement)] += count;
        sums[static_cast<int>(movement)] += sum;
    }
    std::string Footer() const {
        return Format(t::kMovementFooter, rows[0], sums[0], rows[1], sums[1], rows[2], sums[2]);
    }
    int64_t AllRows() const { return int64_t{rows[0]} + rows[1] + rows[2]; }
};

// The three count columns: the count in the column of its movement, the other two empty.
std::array<ValueId, 3> CountCells(CellValues& cells, Movement movement, double count) {
    const ValueId empty = cells.EmptyAmount();
    std::array<ValueId, 3> counts = {empty, empty, empty};
    counts[static_cast<size_t>(movement)] = cells.Amount(count);
    return counts;
}

// The footer over the rows counted, or the "nothing found" one when there was none.
std::string FooterOf(const MovementTotals& totals) {
    return totals.AllRows() == 0 ? std::string(t::kNothingFound) : totals.Footer();
}

bool WithinPeriod(int32_t date, const PeriodParameters& period) {
    return (period.from == -1 || date >= period.from) && (period.to == -1 || date <= period.to);
}

// The rows of report 4: a receipt row per lot, an issue row per line issued in the period
// and a return row after it when the line's latest return falls into the period.
class DetailedMovementRows {
public:
    DetailedMovementRows(FillContext& context, const PeriodParameters& period) : m_context(context), m_period(period) {}

    // The lots received in the period, to be read in entry order.
    SqlQuery Receipts(PeriodDates dates) const {
        SqlQuery receipts = LotQuery(m_context.store);
        return AndLotPeriod(receipts, m_period, dates);
    }
    // The lines issued in the period and those whose latest return falls into it (each half
    // read through its own index when the dates pick them); to be read in entry order.
    SqlQuery Issues(PeriodDates dates) const {
        SqlQuery issues = IssueQuery(m_context.store);
        return AndIssues(issues, dates);
    }
    SqlQuery& AndIssues(SqlQuery& issues, PeriodDates dates) const {
        if (m_period.from != -1 || m_period.to != -1) {
            const int32_t from = m_period.from, to = m_period.to == -1 ? INT32_MAX : m_period.to;
            issues.And(dates == PeriodDates::Indexed
                           ? "((DATUM >= ? AND DATUM <= ?) OR (POSLEDNI_VRACENI >= ? AND POSLEDNI_VRACENI <= ?))"
                           : "((+DATUM >= ? AND +DATUM <= ?) OR (+POSLEDNI_VRACENI >= ? AND +POSLEDNI_VRACENI <= ?))",
                       {from, to, std::max(from, 0), to});
        }
        return issues.AndIf(m_period.goodsId != -1, "ID_VYDEJ_VECI = ?", {m_period.goodsId});
    }

    void AddReceipt(const LotRow& lot) {
        AddRow(lot.goodsId, m_context.lookups.Lot(lot.goodsId, lot.receipt), Movement::Receipt, lot.bought, lot.date,
               m_context.cells.Text({}));
    }
    void AddIssue(const IssueRow& line) {
        const bool issued = WithinPeriod(line.date, m_period);
        const bool returned = WithinPeriod(line.lastReturn, m_period) && line.Returned() > 0;
        if (!issued && !returned) return;
        const LotData& lot = m_context.lookups.Lot(line.goodsId, line.receipt);
        const ValueId client = m_context.cells.Client(m_context.lookups.Client(line.client));
        if (issued) AddRow(line.goodsId, lot, Movement::Issue, line.issued, line.date, client);
        if (returned) AddRow(line.goodsId, lot, Movement::Return, line.Returned(), line.lastReturn, client);
    }

    // The footer over every row added.
    std::string Footer() const { return FooterOf(m_totals); }
    const PeriodParameters& Period() const { return m_period; }

private:
    void AddRow(int32_t goodsId, const LotData& lot, Movement movement, double count, int32_t date, ValueId client) {
        CellValues& cells = m_context.cells;
        const LotCells of = m_context.lookups.Cells(lot);
        const std::array<ValueId, 3> counts = CountCells(cells, movement, count);
        m_context.AddRow(goodsId, {of.code, of.name, of.date, of.document, of.unitPrice, counts[0], counts[1],
                                   counts[2], cells.Date(date), client});
        m_totals.Add(movement, count);
    }

    FillContext& m_context;
    const PeriodParameters& m_period;
    MovementTotals m_totals;
};

void FillDetailedMovement(FillContext& context, const PeriodParameters& period) {
    DetailedMovementRows rows(context, period);
    ForEachLot(context, rows.Receipts(PeriodDates::Indexed).OrderBy(kLotsInEntryOrder),
               [&](const LotRow& lot) { rows.AddReceipt(lot); });
    ForEachIssue(context, rows.Issues(PeriodDates::Indexed).OrderBy(kLinesInEntryOrder),
                 [&](const IssueRow& line) { rows.AddIssue(line); });
    context.report.footer = rows.Footer();
}

// Report 4 a goods code at a time: a code's lots and the lines of those lots.
class DetailedMovementByCode : public ReportByCode {
public:
    DetailedMovementByCode(FillContext& context, const PeriodParameters& period)
        : ReportByCode(context, period.goodsId),
          m_rows(context, period),
          m_lots(context.db,
                 [&](const std::string& codeIs) {
                     return m_rows.Receipts(PeriodDates::Checked).And(codeIs.c_str(), {std::string()})
                         .OrderBy(kLotsInEntryOrder);
                 }),
          m_lines(context.db, [&](const std::string& codeIs) {
              return m_rows.Issues(PeriodDates::Checked)
                  .And(LinesOfCode(codeIs).c_str(), {m_context.store, std::string()})
                  .OrderBy(kLinesInEntryOrder);
          }) {
        context.report.title = PeriodTitle(t::kMovement, period, true);
    }

    int64_t CountLinesInPeriod() const override { return CountRows(m_rows.Issues(PeriodDates::Checked)); }
    std::string Footer() const override { return m_rows.Footer(); }

private:
    void ReadRowsOf(const std::string& code) override {
        ForEachLot(m_context, m_lots.For(code), [&](const LotRow& lot) {
            if (lot.code == code) m_rows.AddReceipt(lot);
        });
        ForEachIssue(m_context, m_lines.For(code), [&](const IssueRow& line) {
            if (!HasCode(line, code)) return;
            CountLine();
            m_rows.AddIssue(line);
        });
    }

    DetailedMovementRows m_rows;
    CodeQuery m_lots, m_lines;
};

// The footer of report 4: the lots counted at once, the lines under the conditions of
// AddIssue (issued within the period; returned within it, some pieces back).
class DetailedMovementCount : public FooterCount {
public:
    DetailedMovementCount(FillContext& context, const PeriodParameters& period)
        : FooterCount(context, Slicing::Rowids), m_period(period) {
        const SqlQuery lots = DetailedMovementRows(context, period).Receipts(PeriodDates::Checked);
        context.db.Query("SELECT count(*), total(KOUPENO_KUSU) FROM (" + lots.sql + ")", lots.params,
                         [&](const Statement& s) { m_totals.Add(Movement::Receipt, s.ColumnInt(0), s.ColumnDouble(1)); });
    }

    std::string Footer() const override { return FooterOf(m_totals); }
    int64_t Rows() const override { return m_totals.AllRows(); }

private:
    int64_t CountLines() override {
        const PeriodParameters& period = m_period;
        SqlQuery issued{"1", {}};
        issued.AndIf(period.from != -1, "DATUM >= ?", {period.from}).AndIf(period.to != -1, "DATUM <= ?", {period.to});
        SqlQuery returned{"POCET_ORIG - POCET > 0", {}};
        returned.AndIf(period.from != -1, "POSLEDNI_VRACENI >= ?", {period.from})
            .AndIf(period.to != -1, "POSLEDNI_VRACENI <= ?", {period.to});
        SqlParams values;
        for (const SqlQuery* condition : {&issued, &issued, &returned, &returned})
            values.insert(values.end(), condition->params.begin(), condition->params.end());
        SqlQuery slice = LinesOfSlice(Format("count(*), sum(%s), total(CASE WHEN %s THEN POCET_ORIG END), sum(%s), "
                                             "total(CASE WHEN %s THEN POCET_ORIG - POCET END)",
                                             issued.sql.c_str(), issued.sql.c_str(), returned.sql.c_str(),
                                             returned.sql.c_str()),
                                      std::move(values));
        DetailedMovementRows(m_context, period).AndIssues(slice, PeriodDates::Checked);
        int64_t lines = 0;
        m_context.db.Query(slice.sql, slice.params, [&](const Statement& s) {
            lines = s.ColumnInt64(0);
            m_totals.Add(Movement::Issue, s.ColumnInt(1), s.ColumnDouble(2));
            m_totals.Add(Movement::Return, s.ColumnInt(3), s.ColumnDouble(4));
        });
        return lines;
    }

    const PeriodParameters& m_period;
    MovementTotals m_totals;
};

bool DetailedMovementReadsMoreThan(FillContext& context, const PeriodParameters& period, int64_t rows) {
    // A fill by code reads every line of the codes, whatever the period; one of a few rows
    // is read through the dates and held whole.
    DetailedMovementRows movements(context, period);
    return MoreRowsThan(context, {movements.Receipts(PeriodDates::Indexed), movements.Issues(PeriodDates::Indexed)},
                        rows);
}

// The rows of kinds 9 and 14: the movements of one kind merged per goods item and client,
// and for kind 9 also per day; the receipts first, then the issues, then the returns, each
// read in the order of its groups.
class GroupedMovementRows {
public:
    GroupedMovementRows(FillContext& context, bool byDay, const PeriodParameters& period)
        : m_context(context), m_byDay(byDay), m_period(period) {}

    // The conditions on the lots received and the lines issued or returned in the period.
    SqlQuery& AndReceipts(SqlQuery& lots, PeriodDates dates) const { return AndLotPeriod(lots, m_period, dates); }
    SqlQuery& AndIssues(SqlQuery& lines, PeriodDates dates) const { return AndIssuePeriod(lines, m_period, dates); }
    SqlQuery& AndReturns(SqlQuery& lines, PeriodDates dates) const {
        const char* plus = dates == PeriodDates::Checked ? "+" : "";
        lines.And(Format("%sPOSLEDNI_VRACENI >= 0", plus).c_str(), {}).And("POCET_ORIG - POCET > 0", {});
        return lines.AndIf(m_period.from != -1, Format("%sPOSLEDNI_VRACENI >= ?", plus).c_str(), {m_period.from})
            .AndIf(m_period.to != -1, Format("%sPOSLEDNI_VRACENI <= ?", plus).c_str(), {m_period.to})
            .AndIf(m_period.goodsId != -1, "ID_VYDEJ_VECI = ?", {m_period.goodsId});
    }
    const char* ReceiptOrder() const { return m_byDay ? "+ID_VECI_VECI, +DATUM" : "+ID_VECI_VECI, +ID_VECI_NAKUP, +DATUM"; }
    static constexpr const char* kIssueOrder = "ID_VYDEJ_VECI, ID_VYDEJ_LIDE, DATUM";
    static constexpr const char* kReturnOrder = "ID_VYDEJ_VECI, ID_VYDEJ_LIDE, POSLEDNI_VRACENI";

    // Each adds the groups of the lots or lines that `read` hands to its argument.
    using LotSource = std::function<void(const std::function<void(const LotRow&)>&)>;
    void AddReceipts(const LotSource& read) {
        CellValues& cells = m_context.cells;
        auto groups = Groups(Movement::Receipt);
        read([&](const LotRow& lot) {
            AddTo(groups, {lot.goodsId, -1, m_byDay ? lot.date : 0}, cells.Text(lot.code), cells.Text(lot.name),
                  lot.bought);
        });
        groups.Finish();
    }
    void AddIssues(const IssueLines& read) {
        auto groups = Groups(Movement::Issue);
        read([&](const IssueRow& line) {
            const LotData& lot = m_context.lookups.Lot(line.goodsId, line.receipt);
            AddTo(groups, {line.goodsId, line.client, m_byDay ? line.date : 0}, lot.code, lot.name, line.issued);
        });
        groups.Finish();
    }
    void AddReturns(const IssueLines& read) {
        auto groups = Groups(Movement::Return);
        read([&](const IssueRow& line) {
            const LotData& lot = m_context.lookups.Lot(line.goodsId, line.receipt);
            AddTo(groups, {line.goodsId, line.client, m_byDay ? line.lastReturn : 0}, lot.code, lot.name,
                  line.Returned());
        });
        groups.Finish();
    }

    // The footer over every row added.
    std::string Footer() const { return FooterOf(m_totals); }

private:
    using Key = std::tuple<int32_t, int32_t, int32_t>;  // goods, client (-1 for receipts), day (0 for kind 14)
    struct Group {
        bool named = false;
        ValueId code = 0, name = 0;  // of the first row
        double count = 0;
    };

    // Adds a group's row once its last line is read.
    struct AddGroupRow {
        GroupedMovementRows* rows;
        Movement movement;
        void operator()(const Key& key, const Group& group) const { rows->AddRow(movement, key, group); }
    };
    Consecutive<Key, Group, AddGroupRow> Groups(Movement movement) {
        return Consecutive<Key, Group, AddGroupRow>(AddGroupRow{this, movement});
    }
    void AddRow(Movement movement, const Key& key, const Group& group) {
        CellValues& cells = m_context.cells;
        auto [goodsId, clientId, day] = key;
        std::vector<ValueId> row = {group.code, group.name};
        for (ValueId count : CountCells(cells, movement, group.count)) row.push_back(count);
        if (m_byDay) row.push_back(cells.Date(day));
        row.push_back(clientId == -1 ? cells.Text({}) : cells.Client(m_context.lookups.Client(clientId)));
        m_context.AddRow(goodsId, row);
        m_totals.Add(movement, group.count);
    }
    static void AddTo(Consecutive<Key, Group, AddGroupRow>& groups, const Key& key, ValueId code, ValueId name,
                      double count) {
        Group& group = groups.At(key);
        if (!group.named) {
            group.code = code;
            group.name = name;
            group.named = true;
        }
        group.count += count;
    }

    FillContext& m_context;
    bool m_byDay;
    const PeriodParameters& m_period;
    MovementTotals m_totals;
};

void FillGroupedMovement(FillContext& context, bool byDay, const PeriodParameters& period) {
    GroupedMovementRows rows(context, byDay, period);
    rows.AddReceipts([&](const auto& each) {
        SqlQuery lots = LotQuery(context.store);
        ForEachLot(context, rows.AndReceipts(lots, PeriodDates::Indexed).OrderBy(rows.ReceiptOrder()), each);
    });
    rows.AddIssues([&](const auto& each) {
        SqlQuery lines = IssueQuery(context.store);
        ForEachIssue(context, rows.AndIssues(lines, PeriodDates::Indexed).OrderBy(GroupedMovementRows::kIssueOrder),
                     each);
    });
    rows.AddReturns([&](const auto& each) {
        SqlQuery lines = IssueQuery(context.store);
        ForEachIssue(context, rows.AndReturns(lines, PeriodDates::Indexed).OrderBy(GroupedMovementRows::kReturnOrder),
                     each);
    });
    context.report.footer = rows.Footer();
}

// Reports 9 and 14 a goods code at a time: the groups of the goods items of a code. Read so
// only where each goods item's lots have one code (GroupedMovementReadsMoreThan), so that
// a code's lots are all the lots of its goods items and a group's code is theirs.
class GroupedMovementByCode : public ReportByCode {
public:
    GroupedMovementByCode(FillContext& context, bool byDay, const PeriodParameters& period)
        : ReportByCode(context, period.goodsId),
          m_rows(context, byDay, period),
          m_lots(context.db,
                 [this](const std::string& codeIs) {
                     SqlQuery lots = LotQuery(m_context.store);
                     return m_rows.AndReceipts(lots, PeriodDates::Checked)
                         .And(codeIs.c_str(), {std::string()})
                         .OrderBy(m_rows.ReceiptOrder());
                 }),
          m_issues(context.db, LinesQuery(&GroupedMovementRows::AndIssues, GroupedMovementRows::kIssueOrder)),
          m_returns(context.db, LinesQuery(&GroupedMovementRows::AndReturns, GroupedMovementRows::kReturnOrder)) {
        context.report.title = PeriodTitle(t::kMovement, period, true);
    }

    int64_t CountLinesInPeriod() const override {
        SqlQuery issues = IssueQuery(m_context.store), returns = IssueQuery(m_context.store);
        return CountRows(m_rows.AndIssues(issues, PeriodDates::Checked)) +
               CountRows(m_rows.AndReturns(returns, PeriodDates::Checked));
    }
    std::string Footer() const override { return m_rows.Footer(); }

private:
    using Conditions = SqlQuery& (GroupedMovementRows::*)(SqlQuery&, PeriodDates) const;
    // The lines of a code's lots under `conditions`, in `order`.
    CodeQuery::Build LinesQuery(Conditions conditions, const char* order) {
        return [this, conditions, order](const std::string& codeIs) {
            SqlQuery lines = IssueQuery(m_context.store);
            return (m_rows.*conditions)(lines, PeriodDates::Checked)
                .And(LinesOfCode(codeIs).c_str(), {m_context.store, std::string()})
                .OrderBy(order);
        };
    }
    void ReadRowsOf(const std::string& code) override {
        m_rows.AddReceipts([&](const auto& each) {
            ForEachLot(m_context, m_lots.For(code), [&](const LotRow& lot) {
                if (lot.code == code) each(lot);
            });
        });
        auto linesOf = [&](CodeQuery& query) {
            return [&](const auto& each) {
                ForEachIssue(m_context, query.For(code), [&](const IssueRow& line) {
                    if (!HasCode(line, code)) return;
                    CountLine();
                    each(line);
                });
            };
        };
        m_rows.AddIssues(linesOf(m_issues));
        m_rows.AddReturns(linesOf(m_returns));
    }

    GroupedMovementRows m_rows;
    CodeQuery m_lots, m_issues, m_returns;
};

// The footer of reports 9 and 14: the groups of each movement and their pieces, the lots'
// at once, the lines' in slices of whole goods items, so that no group spans two.
class GroupedMovementCount : public FooterCount {
public:
    GroupedMovementCount(FillContext& context, bool byDay, const PeriodParameters& period)
        : FooterCount(context, Slicing::GoodsItems), m_rows(context, byDay, period), m_byDay(byDay) {}

    std::string Footer() const override { return FooterOf(m_totals); }
    int64_t Rows() const override { return m_totals.AllRows(); }

private:
    // The lots all at once, with the first slice of lines.
    void CountLots() {
        SqlQuery lots{"SELECT total(KOUPENO_KUSU) AS pieces FROM VECI WHERE ID_VECI_VEMOL = ?", {m_context.store}};
        m_rows.AndReceipts(lots, PeriodDates::Indexed).sql +=
            m_byDay ? " GROUP BY ID_VECI_VECI, DATUM" : " GROUP BY ID_VECI_VECI";
        m_context.db.Query("SELECT count(*), total(pieces) FROM (" + lots.sql + ")", lots.params,
                           [&](const Statement& s) { m_totals.Add(Movement::Receipt, s.ColumnInt(0), s.ColumnDouble(1)); });
        m_lotsCounted = true;
    }
    int64_t CountLines() override {
        if (!m_lotsCounted) CountLots();
        SqlQuery issues = LinesOfSlice("total(POCET_ORIG) AS pieces, count(*) AS lines", {});
        m_rows.AndIssues(issues, PeriodDates::Checked).sql +=
            m_byDay ? " GROUP BY ID_VYDEJ_VECI, ID_VYDEJ_LIDE, DATUM" : " GROUP BY ID_VYDEJ_VECI, ID_VYDEJ_LIDE";
        SqlQuery returns = LinesOfSlice("total(POCET_ORIG - POCET) AS pieces, count(*) AS lines", {});
        m_rows.AndReturns(returns, PeriodDates::Checked).sql +=
            m_byDay ? " GROUP BY ID_VYDEJ_VECI, ID_VYDEJ_LIDE, POSLEDNI_VRACENI" : " GROUP BY ID_VYDEJ_VECI, ID_VYDEJ_LIDE";
        int64_t lines = 0;
        for (const auto& counted : {std::pair{Movement::Issue, &issues}, std::pair{Movement::Return, &returns}}) {
            const Movement movement = counted.first;
            const SqlQuery* groups = counted.second;
            m_context.db.Query("SELECT count(*), total(pieces), total(lines) FROM (" + groups->sql + ")", groups->params,
                               [&](const Statement& s) {
                                   m_totals.Add(movement, s.ColumnInt(0), s.ColumnDouble(1));
                                   lines += s.ColumnInt64(2);
                               });
        }
        return lines;
    }

    GroupedMovementRows m_rows;
    bool m_byDay;
    bool m_lotsCounted = false;
    MovementTotals m_totals;
};

// Reports 9 and 14: each goods item's lots keep one code, and more lots, issue lines and
// returns than `rows` fall into the period.
bool GroupedMovementReadsMoreThan(FillContext& context, const PeriodParameters& period, int64_t rows) {
    GroupedMovementRows movements(context, false, period);
    SqlQuery lots = LotQuery(context.store), issues = IssueQuery(context.store), returns = IssueQuery(context.store);
    return MoreRowsThan(context,
                        {movements.AndReceipts(lots, PeriodDates::Indexed),
                         movements.AndIssues(issues, PeriodDates::Indexed),
                         movements.AndReturns(returns, PeriodDates::Indexed)},
                        rows) &&
           EachGoodsItemKeepsOneCode(context);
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

bool MovementReadsMoreThan(FillContext& context, int32_t kind, const PeriodParameters& period, int64_t rows) {
    return kind == 4 ? DetailedMovementReadsMoreThan(context, period, rows)
                     : GroupedMovementReadsMoreThan(context, period, rows);
}

ReadingInParts ReadMovementByCode(FillContext& context, int32_t kind, const PeriodParameters& period) {
    if (kind == 4) {
        return {std::make_unique<DetailedMovementByCode>(context, period),
                std::make_unique<DetailedMovementCount>(context, period)};
    }
    return {std::make_unique<GroupedMovementByCode>(context, kind == 9, period),
            std::make_unique<GroupedMovementCount>(context, kind == 9, period)};
}

}  // namespace vemoly::report_fill
