// The reports over the issue lines: issues (6, 11, 16), their sum per goods item (20), the
// overdue issues (21, 22, 23) and the clients with issues (7, 12, 17).

#include <algorithm>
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

// The footer of the issue kinds but report 20, or the "nothing found" one without rows.
std::string IssuesFooter(int rows, int clients, double issued, double out) {
    return rows == 0 ? std::string(t::kNothingFound) : Format(t::kIssueFooter, rows, clients, issued, out);
}

// The footer of report 20.
std::string IssueSumFooter(int rows, double issued, double returned) {
    return rows == 0 ? std::string(t::kNothingFound) : Format(t::kIssueSumFooter, rows, issued, returned);
}

// The rows of the issue kinds over the lines read, one per line or per group of lines,
// each group's lines read one after the other (in Order()), and their sums.
class IssueRows {
public:
    IssueRows(FillContext& context, IssueUnit unit) : m_context(context), m_unit(unit) {}

    const char* Order() const {
        if (m_unit == IssueUnit::Line) return kLinesInEntryOrder;
        return m_unit == IssueUnit::Goods ? "ID_VYDEJ_VECI" : "ID_VYDEJ_VECI, ID_VYDEJ_LIDE, DATUM";
    }
    // Adds the rows of the lines that `read` hands to its argument.
    void AddLines(const IssueLines& read) {
        if (m_unit == IssueUnit::Line) {
            read([&](const IssueRow& line) { AddLineRow(line); });
            return;
        }
        auto groups = MakeConsecutive<Key, IssueSums>([&](const Key& key, const IssueSums& sums) { AddGroupRow(key, sums); });
        read([&](const IssueRow& line) {
            const LotData& lot = m_context.lookups.Lot(line.goodsId, line.receipt);
            Key key{line.goodsId, m_unit == IssueUnit::Goods ? 0 : line.client,
                    m_unit == IssueUnit::GoodsClientDay ? line.date : 0};
            groups.At(key).Add(line, lot);
            m_total.Add(line, lot);
        });
        groups.Finish();
    }
    std::string Footer() const {
        if (m_unit == IssueUnit::Goods) return IssueSumFooter(m_rows, m_total.issued, m_total.returned);
        return IssuesFooter(m_rows, m_context.lookups.ClientCount(), m_total.issued, m_total.out);
    }

private:
    using Key = std::tuple<int32_t, int32_t, int32_t>;  // goods, client, issue day; unused parts 0

    void AddLineRow(const IssueRow& line) {
        CellValues& cells = m_context.cells;
        Lookups& lookups = m_context.lookups;
        const LotData& lot = lookups.Lot(line.goodsId, line.receipt);
        const LotCells of = lookups.Cells(lot);
        m_context.AddRow(line.goodsId, {of.code, of.name, of.date, of.document, of.unitPrice, cells.Amount(line.issued),
                                        cells.Amount(line.Returned()), cells.Amount(line.out), cells.Date(line.date),
                                        cells.Date(line.returnBy), cells.Client(lookups.Client(line.client)),
                                        cells.Text(line.note)});
        m_total.Add(line, lot);
        ++m_rows;
    }
    void AddGroupRow(const Key& key, const IssueSums& sums) {
        CellValues& cells = m_context.cells;
        Lookups& lookups = m_context.lookups;
        auto [goodsId, clientId, day] = key;
        std::vector<ValueId> row = sums.Cells(cells, lookups.Goods(goodsId).remaining);
        if (m_unit == IssueUnit::GoodsClientDay) row.push_back(cells.Date(day));
        if (m_unit != IssueUnit::Goods) row.push_back(cells.Client(lookups.Client(clientId)));
        m_context.AddRow(goodsId, row);
        ++m_rows;
    }

    FillContext& m_context;
    IssueUnit m_unit;
    IssueSums m_total;
    int m_rows = 0;
};

void FillIssueLines(FillContext& context, IssueUnit unit, SqlQuery query) {
    IssueRows rows(context, unit);
    query.OrderBy(rows.Order());
    rows.AddLines([&](const auto& each) { ForEachIssue(context, query, each); });
    context.report.footer = rows.Footer();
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

// Of the lines read, the first of each client and goods item, in the order read. The
// lines are kept as three numbers each; the first of each pair is found through their
// places sorted by client and goods item, which are dropped before a row is added (a
// third of what the lines hold), and the others are left out in place.
std::vector<ClientGoodsLine> FirstLinesOfEachClientAndGoods(const IssueLines& read) {
    std::vector<ClientGoodsLine> lines;
    read([&](const IssueRow& line) { lines.push_back({line.client, line.goodsId, line.receipt}); });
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

// The issue lines of the period, its conditions checked on the lines another index finds
// (a part's).
SqlQuery LinesOfPeriod(int32_t store, const PeriodParameters& period) {
    SqlQuery lines = IssueQuery(store);
    return AndIssuePeriod(lines, period, PeriodDates::Checked);
}

// Reports 6, 11, 16 and 20 a goods code at a time: the lines of a code's lots. The kinds
// that merge lines are read so only where each goods item's lots keep one code
// (IssuesReadMoreThan), so that a code's lots are all the lots of its goods items.
class IssuesByCode : public ReportByCode {
public:
    IssuesByCode(FillContext& context, IssueUnit unit, const PeriodParameters& period)
        : ReportByCode(context, period.goodsId),
          m_period(period),
          m_rows(context, unit),
          m_lines(context.db, [this](const std::string& codeIs) {
              return Lines().And(LinesOfCode(codeIs).c_str(), {m_context.store, std::string()})
                  .OrderBy(m_rows.Order());
          }) {
        context.report.title = PeriodTitle(t::kIssues, period, false);
    }

    int64_t CountLinesInPeriod() const override { return CountRows(Lines()); }
    std::string Footer() const override { return m_rows.Footer(); }

private:
    SqlQuery Lines() const { return LinesOfPeriod(m_context.store, m_period); }
    void ReadRowsOf(const std::string& code) override {
        m_rows.AddLines([&](const auto& each) {
            ForEachIssue(m_context, m_lines.For(code), [&](const IssueRow& line) {
                if (!HasCode(line, code)) return;
                CountLine();
                each(line);
            });
        });
    }

    const PeriodParameters& m_period;
    IssueRows m_rows;
    CodeQuery m_lines;
};

// The footer of the issue kinds read by code: the rows (lines, or groups counted in slices
// of whole goods items so that none spans two), their clients and pieces.
class IssuesCount : public FooterCount {
public:
    IssuesCount(FillContext& context, IssueUnit unit, const PeriodParameters& period)
        : FooterCount(context, unit == IssueUnit::Line ? Slicing::Rowids : Slicing::GoodsItems),
          m_unit(unit),
          m_period(period) {}

    std::string Footer() const override {
        if (m_unit == IssueUnit::Goods) return IssueSumFooter(static_cast<int>(m_rows), m_issued, m_returned);
        return IssuesFooter(static_cast<int>(m_rows), static_cast<int>(m_clients.size()), m_issued, m_out);
    }
    int64_t Rows() const override { return m_rows; }

private:
    // One result row per client of the slice's lines, or per group.
    const char* GroupBy() const {
        switch (m_unit) {
        case IssueUnit::Line:
            return " GROUP BY ID_VYDEJ_LIDE";
        case IssueUnit::GoodsClientDay:
            return " GROUP BY ID_VYDEJ_VECI, ID_VYDEJ_LIDE, DATUM";
        case IssueUnit::GoodsClient:
            return " GROUP BY ID_VYDEJ_VECI, ID_VYDEJ_LIDE";
        case IssueUnit::Goods:
            break;
        }
        return " GROUP BY ID_VYDEJ_VECI";
    }
    int64_t CountLines() override {
        SqlQuery query =
            LinesOfSlice("ID_VYDEJ_LIDE, count(*), total(POCET_ORIG), total(POCET), total(POCET_ORIG - POCET)", {});
        AndIssuePeriod(query, m_period, PeriodDates::Checked).sql += GroupBy();
        int64_t lines = 0;
        m_context.db.Query(query.sql, query.params, [&](const Statement& s) {
            m_clients.insert(s.ColumnInt(0));
            lines += s.ColumnInt64(1);
            m_rows += m_unit == IssueUnit::Line ? s.ColumnInt64(1) : 1;
            m_issued += s.ColumnDouble(2);
            m_out += s.ColumnDouble(3);
            m_returned += s.ColumnDouble(4);
        });
        return lines;
    }

    IssueUnit m_unit;
    const PeriodParameters& m_period;
    std::set<int32_t> m_clients;
    int64_t m_rows = 0;
    double m_issued = 0, m_out = 0, m_returned = 0;
};

// Whether more issue lines than `rows` fall into the period (counted up to that number).
bool LinesReadMoreThan(FillContext& context, const PeriodParameters& period, int64_t rows) {
    SqlQuery lines = IssueQuery(context.store);
    return MoreRowsThan(context, {AndIssuePeriod(lines, period)}, rows);
}

// The footer of the clients' kinds, or the "nothing found" one without rows.
std::string ClientsFooter(int rows, int clients) {
    return rows == 0 ? std::string(t::kNothingFound) : Format(t::kClientsFooter, rows, clients);
}

// The rows of the clients' kinds over the lines read: one per line (7), per client, goods
// item and issue day (12), or for the first line of each client and goods item (17).
class ClientRows {
public:
    ClientRows(FillContext& context, int32_t kind) : m_context(context), m_kind(kind) {}

    const char* Order() const { return m_kind == 12 ? "ID_VYDEJ_LIDE, ID_VYDEJ_VECI, DATUM" : kLinesInEntryOrder; }
    void AddLines(const IssueLines& read) {
        Lookups& lookups = m_context.lookups;
        if (m_kind == 7) {
            read([&](const IssueRow& line) {
                const LotData& lot = lookups.Lot(line.goodsId, line.receipt);
                std::vector<ValueId> row = ClientCells(m_context.cells, lookups.Client(line.client), lot);
                const LotCells of = lookups.Cells(lot);
                row.insert(row.end(), {of.date, of.document, m_context.cells.Date(line.date)});
                AddRow(line.goodsId, row);
            });
        } else if (m_kind == 12) {
            using Key = std::tuple<int32_t, int32_t, int32_t>;  // client, goods, issue day
            auto groups = MakeConsecutive<Key, const LotData*>([&](const Key& key, const LotData* lot) {
                auto [clientId, goodsId, day] = key;
                std::vector<ValueId> row = ClientCells(m_context.cells, lookups.Client(clientId), *lot);
                row.push_back(m_context.cells.Date(day));
                AddRow(goodsId, row);
            });
            read([&](const IssueRow& line) {
                groups.At({line.client, line.goodsId, line.date}) = &lookups.Lot(line.goodsId, line.receipt);
            });
            groups.Finish();
        } else {
            for (const ClientGoodsLine& line : FirstLinesOfEachClientAndGoods(read)) {
                AddRow(line.goodsId, ClientCells(m_context.cells, lookups.Client(line.client),
                                                 lookups.Lot(line.goodsId, line.receipt)));
            }
        }
    }
    std::string Footer() const { return ClientsFooter(m_rows, m_context.lookups.ClientCount()); }

private:
    void AddRow(int32_t goodsId, const std::vector<ValueId>& row) {
        m_context.AddRow(goodsId, row);
        ++m_rows;
    }

    FillContext& m_context;
    int32_t m_kind;
    int m_rows = 0;
};

// Reports 7, 12 and 17 a client's code at a time, in the Czech order of the codes: the lines
// of the clients of that code.
class ClientsByClientCode : public ReportInParts {
public:
    ClientsByClientCode(FillContext& context, int32_t kind, const PeriodParameters& period)
        : ReportInParts(context),
          m_period(period),
          m_rows(context, kind),
          m_lines(context.db, Lines()
                                  .And("ID_VYDEJ_LIDE IN (SELECT ID_LIDE_LIDE FROM LIDE WHERE ID_LIDE_VEMOL = ? "
                                       "AND IFNULL(KOD, '') = ? COLLATE BINARY)",
                                       {context.store, std::string()})
                                  .OrderBy(m_rows.Order())) {
        context.report.title = PeriodTitle(t::kClients, period, false);
        SqlQuery codes{"SELECT DISTINCT IFNULL(KOD, '') COLLATE BINARY FROM LIDE WHERE ID_LIDE_VEMOL = ?",
                       {context.store}};
        codes.AndIf(period.clientId != -1, "ID_LIDE_LIDE = ?", {period.clientId});
        context.db.Query(codes.sql, codes.params, [&](const Statement& s) { m_codes.push_back(s.ColumnText(0)); });
        SortInCzechOrder(m_codes);
        SetPartCount(m_codes.size());
    }

    int64_t CountLinesInPeriod() const override { return CountRows(Lines()); }
    std::string Footer() const override { return m_rows.Footer(); }

private:
    SqlQuery Lines() const { return LinesOfPeriod(m_context.store, m_period); }
    void ReadPartRows(size_t part) override {
        m_rows.AddLines([&](const auto& each) {
            ForEachIssue(m_context, m_lines.With(m_codes[part]), [&](const IssueRow& line) {
                CountLine();
                each(line);
            });
        });
    }

    const PeriodParameters& m_period;
    ClientRows m_rows;
    RepeatedQuery m_lines;
    std::vector<std::string> m_codes;
};

// The footer of the clients' kinds: the rows (lines, or groups counted in slices of whole
// goods items so that none spans two) and their clients.
class ClientsCount : public FooterCount {
public:
    ClientsCount(FillContext& context, int32_t kind, const PeriodParameters& period)
        : FooterCount(context, Slicing::GoodsItems), m_kind(kind), m_period(period) {}

    std::string Footer() const override {
        return ClientsFooter(static_cast<int>(m_rows), static_cast<int>(m_clients.size()));
    }
    int64_t Rows() const override { return m_rows; }

private:
    int64_t CountLines() override {
        SqlQuery query = LinesOfSlice("ID_VYDEJ_LIDE, count(*)", {});
        // Grouped along the goods index that the slice reads (report 7 counts the lines of
        // each group).
        AndIssuePeriod(query, m_period, PeriodDates::Checked).sql +=
            m_kind == 12 ? " GROUP BY ID_VYDEJ_VECI, ID_VYDEJ_LIDE, DATUM" : " GROUP BY ID_VYDEJ_VECI, ID_VYDEJ_LIDE";
        int64_t lines = 0;
        m_context.db.Query(query.sql, query.params, [&](const Statement& s) {
            m_clients.insert(s.ColumnInt(0));
            lines += s.ColumnInt64(1);
            m_rows += m_kind == 7 ? s.ColumnInt64(1) : 1;
        });
        return lines;
    }

    int32_t m_kind;
    const PeriodParameters& m_period;
    std::set<int32_t> m_clients;
    int64_t m_rows = 0;
};

}  // namespace

bool IssuesReadMoreThan(FillContext& context, int32_t kind, const PeriodParameters& period, int64_t rows) {
    return LinesReadMoreThan(context, period, rows) &&
           (UnitOfKind(kind) == IssueUnit::Line || EachGoodsItemKeepsOneCode(context));
}

ReadingInParts ReadIssuesByCode(FillContext& context, int32_t kind, const PeriodParameters& period) {
    const IssueUnit unit = UnitOfKind(kind);
    return {std::make_unique<IssuesByCode>(context, unit, period), std::make_unique<IssuesCount>(context, unit, period)};
}

bool ClientsReadMoreThan(FillContext& context, int32_t, const PeriodParameters& period, int64_t rows) {
    return LinesReadMoreThan(context, period, rows);
}

ReadingInParts ReadClientsByClientCode(FillContext& context, int32_t kind, const PeriodParameters& period) {
    return {std::make_unique<ClientsByClientCode>(context, kind, period),
            std::make_unique<ClientsCount>(context, kind, period)};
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
    context.report.title = PeriodTitle(t::kClients, period, false);
    ClientRows rows(context, kind);
    SqlQuery query = IssueQuery(context.store);
    AndIssuePeriod(query, period).OrderBy(rows.Order());
    rows.AddLines([&](const auto& each) { ForEachIssue(context, query, each); });
    context.report.footer = rows.Footer();
}

}  // namespace vemoly::report_fill
