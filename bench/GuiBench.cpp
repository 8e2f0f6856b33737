// The main window on a large store, as a user meets it: start-up to a usable window, each
// of the five cards, the goods chooser, the return card's search, its list's next rows and
// its sorting by a click on a column header, the receipt and issue lists and two report
// views, each timed once, then the peak resident memory. Runs on the offscreen platform
// unless another one is set.
//
//     bench_GuiBench PROGRAM_DIR   (a directory whose Vemol.mdb holds the store)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <cstdio>
#include <functional>

#include "core/app/Settings.h"
#include "core/reports/Report.h"
#include "core/store/CVemolDoc.h"
#include "gui/app/CMainFrame.h"
#include "gui/reports/CSestavaView.h"
#include "gui/reports/ReportCommands.h"
#include "gui/stock/CPageVraceni.h"
#include "gui/stock/GoodsForms.h"
#include "gui/stock/MovementListForms.h"

using namespace vemoly;
using namespace vemoly::gui;

namespace {

long PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Runs `step` and the events it posted (layout, painting), and prints the time taken and
// the peak resident memory so far, which tells the step that raised it.
void Time(const char* what, const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents();
    std::printf("%-32s %8.3f s %6ld MB\n", what, static_cast<double>(timer.nsecsElapsed()) / 1e9,
                PeakResidentMegabytes());
}

// As the report menu does: the rows of the report shown now are dropped before the next
// one is filled.
void ShowReport(CMainFrame& frame, int32_t kind, ReportParameters parameters) {
    if (CSestavaView* shown = ShownReportView(frame)) shown->ClearReport();
    CSestavaView* view = CreateReportView(frame, kind, &frame);
    ReportRequest request{kind, kInputViewKind, std::move(parameters)};
    frame.ShowView(CMainFrame::ViewKind::Report, view, [view, &request] { view->RunReport(request); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_DIR\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::string dir = argv[1];
    std::unique_ptr<CVemolDoc> doc;
    Settings settings;
    std::unique_ptr<CMainFrame> frame;
    bool started = false;
    Time("start-up to the receipt card", [&] {
        doc = std::make_unique<CVemolDoc>(dir);
        frame = std::make_unique<CMainFrame>(*doc, settings, dir);
        frame->show();
        started = frame->OpenStartStore();
    });
    if (!started) return 1;
    QTabWidget* sheet = frame->InputView()->Sheet();
    for (int card = 1; card <= sheet->count(); ++card) {
        const int index = card % sheet->count();  // the receipt card last, back from the others
        Time(qPrintable(QStringLiteral("card %1").arg(sheet->tabText(index).trimmed())),
             [&] { sheet->setCurrentIndex(index); });
    }
    Time("goods chooser", [&] {
        CGoodsChooserDlg chooser(*frame, false, frame.get());
        chooser.show();
        QApplication::processEvents();
    });
    auto* returns = frame->findChild<CPageVraceni*>();
    sheet->setCurrentWidget(returns);
    Time("return card's search (all)", [&] { returns->Search(); });
    auto* issued = returns->findChild<CListTable*>("issued");
    Time("return list, next rows", [&] { issued->scrollToBottom(); });
    // Each column clicked on a fresh search, the figures last: their order has no index, so
    // their click reads every line.
    for (auto [what, column] :
         {std::pair{"return list by code", kIssuedCode}, std::pair{"return list by name", kIssuedName},
          std::pair{"return list by client", kIssuedClient},
          std::pair{"return list by issue day", kIssuedDay},
          std::pair{"return list by pieces out", kIssuedOut}}) {
        returns->Search();
        Time(what, [&, column = column] { issued->horizontalHeader()->sectionClicked(column); });
        Time("return list sorted, next rows", [&] { issued->scrollToBottom(); });
    }
    sheet->setCurrentIndex(0);
    for (auto [what, list] : {std::pair{"receipt list", MovementList::ReceiptSlip},
                              std::pair{"issue list", MovementList::IssueSlip}}) {
        Time(what, [&, list = list] {
            CMovementListDlg form(*frame, list, {}, frame.get());
            form.show();
            QApplication::processEvents();
        });
    }
    // A report read by code shows its first rows and counts its footer while it waits for
    // input.
    auto showWholePeriod = [&](int32_t kind) {
        Time(qPrintable(QStringLiteral("report %1 (whole period)").arg(kind)),
             [&] { ShowReport(*frame, kind, PeriodParameters{}); });
        CSestavaView* shown = ShownReportView(*frame);
        if (!shown->Model().CountsFooter()) return shown;
        Time(qPrintable(QStringLiteral("report %1, footer counted").arg(kind)), [&] {
            while (shown->Model().CountsFooter()) QApplication::processEvents();
        });
        return shown;
    };
    CSestavaView* report = showWholePeriod(4);
    Time("report 4, next rows", [&] { report->List()->scrollToBottom(); });
    Time("report 4 sorted (all)", [&] { report->List()->horizontalHeader()->sectionClicked(1); });
    Time("report 8", [&] { ShowReport(*frame, 8, std::monostate{}); });
    for (const int32_t kind : {6, 7, 9, 11, 12, 14, 16, 17, 20}) showWholePeriod(kind);
    std::printf("%-32s %8ld MB\n", "peak resident memory", PeakResidentMegabytes());
    return 0;
}
