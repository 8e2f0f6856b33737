#include "core/reports/Report.h"

#include <malloc.h>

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

// A period kind without its parameters takes every date, goods item and client.
PeriodParameters PeriodOf(const ReportRequest& request) {
    const auto* given = std::get_if<PeriodParameters>(&request.parameters);
    return given ? *given : PeriodParameters{};
}

void FillKind(FillContext& context, const ReportRequest& request) {
    const int32_t kind = request.kind;
    const ReportParameters& parameters = request.parameters;
    const PeriodParameters period = PeriodOf(request);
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

namespace {

// A fill walks its lines once along an index, so that a page it has read seldom comes back:
// a page cache of a quarter of SQLite's default costs it no time on a large store, and
// leaves that memory to the report (SQLite's sorter also holds as much as the cache, or 250
// pages). The cache is as before once the fill is done.
class FillPageCache {
public:
    explicit FillPageCache(Database& db) : m_db(db) {
        m_db.Query("PRAGMA cache_size", {}, [&](const Statement& s) { m_previous = s.ColumnInt64(0); });
        Set(kFillCacheKiB);
    }
    ~FillPageCache() {
        try {
            Set(m_previous);
        } catch (const DbError&) {
            // Only the connection's cache size stays small.
        }
    }
    FillPageCache(const FillPageCache&) = delete;
    FillPageCache& operator=(const FillPageCache&) = delete;

private:
    static constexpr int64_t kFillCacheKiB = -500;  // negative: KiB rather than pages
    void Set(int64_t size) { m_db.Execute("PRAGMA cache_size = " + std::to_string(size)); }

    Database& m_db;
    int64_t m_previous = 0;
};

// Runs a step of a fill: the number of the message its failure is refused with (84 the
// database, 85 a missing client or lot, 3 memory), or nothing when it succeeded.
template <typename Step>
std::optional<int> FailureOf(Step step) {
    try {
        step();
    } catch (const DbError&) {
        return 84;
    } catch (const IntegrityError&) {
        return 85;
    } catch (const std::bad_alloc&) {
        return 3;
    }
    return std::nullopt;
}

// The title and columns of a request's report, without rows.
void StartReport(FilledReport& report, const ReportRequest& request) {
    report.kind = request.kind;
    report.columns = ReportColumns(request.kind);
}

}  // namespace

// The look-ups of a large fill leave their pages scattered over the heap; handed back
// (malloc_trim) before the sort, they make room for it instead of adding to the peak.
FillAnswer FillReport(Database& db, int32_t store, const ReportRequest& request, const FillProgress& progress) {
    FillAnswer answer;
    FilledReport& report = answer.report;
    StartReport(report, request);
    if (!IsReportKind(request.kind)) return answer;
    std::optional<int> failure = FailureOf([&] {
        {
            const FillPageCache cache(db);
            FillContext context(db, store, report, progress);
            FillKind(context, request);
        }
        malloc_trim(0);
        SortByColumn(report, 0);
    });
    if (failure) {
        report.ClearRows();
        report.footer.clear();
        answer.refusal = Refuse(*failure);
    }
    return answer;
}

FillAnswer FillReportInParts(Database& db, int32_t store, const ReportRequest& request, const ReportPart& part,
                             const FillProgress& progress, int64_t rowsHeldWhole) {
    if (request.kind != 4) {
        FillAnswer answer = FillReport(db, store, request, progress);
        if (answer.report.RowCount() > 0) part(answer.report);
        answer.report.ClearRows();
        return answer;
    }
    ReportReading reading;
    FillAnswer answer;
    answer.refusal = reading.Start(db, store, request, 1, rowsHeldWhole, progress);
    while (!answer.refusal) {
        if (reading.Report().RowCount() > 0) part(reading.Report());
        if (!reading.HasMore()) break;
        reading.DropRowsRead(reading.Report().RowCount());
        answer.refusal = reading.ReadMore(1);
    }
    answer.report = reading.TakeReport();
    answer.report.ClearRows();
    return answer;
}

FilledReport::ValueId FilledReport::AddValue(std::string text, double key) {
    if (m_values.size() > std::numeric_limits<ValueId>::max()) throw std::bad_alloc();
    m_values.push_back({std::move(text), key});
    return static_cast<ValueId>(m_values.size() - 1);
}

void FilledReport::AddRow(int32_t goodsId, std::span<const ValueId> values) {
    if (values.size() != columns.size() || (!m_cells.empty() && m_cells.size() != columns.size()))
        throw std::invalid_argument(kWrongCellCount);
    for (ValueId value : values) {
        if (value >= m_values.size()) throw std::invalid_argument("a report cell of an unknown value");
    }
    if (RowCount() >= std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
    m_cells.resize(columns.size());
    for (size_t c = 0; c < values.size(); ++c) m_cells[c].Add(values[c]);
    m_goodsIds.Add(static_cast<uint32_t>(goodsId));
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
    m_goodsIds = {};
}

void FilledReport::DropRows(size_t count) {
    for (CompactColumn& column : m_cells) column.DropRows(count);
    m_goodsIds.DropRows(count);
}

void FilledReport::SortByColumn(size_t column) {
    if (column >= columns.size() || m_cells.empty()) return;
    const CompactColumn& cells = m_cells[column];
    // The column's distinct values ranked once (equal texts, or equal keys, share a rank),
    // instead of collating the cells of every pair of rows.
    const std::vector<ValueId>& distinct = cells.Distinct();
    const bool texts = columns[column].value == ColumnValue::Text;
    auto before = [&](uint32_t a, uint32_t b) {
        const Value& first = m_values[distinct[a]];
        const Value& second = m_values[distinct[b]];
        return texts ? CompareCzech(first.text, second.text) < 0 : first.key < second.key;
    };
    std::vector<uint32_t> locals(distinct.size());
    std::iota(locals.begin(), locals.end(), uint32_t{0});
    std::sort(locals.begin(), locals.end(), before);
    std::vector<uint32_t> ranks(distinct.size());
    uint32_t rank = 0;
    for (size_t i = 0; i < locals.size(); ++i) {
        if (i > 0 && before(locals[i - 1], locals[i])) ++rank;
        ranks[locals[i]] = rank;
    }
    // A counting sort by rank: stable, so rows of equal cells keep the order they had. Each
    // column is moved on its own, the sorted one last, so that no row order is ever held
    // beside the columns.
    std::vector<uint32_t> starts(static_cast<size_t>(rank) + 2, 0);
    for (size_t row = 0; row < RowCount(); ++row) ++starts[ranks[cells.LocalAt(row)] + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    // A sorted report is seldom added to: its columns' look-ups make room for the move.
    auto move = [&](CompactColumn& target) {
        target.DropLookup();
        std::vector<uint32_t> next = starts;
        target.Permute([&](size_t row) { return next[ranks[cells.LocalAt(row)]]++; });
    };
    for (size_t c = 0; c < m_cells.size(); ++c) {
        if (c != column) move(m_cells[c]);
    }
    move(m_goodsIds);
    move(m_cells[column]);
}

void SortByColumn(FilledReport& report, int column) {
    if (column >= 0) report.SortByColumn(static_cast<size_t>(column));
}


// The kinds read by code in a list: whether a period reads more rows than a report holds
// whole, and the reading.
struct ReadableByCode {
    int32_t kind;
    bool (*readsMoreThan)(FillContext& context, int32_t kind, const PeriodParameters& period, int64_t rows);
    ReadingInParts (*read)(FillContext& context, int32_t kind, const PeriodParameters& period);
};
constexpr ReadableByCode kReadableByCode[] = {
    {4, MovementReadsMoreThan, ReadMovementByCode},   {6, IssuesReadMoreThan, ReadIssuesByCode},
    {7, ClientsReadMoreThan, ReadClientsByClientCode}, {9, MovementReadsMoreThan, ReadMovementByCode},
    {11, IssuesReadMoreThan, ReadIssuesByCode},        {12, ClientsReadMoreThan, ReadClientsByClientCode},
    {14, MovementReadsMoreThan, ReadMovementByCode},  {16, IssuesReadMoreThan, ReadIssuesByCode},
    {17, ClientsReadMoreThan, ReadClientsByClientCode}, {20, IssuesReadMoreThan, ReadIssuesByCode},
};

const ReadableByCode* ReadableByCodeOf(int32_t kind) {
    for (const ReadableByCode& readable : kReadableByCode) {
        if (readable.kind == kind) return &readable;
    }
    return nullptr;
}

// A report read by code: the period, the fill's context and look-ups, kept from one part to
// the next (the reading and the count keep references to them). Its parts jump through the
// tables, each page read once or twice, as fast with the page cache of a fill.
struct ReportReading::ByCode {
    ByCode(Database& db, int32_t store, FilledReport& report, const PeriodParameters& period,
           const ReadableByCode& readable, const FillProgress& progress)
        : cache(db),
          period(period),
          progress(progress),
          context(db, store, report, this->progress),
          reading(readable.read(context, readable.kind, this->period)) {}

    const FillPageCache cache;
    const PeriodParameters period;
    const FillProgress progress;
    FillContext context;
    ReadingInParts reading;
};

ReportReading::ReportReading() = default;

ReportReading::~ReportReading() = default;

std::optional<Refusal> ReportReading::Start(Database& db, int32_t store, const ReportRequest& request, size_t rows,
                                            int64_t rowsHeldWhole, const FillProgress& progress) {
    Clear();
    const PeriodParameters period = PeriodOf(request);
    const ReadableByCode* readable = ReadableByCodeOf(request.kind);
    bool byCode = false;
    std::optional<int> failure = FailureOf([&] {
        if (readable == nullptr) return;
        const FillProgress none;
        FillContext context(db, store, m_report, none);
        byCode = readable->readsMoreThan(context, request.kind, period, rowsHeldWhole);
    });
    if (failure) {
        StartReport(m_report, request);
        return Failed(*failure);
    }
    if (!byCode) {
        FillAnswer answer = FillReport(db, store, request, progress);
        Show(std::move(answer.report));
        return answer.refusal;
    }
    StartReport(m_report, request);
    failure = FailureOf([&] {
        m_byCode = std::make_unique<ByCode>(db, store, m_report, period, *readable, progress);
        CountSlices(0);
    });
    return failure ? Failed(*failure) : ReadMore(rows);
}

void ReportReading::Show(FilledReport whole) {
    m_byCode.reset();
    m_report = std::move(whole);
    // The rows dropped go back to the system, or the next large report would come on top
    // of the heap they leave.
    malloc_trim(0);
}

std::optional<Refusal> ReportReading::ReadMore(size_t rows) {
    if (!m_byCode) return std::nullopt;
    const size_t until = rows > SIZE_MAX - m_report.RowCount() ? SIZE_MAX : m_report.RowCount() + rows;
    std::optional<int> failure = FailureOf([&] {
        ReportInParts& reading = *m_byCode->reading.rows;
        while (reading.HasMore() && m_report.RowCount() < until) reading.ReadPart();
        if (!reading.HasMore()) EndReading();
    });
    return failure ? Failed(*failure) : std::nullopt;
}

void ReportReading::EndReading() {
    const ReportInParts& rows = *m_byCode->reading.rows;
    const FooterCount& count = *m_byCode->reading.footer;
    if (count.Done()) {
        rows.CheckEveryLineRead(count.LinesInPeriod());
    } else {
        rows.CheckEveryLineRead(rows.CountLinesInPeriod());
        m_report.footer = rows.Footer();
    }
    m_byCode.reset();
}

FilledReport ReportReading::TakeReport() {
    m_byCode.reset();
    return std::move(m_report);
}

std::optional<Refusal> ReportReading::ReadRest() {
    if (!m_byCode) return std::nullopt;
    Database& db = m_byCode->context.db;
    const int32_t store = m_byCode->context.store;
    const ReportRequest request{m_report.kind, kInputViewKind, m_byCode->period};
    m_byCode.reset();
    FillAnswer answer = FillReport(db, store, request);
    m_report = std::move(answer.report);
    return answer.refusal;
}

bool ReportReading::CountsFooter() const { return m_byCode != nullptr && !m_byCode->reading.footer->Done(); }

std::optional<Refusal> ReportReading::CountFooter() {
    if (!CountsFooter()) return std::nullopt;
    std::optional<int> failure = FailureOf([&] { CountSlices(1); });
    return failure ? Failed(*failure) : std::nullopt;
}

size_t ReportReading::RowCount() const {
    if (m_byCode == nullptr) return m_report.RowCount();
    return static_cast<size_t>(m_byCode->reading.footer->Rows());
}

void ReportReading::CountSlices(size_t slices) {
    FooterCount& count = *m_byCode->reading.footer;
    for (size_t slice = 0; slice < slices && !count.Done(); ++slice) count.CountSlice();
    if (count.Done()) m_report.footer = count.Footer();
}

std::optional<Refusal> ReportReading::Sort(int column) {
    // Read in parts, the rows come in the order of the first column already, which a stable
    // sort by it keeps.
    if (column == 0 && HasMore()) return std::nullopt;
    if (std::optional<Refusal> refusal = ReadRest()) return refusal;
    SortByColumn(m_report, column);
    return std::nullopt;
}

std::optional<Refusal> ReportReading::Failed(int number) {
    m_byCode.reset();
    m_report.ClearRows();
    m_report.footer.clear();
    return Refuse(number);
}

}  // namespace vemoly
