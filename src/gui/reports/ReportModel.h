#pragma once
// The list model of a report view: the cells of the filled report, handed out on demand,
// so that the list itself holds no text.

#include <QAbstractTableModel>

#include "core/reports/Report.h"

namespace vemoly::gui {

class ReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    const FilledReport& Report() const { return m_report; }
    void SetReport(FilledReport report);
    void Clear() { SetReport({}); }
    // Sorts by one column as a header click does.
    void Sort(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    FilledReport m_report;
};

}  // namespace vemoly::gui
