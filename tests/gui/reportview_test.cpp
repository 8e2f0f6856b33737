#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "common/TestRows.h"
#include "gui/app/CommandTable.h"
#include "gui/printing/PrintCommands.h"
#include "gui/reports/CSestavaView.h"
#include "gui/stock/GoodsForms.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;

namespace {

// A goods-below-limit report of `rows` rows, goods ids from 1.
FilledReport LimitReport(int rows) {
    FilledReport report;
    report.kind = 19;
    report.title = "Seznam zboží se zůstatkem na vemolě menším než 5,00";
    report.footer = "nalezeno záznamů: " + std::to_string(rows) + " ";
    report.columns = ReportColumns(19);
    for (int i = 0; i < rows; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "K%03d", i);
        report.AddRow(i + 1, {{code, 0}, {"Šroub " + std::to_string(i), 0}, {"1,00", 1}});
    }
    return report;
}

// Each row's cells joined, in the order shown.
std::vector<std::string> Rows(const FilledReport& report) {
    std::vector<std::string> rows;
    for (size_t row = 0; row < report.RowCount(); ++row) {
        std::string line;
        for (size_t column = 0; column < report.columns.size(); ++column) line += report.Cell(row, column) + "|";
        rows.push_back(line);
    }
    return rows;
}

// Report 4 of 40 goods codes, each a lot and 15 issue lines: 640 rows, 16 a code.
struct DetailedMovements {
    static constexpr int kCodes = 40, kLinesOfACode = 15, kRows = kCodes * (kLinesOfACode + 1);
    const ReportRequest request{4, kInputViewKind, PeriodParameters{}};
    FilledReport filled;

    explicit DetailedMovements(test::FakeServices& services) {
        CVemolDoc& doc = services.Doc();
        const int32_t client = test::AddRow(doc, test::TestClient{});
        for (int goods = 1; goods <= kCodes; ++goods) {
            const LotKey lot = test::AddRow(doc, test::TestLot{.goodsId = goods, .receipt = goods,
                                                               .code = "K" + std::to_string(100 + goods)});
            for (int line = 0; line < kLinesOfACode; ++line)
                test::AddRow(doc, test::TestIssueLine{.lot = lot, .number = goods * 100 + line, .client = client});
        }
        filled = FillReport(doc.Db(), doc.ActiveStoreId(), request).report;
    }
};

// A report view read a goods code at a time.
std::unique_ptr<CSestavaView> ReadByCode(test::FakeServices& services, const DetailedMovements& movements) {
    std::unique_ptr<CSestavaView> view(CreateReportView(services, 4, nullptr));
    view->resize(900, 500);
    view->show();
    view->Model().SetRowsHeldWhole(0);
    view->RunReport(movements.request);
    return view;
}

int SumOfWidths(const CSestavaView& view) {
    int sum = 0;
    for (int width : view.ColumnWidths()) sum += width;
    return sum;
}

}  // namespace

class ReportViewTest : public QObject {
    Q_OBJECT
private slots:
    void listSitsBetweenTheBandsAndColumnsFillIt() {
        test::FakeServices services;
        CSestavaView3 view(services);
        view.resize(800, 500);
        view.show();
        view.ShowReport(LimitReport(3));
        QCOMPARE(view.List()->geometry(), QRect(10, 28, 780, 444));
        QTableView* list = view.List();
        QCOMPARE(SumOfWidths(view), list->viewport()->width());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        test::GrabIfAsked(&view, "report-view-limit");

        // A long report keeps room for the vertical scroll bar and still shows no
        // horizontal one.
        view.ShowReport(LimitReport(120));
        QCOMPARE(SumOfWidths(view),
                 780 - 2 * list->frameWidth() - list->verticalScrollBar()->sizeHint().width());
        view.resize(1000, 500);
        QCOMPARE(SumOfWidths(view),
                 980 - 2 * list->frameWidth() - list->verticalScrollBar()->sizeHint().width());
        // Narrower than the defaults: the defaults stay.
        view.resize(400, 300);
        QCOMPARE(view.ColumnWidths(), (std::vector<int>{160, 320, 160}));
    }

    void navigationOfAnEmptyAndAFilledReport() {
        test::FakeServices services;
        CSestavaView3 view(services);
        view.resize(800, 500);
        view.show();
        view.ShowReport(LimitReport(0));
        view.FocusList();
        for (Navigation move : {Navigation::First, Navigation::Last, Navigation::Next, Navigation::Prev,
                                Navigation::NextPage, Navigation::PrevPage}) {
            QVERIFY(!view.CanNavigate(move));
        }
        view.ShowReport(LimitReport(45));
        view.FocusList();
        QCOMPARE(view.SelectedRow(), std::optional<int>(0));
        QVERIFY(!view.CanNavigate(Navigation::Prev));
        view.Navigate(Navigation::NextPage);
        QCOMPARE(view.SelectedRow(), std::optional<int>(40));
        view.Navigate(Navigation::Last);
        QCOMPARE(view.SelectedRow(), std::optional<int>(44));
        QVERIFY(view.List()->viewport()->rect().intersects(
            view.List()->visualRect(view.List()->model()->index(44, 0))));
        view.Navigate(Navigation::Prev);
        QCOMPARE(view.SelectedRow(), std::optional<int>(43));
        view.Navigate(Navigation::First);
        QCOMPARE(view.SelectedRow(), std::optional<int>(0));
        QCOMPARE(view.List()->model()->data(view.List()->model()->index(0, 2), Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
    }

    void printColumnsFollowTheClassDialog() {
        test::FakeServices services;
        CSestavaView3 view(services);
        FilledReport report = LimitReport(1);
        report.columns[1].printLabel = "Název zboží";
        report.columns[2].printTicked = false;
        view.ShowReport(report);
        std::vector<PrintColumnBox> boxes = view.PrintColumns();
        QCOMPARE(boxes.size(), size_t{3});
        QCOMPARE(QString::fromStdString(boxes[1].label), QStringLiteral("Název zboží"));
        QVERIFY(boxes[0].ticked);
        QVERIFY(!boxes[2].ticked);
        QCOMPARE(view.ViewClass(), 3);
        QVERIFY(view.Serves(19));
        QVERIFY(!view.Serves(3));
    }

    void doubleClickAndEnterOpenTheGoodsDetails() {
        test::FakeServices services;
        test::AddRow(services.Doc(), test::TestLot{.goodsId = 2, .code = "K001", .name = "Šroub 1"});
        CSestavaView3 view(services);
        view.resize(800, 500);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.ShowReport(LimitReport(3));
        QTableView* list = view.List();
        QStringList titles;
        auto close = [&titles](QWidget* modal) {
            titles << modal->windowTitle();
            static_cast<QDialog*>(modal)->reject();
        };
        test::ModalDriver driver({close, close});
        QRect row1 = list->visualRect(list->model()->index(1, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row1.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row1.center());
        QCOMPARE(titles, QStringList{QStringLiteral("Podrobné informace o zboží")});
        QCOMPARE(view.focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(titles.size(), 2);
        QCOMPARE(driver.Pending(), size_t{0});
    }

    // The first rows at once and the footer as soon as the view waits for input, the next
    // rows when the list is scrolled to the end of those read, also by the keyboard; every
    // row for End, a header click and what acts on the whole report; a view left drops its
    // rows.
    void detailedMovementsAreReadAsTheListReachesTheirEnd() {
        test::FakeServices services;
        const DetailedMovements movements(services);
        const std::vector<std::string> whole = Rows(movements.filled);
        QCOMPARE(whole.size(), size_t{DetailedMovements::kRows});
        auto firstRowsOnly = [&](CSestavaView& view) {
            const std::vector<std::string> read = Rows(view.Report());
            return read.size() == ReportModel::kRowsAtOnce && view.List()->model()->rowCount() == 512 &&
                   std::equal(read.begin(), read.end(), whole.begin());
        };

        // The footer comes once the view has waited for input.
        std::unique_ptr<CSestavaView> scrolled = ReadByCode(services, movements);
        QVERIFY(firstRowsOnly(*scrolled));
        QVERIFY(scrolled->Model().CountsFooter());
        QCOMPARE(scrolled->Report().footer, std::string());
        QTRY_VERIFY(!scrolled->Model().CountsFooter());
        QCOMPARE(scrolled->Report().footer, movements.filled.footer);
        QScrollBar* bar = scrolled->List()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QCOMPARE(Rows(scrolled->Report()), whole);
        QCOMPARE(scrolled->List()->model()->rowCount(), DetailedMovements::kRows);
        scrolled->hide();
        QCOMPARE(scrolled->Report().RowCount(), size_t{0});
        QVERIFY(!scrolled->Model().canFetchMore({}));

        std::unique_ptr<CSestavaView> keyed = ReadByCode(services, movements);
        keyed->FocusList();
        QTest::keyClick(keyed->List(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(keyed->SelectedRow(), std::optional<int>(511));
        QCOMPARE(keyed->List()->model()->rowCount(), DetailedMovements::kRows);

        std::unique_ptr<CSestavaView> last = ReadByCode(services, movements);
        last->FocusList();
        last->Navigate(Navigation::Last);
        QCOMPARE(last->SelectedRow(), std::optional<int>(DetailedMovements::kRows - 1));

        std::unique_ptr<CSestavaView> sorted = ReadByCode(services, movements);
        sorted->SortByColumn(8);
        FilledReport filledSorted = FillReport(services.Doc().Db(), services.Doc().ActiveStoreId(), movements.request).report;
        SortByColumn(filledSorted, 8);
        QCOMPARE(Rows(sorted->Report()), Rows(filledSorted));

        // Printed through the print command: the print dialog, the printer's.
        std::unique_ptr<CSestavaView> printed = ReadByCode(services, movements);
        QVERIFY(firstRowsOnly(*printed));
        InstallPrintCommands(services, [&printed] { return printed.get(); });
        test::ModalDriver driver({test::AcceptForm(), test::AcceptForm()});
        services.RunCommand(CommandId::PrintReport);
        QCOMPARE(driver.Pending(), size_t{0});
        QCOMPARE(Rows(printed->Report()), whole);
        QCOMPARE(printed->Report().footer, movements.filled.footer);
        QCOMPARE(printed->List()->model()->rowCount(), DetailedMovements::kRows);
        const QString text = services.PrintedText();
        QVERIFY2(text.contains(QStringLiteral("K140")), qPrintable(text.right(400)));
        QVERIFY(text.contains(QString::fromStdString(movements.filled.footer.substr(0, 20))));
    }
};

QTEST_MAIN(ReportViewTest)
#include "reportview_test.moc"
