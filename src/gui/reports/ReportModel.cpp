#include "gui/reports/ReportModel.h"

namespace vemoly::gui {
namespace {

Qt::Alignment AlignmentOf(const ReportColumn& column) {
    return (column.align == ColumnAlign::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

void ReportModel::SetReport(FilledReport report) {
    beginResetModel();
    m_report = std::move(report);
    endResetModel();
}

void ReportModel::Sort(int column) {
    beginResetModel();
    SortByColumn(m_report, column);
    endResetModel();
}

int ReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_report.RowCount());
}

int ReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_report.columns.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    auto row = static_cast<size_t>(index.row());
    auto column = static_cast<size_t>(index.column());
    if (role == Qt::DisplayRole) return QString::fromStdString(m_report.Cell(row, column));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(m_report.columns[column]));
    return {};
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(m_report.columns[static_cast<size_t>(section)].heading);
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(AlignmentOf(m_report.columns[static_cast<size_t>(section)]));
    }
    return {};
}

}  // namespace vemoly::gui
