// The reports over the issue lines: issues (6, 11, 16), their sum per goods item (20), the
// overdue issues (21, 22, 23) and the clients with issues (7, 12, 17).

#include <algorithm>
#include <climits>
#include <set>
#include <numeric>
#include <tuple>

#include "core/reports/ReportSource.h"
#include "core/reports/ReportTexts.h"
#include "core/store/DateValue.h"

namespace vemoly::report_fill {
namespace {

namespace t = report_texts;

// Sums over the lines of one list row; code and name are those of the first line's lot.
struct IssueSums {
    int lines = 0;
    ValueId code = 0, name = 0;
    double issued = 0, returned = 0, out = 0;

    void Add(const IssueRow& line, const LotData& lot) {
        if (lines++ == 0) {
            code = lot.code;
            name = lot.name;
        }
        issued += line.issued;
        returned += line.Returned();
        out += line.out;
    }
    std::vector<ValueId> Cells(CellValues& cells, double goodsRemaining) const {
        return {code, name, cells.Amount(issued), cells.Amount(returned), cells.Amount(out),
                cells.Amount(goodsRemaining)};
    }
};

// How the issue kinds list the lines a query finds: one row per line (6, 21), per goods
// item, client and issue day (11, 22), per goods item and client (16, 23) or per goods
// item (20).
enum class IssueUnit { Line, GoodsClientDay, GoodsClient, Goods };

// The row of one issue line (reports 6 and 21), added to the sums.
void AddLineRow(FillContext& context, const IssueRow& line, IssueSums& total) {
    CellValues& cells = context.cells;
    Lookups& lookups = context.lookups;
    const LotData& lot = lookups.Lot(line.goodsId, line.receipt);
    const LotCells of = lookups.Cells(lot);
    context.AddRow(line.goodsId, {of.code, of.name, of.date, of.document, of.unitPrice, cells.Amount(line.issued),
                                  cells.Amount(line.Returned()), cells.Amount(line.out), cells.Date(line.date),
                                  cells.Date(line.returnBy), cells.Client(lookups.Client(line.client)),
                                  cells.Text(line.note)});
    total.Add(line, lot);
}

// The footer of the issue kinds but report 20, or the "nothing found" one without rows.
std::string IssuesFooter(int rows, int clients, double issued, double out) {
    return rows == 0 ? std::string(t::kNothingFound) : Format(t::kIssueFooter, rows, clients, issued, out);
}

void FillIssueLines(FillContext& context, IssueUnit unit, SqlQuery query) {
    CellValues& cells = context.cells;
    Lookups& lookups = context.lookups;
    IssueSums total;
    int rows = 0;
    if (unit == IssueUnit::Line) {
        ForEachIssue(context, query.OrderBy(kLinesInEntryOrder), [&](const IssueRow& line) {
            AddLineRow(context, line, total);
            ++rows;
        });
    } else {
        using Key = std::tuple<int32_t, int32_t, int32_t>;  // goods, client, issue day; unused parts 0
        auto groups = MakeConsecutive<Key, IssueSums>([&](const Key& key, const IssueSums& sums) {
            auto [goodsId, clientId, day] = key;
            std::vector<ValueId> row = sums.Cells(cells, lookups.Goods(goodsId).remaining);
            if (unit == IssueUnit::GoodsClientDay) row.push_back(cells.Date(day));
            if (unit != IssueUnit::Goods) row.push_back(cells.Client(lookups.Client(clientId)));
            context.AddRow(goodsId, row);
            ++rows;
        });
        query.OrderBy(unit == IssueUnit::Goods ? "ID_VYDEJ_VECI" : "ID_VYDEJ_VECI, ID_VYDEJ_LIDE, DATUM");
        ForEachIssue(context, query, [&](const IssueRow& line) {
            const LotData& lot = lookups.Lot(line.goodsId, line.receipt);
            Key key{line.goodsId, unit == IssueUnit::Goods ? 0 : line.client,
                    unit == IssueUnit::GoodsClientDay ? line.date : 0};
            groups.At(key).Add(line, lot);
            total.Add(line, lot);
        });
        groups.Finish();
    }
    if (unit == IssueUnit::Goods) {
        context.SetFooter(Format(t::kIssueSumFooter, rows, total.issued, total.returned));
    } else {
        context.report.footer = IssuesFooter(rows, lookups.ClientCount(), total.issued, total.out);
    }
}

IssueUnit UnitOfKind(int32_t kind) {
    switch (kind) {
    case 6:
    case 21:
        return IssueUnit::Line;
    case 11:
    case 22:
        return IssueUnit::GoodsClientDay;
    case 20:
        return IssueUnit::Goods;
    default:
        return IssueUnit::GoodsClient;
    }
}

// The client's code, first name and surname and the lot's code and name.
std::vector<ValueId> ClientCells(CellValues& cells, const ClientData& client, const LotData& lot) {
    return {cells.Text(client.code), cells.Text(client.firstName), cells.Text(client.surname), lot.code, lot.name};
}

// An issue line as report 17 needs it.
struct ClientGoodsLine {
    int32_t client, goodsId, receipt;
};

// Of the lines of `query`, the first of each client and goods item, in the order read. The
// lines are kept as three numbers each; the first of each pair is found through their
// places sorted by client and goods item, which are dropped before a row is added (a
// third of what the lines hold), and the others are left out in place.
std::vector<ClientGoodsLine> FirstLinesOfEachClientAndGoods(FillContext& context, const SqlQuery& query) {
    std::vector<ClientGoodsLine> lines;
    ForEachIssue(context, query, [&](const IssueRow& line) {
        lines.push_back({line.client, line.goodsId, line.receipt});
    });
    std::vector<bool> first(lines.size());
    {
        std::vector<uint32_t> places(lines.size());
        std::iota(places.begin(), places.end(), uint32_t{0});
        auto pair = [&](uint32_t place) { return std::tie(lines[place].client, lines[place].goodsId); };
        std::sort(places.begin(), places.end(),
                  [&](uint32_t a, uint32_t b) { return std::tuple(pair(a), a) < std::tuple(pair(b), b); });
        for (size_t i = 0; i < places.size(); ++i)
            first[places[i]] = i == 0 || pair(places[i - 1]) != pair(places[i]);
    }
    size_t kept = 0;
    for (size_t place = 0; place < lines.size(); ++place) {
        if (first[place]) lines[kept++] = lines[place];
    }
    lines.resize(kept);
    return lines;
}

// Report 6 a goods code at a time: the lines of a code's lots.
class IssueLinesByCode : public ReportByCode {
public:
    IssueLinesByCode(FillContext& context, const PeriodParameters& period)
        : ReportByCode(context, period.goodsId), m_period(period), m_lines(context.db, [&](const std::string& codeIs) {
              return Lines().And(LinesOfCode(codeIs).c_str(), {m_context.store, std::string()})
                  .OrderBy(kLinesInEntryOrder);
          }) {
        context.report.title = PeriodTitle(t::kIssues, period, false);
    }

    int64_t CountLinesInPeriod() const override { return CountRows(Lines()); }
    std::string Footer() const override {
        return IssuesFooter(m_rows, m_context.lookups.ClientCount(), m_total.issued, m_total.out);
    }

private:
    SqlQuery Lines() const {
        SqlQuery lines = IssueQuery(m_context.store);
        return AndIssuePeriod(lines, m_period, PeriodDates::Checked);
    }
    void ReadRowsOf(const std::string& code) override {
        ForEachIssue(m_context, m_lines.For(code), [&](const IssueRow& line) {
            if (!HasCode(line, code)) return;
            CountLine();
            AddLineRow(m_context, line, m_total);
            ++m_rows;
        });
    }

    const PeriodParameters& m_period;
    CodeQuery m_lines;
    IssueSums m_total;
    int m_rows = 0;
};

// The footer of report 6: the lines, their clients and pieces.
class IssueLinesCount : public FooterCount {
public:
    IssueLinesCount(FillContext& context, const PeriodParameters& period)
        : FooterCount(context, Slicing::Rowids), m_period(period) {}

    std::string Footer() const override {
        return IssuesFooter(static_cast<int>(LinesInPeriod()), static_cast<int>(m_clients.size()), m_issued, m_out);
    }

private:
    int64_t CountLines() override {
        SqlQuery query = LinesOfSlice("ID_VYDEJ_LIDE, count(*), total(POCET_ORIG), total(POCET)", {});
        AndIssuePeriod(query, m_period, PeriodDates::Checked).sql += " GROUP BY ID_VYDEJ_LIDE";
        int64_t lines = 0;
        m_context.db.Query(query.sql, query.params, [&](const Statement& s) {
            m_clients.insert(s.ColumnInt(0));
            lines += s.ColumnInt64(1);
            m_issued += s.ColumnDouble(2);
            m_out += s.ColumnDouble(3);
        });
        return lines;
    }

    const PeriodParameters& m_period;
    std::set<int32_t> m_clients;
    double m_issued = 0, m_out = 0;
};

}  // namespace

bool IssueLinesReadMoreThan(FillContext& context, const PeriodParameters& period, int64_t rows) {
    SqlQuery lines = IssueQuery(context.store);
    AndIssuePeriod(lines, period).sql += " LIMIT ?";
    lines.params.push_back(static_cast<int32_t>(std::min<int64_t>(rows + 1, INT32_MAX)));
    int64_t count = 0;
    context.db.Query("SELECT count(*) FROM (" + lines.sql + ")", lines.params,
                     [&](const Statement& s) { count = s.ColumnInt64(0); });
    return count > rows;
}

ReadingByCode ReadIssueLinesByCode(FillContext& context, const PeriodParameters& period) {
    return {std::make_unique<IssueLinesByCode>(context, period), std::make_unique<IssueLinesCount>(context, period)};
}

void FillIssues(FillContext& context, int32_t kind, const PeriodParameters& period) {
    context.report.title = PeriodTitle(t::kIssues, period, false);
    SqlQuery query = IssueQuery(context.store);
    FillIssueLines(context, UnitOfKind(kind), AndIssuePeriod(query, period));
}

void FillOverdue(FillContext& context, int32_t kind, const OverdueParameters& overdue) {
    context.report.title = t::kOverdue + DisplayDate(overdue.referenceDate);
    FillIssueLines(context, UnitOfKind(kind), OverdueQuery(context.store, overdue.referenceDate));
}

void FillClients(FillContext& context, int32_t kind, const PeriodParameters& period) {
    CellValues& cells = context.cells;
    context.report.title = PeriodTitle(t::kClients, period, false);
    Lookups& lookups = context.lookups;
    SqlQuery query = IssueQuery(context.store);
    AndIssuePeriod(query, period);
    if (kind == 7) {
        ForEachIssue(context, query.OrderBy(kLinesInEntryOrder), [&](const IssueRow& line) {
            const LotData& lot = lookups.Lot(line.goodsId, line.receipt);
            std::vector<ValueId> row = ClientCells(cells, lookups.Client(line.client), lot);
            const LotCells of = lookups.Cells(lot);
            row.insert(row.end(), {of.date, of.document, cells.Date(line.date)});
            context.AddRow(line.goodsId, row);
        });
    } else if (kind == 12) {
        using Key = std::tuple<int32_t, int32_t, int32_t>;  // client, goods, issue day
        auto groups = MakeConsecutive<Key, const LotData*>([&](const Key& key, const LotData* lot) {
            auto [clientId, goodsId, day] = key;
            std::vector<ValueId> row = ClientCells(cells, lookups.Client(clientId), *lot);
            row.push_back(cells.Date(day));
            context.AddRow(goodsId, row);
        });
        ForEachIssue(context, query.OrderBy("ID_VYDEJ_LIDE, ID_VYDEJ_VECI, DATUM"), [&](const IssueRow& line) {
            groups.At({line.client, line.goodsId, line.date}) = &lookups.Lot(line.goodsId, line.receipt);
        });
        groups.Finish();
    } else {
        for (const ClientGoodsLine& line : FirstLinesOfEachClientAndGoods(context, query.OrderBy(kLinesInEntryOrder))) {
            context.AddRow(line.goodsId,
                           ClientCells(cells, lookups.Client(line.client), lookups.Lot(line.goodsId, line.receipt)));
        }
    }
    context.SetFooter(Format(t::kClientsFooter, static_cast<int>(context.report.RowCount()), lookups.ClientCount()));
}

}  // namespace vemoly::report_fill
