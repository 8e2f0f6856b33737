#include "gui/reports/ReportModel.h"

namespace vemoly::gui {
namespace {

Qt::Alignment AlignmentOf(const ReportColumn& column) {
    return (column.align == ColumnAlign::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

std::optional<Refusal> ReportModel::Reset(const std::function<std::optional<Refusal>()>& change) {
    beginResetModel();
    std::optional<Refusal> refusal = change();
    m_rows = static_cast<int>(Report().RowCount());
    endResetModel();
    return refusal;
}

std::optional<Refusal> ReportModel::Read(Database& db, int32_t store, const ReportRequest& request) {
    return Reset([&] { return m_reading.Start(db, store, request, kRowsAtOnce, m_rowsHeldWhole); });
}

void ReportModel::SetReport(FilledReport report) {
    Reset([&] {
        m_reading.Show(std::move(report));
        return std::nullopt;
    });
}

std::optional<Refusal> ReportModel::Sort(int column) {
    return Reset([&] { return m_reading.Sort(column); });
}

std::optional<Refusal> ReportModel::ReadRest() {
    return Grow([&] { return m_reading.ReadRest(); });
}

std::optional<Refusal> ReportModel::Grow(const std::function<std::optional<Refusal>()>& read) {
    if (!m_reading.HasMore()) return std::nullopt;
    std::optional<Refusal> refusal = read();
    const int rows = static_cast<int>(Report().RowCount());
    if (refusal) {
        // The reading dropped its rows.
        Reset([] { return std::nullopt; });
    } else if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    }
    return refusal;
}

std::optional<Refusal> ReportModel::CountFooter() {
    std::optional<Refusal> refusal = m_reading.CountFooter();
    // The reading dropped its rows.
    if (refusal) Reset([] { return std::nullopt; });
    return refusal;
}

bool ReportModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && m_reading.HasMore(); }

void ReportModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid()) return;
    std::optional<Refusal> refusal = Grow([&] { return m_reading.ReadMore(kRowsAtOnce); });
    if (refusal && m_failed) m_failed(*refusal);
}

int ReportModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int ReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Report().columns.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    // The rows the reading holds: a failed reading drops them before the list hears of it.
    auto row = static_cast<size_t>(index.row());
    if (!index.isValid() || row >= Report().RowCount()) return {};
    auto column = static_cast<size_t>(index.column());
    if (role == Qt::DisplayRole) return QString::fromStdString(Report().Cell(row, column));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(Report().columns[column]));
    return {};
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const ReportColumn& column = Report().columns[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole) return QString::fromStdString(column.heading);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(column));
    return {};
}

}  // namespace vemoly::gui
