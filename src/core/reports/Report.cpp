#include "core/reports/Report.h"

#include <algorithm>
#include <limits>
#include <new>
#include <numeric>
#include <stdexcept>

#include "core/reports/ReportSource.h"
#include "core/store/TextCollation.h"

namespace vemoly {
namespace {

using namespace report_fill;

constexpr const char* kWrongCellCount = "a report row needs one cell per column";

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
    FillContext context{db, store, Lookups(db, store), report, progress, CellValues(report), 0};
    auto fail = [&](int number) {
        report.ClearRows();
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

FilledReport::ValueId FilledReport::AddValue(std::string text, double key) {
    if (m_values.size() > std::numeric_limits<ValueId>::max()) throw std::bad_alloc();
    m_values.push_back({std::move(text), key});
    return static_cast<ValueId>(m_values.size() - 1);
}

void FilledReport::AddRow(int32_t goodsId, std::span<const ValueId> values) {
    if (values.size() != columns.size()) throw std::invalid_argument(kWrongCellCount);
    for (ValueId value : values) {
        if (value >= m_values.size()) throw std::invalid_argument("a report cell of an unknown value");
    }
    if (m_goodsIds.size() > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
    m_order.push_back(static_cast<uint32_t>(m_goodsIds.size()));
    m_goodsIds.push_back(goodsId);
    m_cells.insert(m_cells.end(), values.begin(), values.end());
}

void FilledReport::AddRow(int32_t goodsId, const std::vector<ReportCell>& cells) {
    if (cells.size() != columns.size()) throw std::invalid_argument(kWrongCellCount);
    std::vector<ValueId> values;
    values.reserve(cells.size());
    for (const ReportCell& cell : cells) values.push_back(AddValue(cell.text, cell.key));
    AddRow(goodsId, values);
}

void FilledReport::ClearRows() {
    m_values.clear();
    m_cells.clear();
    m_goodsIds.clear();
    m_order.clear();
}

std::vector<uint32_t> FilledReport::RanksOfColumn(size_t column, uint32_t& rankCount) const {
    constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> ranks(m_values.size(), kUnused);
    std::vector<ValueId> used;
    for (size_t row = 0; row < m_goodsIds.size(); ++row) {
        const ValueId value = m_cells[row * columns.size() + column];
        if (ranks[value] == kUnused) {
            ranks[value] = 0;
            used.push_back(value);
        }
    }
    // Each distinct value compared with the others once, not each row with each row.
    const bool texts = columns[column].value == ColumnValue::Text;
    auto before = [&](ValueId a, ValueId b) {
        return texts ? CompareCzech(m_values[a].text, m_values[b].text) < 0 : m_values[a].key < m_values[b].key;
    };
    std::sort(used.begin(), used.end(), before);
    rankCount = 0;
    for (size_t i = 0; i < used.size(); ++i) {
        if (i > 0 && before(used[i - 1], used[i])) ++rankCount;
        ranks[used[i]] = rankCount;
    }
    if (!used.empty()) ++rankCount;
    return ranks;
}

void FilledReport::SortByColumn(size_t column) {
    if (column >= columns.size()) return;
    uint32_t rankCount = 0;
    const std::vector<uint32_t> ranks = RanksOfColumn(column, rankCount);
    auto rankOf = [&](uint32_t row) { return ranks[m_cells[static_cast<size_t>(row) * columns.size() + column]]; };
    // A counting sort by rank: stable, so rows of equal cells keep the order they had.
    std::vector<uint32_t> starts(static_cast<size_t>(rankCount) + 1, 0);
    for (uint32_t row : m_order) ++starts[rankOf(row) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<uint32_t> sorted(m_order.size());
    for (uint32_t row : m_order) sorted[starts[rankOf(row)]++] = row;
    m_order = std::move(sorted);
}

void SortByColumn(FilledReport& report, int column) {
    if (column >= 0) report.SortByColumn(static_cast<size_t>(column));
}

}  // namespace vemoly
