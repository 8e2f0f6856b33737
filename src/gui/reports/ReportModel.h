#pragma once
// The list model of a report view: the cells of the report, handed out on demand, so that
// the list itself holds no text. A report read a goods code at a time gets its next rows
// when the list reaches the end of those read (Qt's fetchMore).

#include <QAbstractTableModel>
#include <functional>

#include "core/reports/Report.h"

namespace vemoly::gui {

class ReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Rows read at once, and read each time the list reaches the end of those read.
    static constexpr size_t kRowsAtOnce = 512;

    const FilledReport& Report() const { return m_reading.Report(); }
    // Reads the report of the request, its first rows at once.
    std::optional<Refusal> Read(Database& db, int32_t store, const ReportRequest& request);
    // How many lots and issue lines a report is read whole for (the tests take a few).
    void SetRowsHeldWhole(int64_t rows) { m_rowsHeldWhole = rows; }
    void SetReport(FilledReport report);
    void Clear() { SetReport({}); }
    // Reads every row left, for what acts on the whole report.
    std::optional<Refusal> ReadRest();
    // Sorts every row by one column as a header click does.
    std::optional<Refusal> Sort(int column);
    // Whether the footer is still being counted, and the next slice of that count.
    bool CountsFooter() const { return m_reading.CountsFooter(); }
    std::optional<Refusal> CountFooter();
    // Told when a reading that the list asked for failed (the rows are then gone).
    void OnReadFailure(std::function<void(const Refusal&)> failed) { m_failed = std::move(failed); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    // Changes the reading through `change`, then tells the list of it.
    std::optional<Refusal> Reset(const std::function<std::optional<Refusal>()>& change);
    // Reads more rows through `read`, then tells the list of the rows added after those it
    // knows (the rows before stay as they were).
    std::optional<Refusal> Grow(const std::function<std::optional<Refusal>()>& read);

    ReportReading m_reading;
    int m_rows = 0;  // the rows the list has been told of
    int64_t m_rowsHeldWhole = kRowsHeldWhole;
    std::function<void(const Refusal&)> m_failed;
};

}  // namespace vemoly::gui
