#pragma once
// The report views: a list over the filled report between two bands with the title and
// the footer, sorted by a header click, paged by the navigation commands; a double click
// opens the goods details. One view per class, kept and refilled for every kind it serves;
// the subclasses name their kinds and the size of their print dialog.

#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "core/reports/Report.h"
#include "gui/app/AppServices.h"
#include "gui/reports/ReportModel.h"
#include "gui/stock/CInputCard.h"

namespace vemoly::gui {

// The wait cursor for the life of one step (filling, sorting, writing a file).
struct WaitCursor {
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// One column box of the print dialog "Tisk sestavy".
struct PrintColumnBox {
    std::string label;
    bool ticked = true;
};

class CSestavaView : public QWidget {
    Q_OBJECT
public:
    // `viewClass` is the number in the class's name: the print dialog's number of boxes.
    CSestavaView(AppServices& services, int viewClass, QWidget* parent = nullptr);

    int ViewClass() const { return m_viewClass; }
    // Whether this class serves a report kind.
    bool Serves(int32_t kind) const;

    // Fills the view for the request (the current report kind becomes its kind); a failure
    // is shown and leaves the view empty with the report's title and columns.
    void RunReport(const ReportRequest& request);
    // Shows a report filled elsewhere.
    void ShowReport(FilledReport report);
    // Drops the rows, keeping nothing for the next request.
    void ClearReport();
    // The list gets the focus, with row 0 selected when there are rows.
    void FocusList();

    // The report as shown: title, footer, columns and the rows read so far, in the view's
    // current order.
    const FilledReport& Report() const { return m_model.Report(); }
    // The report with every row, those left read first (a failure is shown and answers
    // nullptr), for what acts on the whole report: printing and the files.
    const FilledReport* WholeReport();
    // The parameters of the last request run (the overdue reports' day for the reminders).
    const ReportParameters& Parameters() const { return m_parameters; }
    // The print dialog's boxes, one per printable column, as many as the class's dialog has.
    std::vector<PrintColumnBox> PrintColumns() const;
    // The on-screen column widths, which the printed columns follow.
    std::vector<int> ColumnWidths() const;

    bool CanNavigate(Navigation move) const;
    void Navigate(Navigation move);
    std::optional<int> SelectedRow() const;
    void SortByColumn(int column);

    QTableView* List() const { return m_list; }
    ReportModel& Model() { return m_model; }

protected:
    // A report view left is cleared: it is filled again when shown, and a reading left
    // open would keep its statements on the database.
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int BandHeight() const;
    void SetColumnWidths();
    void SelectRow(int row);
    // Paints the bands again (a reading may have counted the footer) and shows the failure
    // of a reading, which leaves the view empty with the title and columns.
    void Refresh(const std::optional<Refusal>& refusal);
    // Counts the next slice of the footer, and the one after it while the list waits for
    // input, until the footer is shown.
    void CountFooter();
    void OpenRowDetail(const QModelIndex& index);

    AppServices& m_services;
    int m_viewClass;
    ReportModel m_model;
    ReportParameters m_parameters;
    QTableView* m_list;
    QTimer* m_footerCount;
};

// The report view classes, named by the size of their print dialog; each serves the kinds
// that the catalogue gives it.
template <int kViewClass>
class CSestavaViewOf : public CSestavaView {
public:
    explicit CSestavaViewOf(AppServices& services, QWidget* parent = nullptr)
        : CSestavaView(services, kViewClass, parent) {}
};
using CSestavaView3 = CSestavaViewOf<3>;
using CSestavaView5 = CSestavaViewOf<5>;
using CSestavaView6 = CSestavaViewOf<6>;
using CSestavaView7 = CSestavaViewOf<7>;
using CSestavaView8 = CSestavaViewOf<8>;
using CSestavaView9 = CSestavaViewOf<9>;
using CSestavaView10 = CSestavaViewOf<10>;
using CSestavaView12 = CSestavaViewOf<12>;

// The view of the class that serves `kind`, or nullptr for a kind that names no report.
CSestavaView* CreateReportView(AppServices& services, int32_t kind, QWidget* parent);

}  // namespace vemoly::gui
