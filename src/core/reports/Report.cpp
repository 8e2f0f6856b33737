#include "core/reports/Report.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "core/reports/ReportSource.h"
#include "core/store/TextCollation.h"

namespace vemoly {
namespace {

using namespace report_fill;

void FillKind(FillContext& context, const ReportRequest& request) {
    const int32_t kind = request.kind;
    const ReportParameters& parameters = request.parameters;
    // A period kind without its parameters takes every date, goods item and client.
    const auto* given = std::get_if<PeriodParameters>(&parameters);
    const PeriodParameters period = given ? *given : PeriodParameters{};
    switch (ParameterFormOf(kind)) {
    case ParameterForm::None:
        FillStock(context, kind);
        break;
    case ParameterForm::Movement:
        FillMovement(context, kind, period);
        break;
    case ParameterForm::Receipt:
        FillReceipts(context, kind, period);
        break;
    case ParameterForm::Issue:
        FillIssues(context, kind, period);
        break;
    case ParameterForm::Clients:
        FillClients(context, kind, period);
        break;
    case ParameterForm::Limit:
        FillLowStock(context, std::get<LimitParameters>(parameters));
        break;
    case ParameterForm::Overdue:
        FillOverdue(context, kind, std::get<OverdueParameters>(parameters));
        break;
    case ParameterForm::Search:
        FillSearchResult(context, std::get<SearchQuery>(parameters));
        break;
    }
}

// The order of each row's cell in one column: its value, or for texts the rank of the text
// among the column's distinct texts, so the collation compares each pair of texts once.
std::vector<double> OrderKeys(const FilledReport& report, size_t column) {
    std::vector<double> keys(report.rows.size());
    if (report.columns[column].value != ColumnValue::Text) {
        for (size_t i = 0; i < keys.size(); ++i) keys[i] = report.rows[i].cells[column].key;
        return keys;
    }
    std::unordered_map<std::string_view, double> rank;
    for (const ReportRow& row : report.rows) rank.emplace(row.cells[column].text, 0);
    std::vector<std::string_view> distinct;
    distinct.reserve(rank.size());
    for (const auto& entry : rank) distinct.push_back(entry.first);
    std::sort(distinct.begin(), distinct.end(),
              [](std::string_view a, std::string_view b) { return CompareCzech(a, b) < 0; });
    for (size_t i = 0; i < distinct.size(); ++i) rank[distinct[i]] = static_cast<double>(i);
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = rank[report.rows[i].cells[column].text];
    return keys;
}

}  // namespace

const std::vector<int32_t>& ReportKinds() {
    static const std::vector<int32_t> kinds = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    return kinds;
}

bool IsReportKind(int32_t kind) { return kind >= 3 && kind <= 23 && kind != 13; }

ParameterForm ParameterFormOf(int32_t kind) {
    switch (kind) {
    case 4:
    case 9:
    case 14:
        return ParameterForm::Movement;
    case 5:
    case 10:
    case 15:
        return ParameterForm::Receipt;
    case 6:
    case 11:
    case 16:
    case 20:
        return ParameterForm::Issue;
    case 7:
    case 12:
    case 17:
        return ParameterForm::Clients;
    case 18:
        return ParameterForm::Search;
    case 19:
        return ParameterForm::Limit;
    case 21:
    case 22:
    case 23:
        return ParameterForm::Overdue;
    default:
        return ParameterForm::None;
    }
}

std::optional<PeriodFormKind> PeriodFormOf(int32_t kind) {
    switch (ParameterFormOf(kind)) {
    case ParameterForm::Movement:
        return PeriodFormKind::Movement;
    case ParameterForm::Receipt:
        return PeriodFormKind::Receipt;
    case ParameterForm::Issue:
        return PeriodFormKind::Issue;
    case ParameterForm::Clients:
        return PeriodFormKind::Clients;
    default:
        return std::nullopt;
    }
}

FillAnswer FillReport(Database& db, int32_t store, const ReportRequest& request, const FillProgress& progress) {
    FillAnswer answer;
    FilledReport& report = answer.report;
    report.kind = request.kind;
    report.columns = ReportColumns(request.kind);
    FillContext context{db, store, Lookups(db, store), report, progress, {}, 0};
    auto fail = [&](int number) {
        report.rows.clear();
        report.footer.clear();
        answer.refusal = Refuse(number);
    };
    if (!IsReportKind(request.kind)) return answer;
    try {
        FillKind(context, request);
        SortByColumn(report, 0);
    } catch (const DbError&) {
        fail(84);
    } catch (const IntegrityError&) {
        fail(85);
    } catch (const std::bad_alloc&) {
        fail(3);
    }
    return answer;
}

void SortByColumn(FilledReport& report, int column) {
    if (column < 0 || static_cast<size_t>(column) >= report.columns.size()) return;
    std::vector<double> keys = OrderKeys(report, static_cast<size_t>(column));
    std::vector<size_t> order(report.rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<ReportRow> sorted;
    sorted.reserve(order.size());
    for (size_t index : order) sorted.push_back(std::move(report.rows[index]));
    report.rows = std::move(sorted);
}

}  // namespace vemoly
