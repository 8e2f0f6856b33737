// The reports over the issue lines: issues (6, 11, 16), their sum per goods item (20), the
// overdue issues (21, 22, 23) and the clients with issues (7, 12, 17).

#include <set>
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
    std::string code, name;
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
    std::vector<ReportCell> Cells(CellTexts& texts, double goodsRemaining) const {
        return {TextCell(code),       TextCell(name),     texts.Amount(issued),
                texts.Amount(returned), texts.Amount(out),    texts.Amount(goodsRemaining)};
    }
};

// How the issue kinds list the lines a query finds: one row per line (6, 21), per goods
// item, client and issue day (11, 22), per goods item and client (16, 23) or per goods
// item (20).
enum class IssueUnit { Line, GoodsClientDay, GoodsClient, Goods };

void FillIssueLines(FillContext& context, IssueUnit unit, SqlQuery query) {
    CellTexts& texts = context.texts;
    Lookups& lookups = context.lookups;
    IssueSums total;
    int rows = 0;
    if (unit == IssueUnit::Line) {
        ForEachIssue(context, query.OrderBy(kLinesInEntryOrder), [&](const IssueRow& line) {
            const LotData& lot = lookups.Lot(line.goodsId, line.receipt);
            context.AddRow(line.goodsId,
                           {TextCell(lot.code), TextCell(lot.name), texts.Date(lot.date), TextCell(lot.document),
                            texts.Amount(lot.unitPrice), texts.Amount(line.issued), texts.Amount(line.Returned()),
                            texts.Amount(line.out), texts.Date(line.date), texts.Date(line.returnBy),
                            TextCell(lookups.Client(line.client).text), TextCell(line.note)});
            total.Add(line, lot);
            ++rows;
        });
    } else {
        using Key = std::tuple<int32_t, int32_t, int32_t>;  // goods, client, issue day; unused parts 0
        auto groups = MakeConsecutive<Key, IssueSums>([&](const Key& key, const IssueSums& sums) {
            auto [goodsId, clientId, day] = key;
            std::vector<ReportCell> cells = sums.Cells(texts, lookups.Goods(goodsId).remaining);
            if (unit == IssueUnit::GoodsClientDay) cells.push_back(texts.Date(day));
            if (unit != IssueUnit::Goods) cells.push_back(TextCell(lookups.Client(clientId).text));
            context.AddRow(goodsId, std::move(cells));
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
        context.SetFooter(Format(t::kIssueFooter, rows, lookups.ClientCount(), total.issued, total.out));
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

std::vector<ReportCell> ClientCells(const ClientData& client, const LotData& lot) {
    return {TextCell(client.code), TextCell(client.firstName), TextCell(client.surname), TextCell(lot.code),
            TextCell(lot.name)};
}

}  // namespace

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
    CellTexts& texts = context.texts;
    context.report.title = PeriodTitle(t::kClients, period, false);
    Lookups& lookups = context.lookups;
    SqlQuery query = IssueQuery(context.store);
    AndIssuePeriod(query, period);
    if (kind == 7) {
        ForEachIssue(context, query.OrderBy(kLinesInEntryOrder), [&](const IssueRow& line) {
            const LotData& lot = lookups.Lot(line.goodsId, line.receipt);
            std::vector<ReportCell> cells = ClientCells(lookups.Client(line.client), lot);
            cells.push_back(texts.Date(lot.date));
            cells.push_back(TextCell(lot.document));
            cells.push_back(texts.Date(line.date));
            context.AddRow(line.goodsId, std::move(cells));
        });
    } else if (kind == 12) {
        using Key = std::tuple<int32_t, int32_t, int32_t>;  // client, goods, issue day
        auto groups = MakeConsecutive<Key, const LotData*>([&](const Key& key, const LotData* lot) {
            auto [clientId, goodsId, day] = key;
            std::vector<ReportCell> cells = ClientCells(lookups.Client(clientId), *lot);
            cells.push_back(texts.Date(day));
            context.AddRow(goodsId, std::move(cells));
        });
        ForEachIssue(context, query.OrderBy("ID_VYDEJ_LIDE, ID_VYDEJ_VECI, DATUM"), [&](const IssueRow& line) {
            groups.At({line.client, line.goodsId, line.date}) = &lookups.Lot(line.goodsId, line.receipt);
        });
        groups.Finish();
    } else {
        std::set<std::pair<int32_t, int32_t>> listed;  // client, goods
        ForEachIssue(context, query.OrderBy(kLinesInEntryOrder), [&](const IssueRow& line) {
            if (!listed.emplace(line.client, line.goodsId).second) return;
            context.AddRow(line.goodsId,
                           ClientCells(lookups.Client(line.client), lookups.Lot(line.goodsId, line.receipt)));
        });
    }
    context.SetFooter(Format(t::kClientsFooter, static_cast<int>(context.report.rows.size()), lookups.ClientCount()));
}

}  // namespace vemoly::report_fill
