#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>

#include "common/ReportText.h"
#include "common/TestRows.h"
#include "core/reports/ReportViewRules.h"
#include "core/reports/ReportWriters.h"
#include "core/store/DateValue.h"
#include "gui/app/CommandTable.h"
#include "gui/codelists/ClientForms.h"
#include "gui/reports/CSestavaView.h"
#include "gui/reports/ParameterDialogs.h"
#include "gui/reports/ReportCommands.h"
#include "gui/stock/GoodsForms.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"
#include "support/RunningProgram.h"

using namespace vemoly;
using namespace vemoly::gui;

namespace {

// The menu entry of a report kind.
QAction* ReportAction(test::RunningProgram& program, int32_t kind) {
    const std::vector<ReportEntry>& entries = ReportEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].kind == kind) return program.frame->ReportActions().at(i);
    }
    return nullptr;
}

// 120 lots with something left, codes K000 ... K119 entered from the highest, names in
// another order.
void AddHundredTwentyLots(CVemolDoc& doc) {
    for (int i = 0; i < 120; ++i) {
        char code[8];
        char name[24];
        std::snprintf(code, sizeof code, "K%03d", 119 - i);
        std::snprintf(name, sizeof name, "Položka %03d", (i * 7) % 120);
        test::AddRow(doc, test::TestLot{.goodsId = i,
                                        .receipt = i,
                                        .date = 20070305,
                                        .bought = 10,
                                        .remaining = 1 + i,
                                        .code = code,
                                        .name = name,
                                        .total = 100,
                                        .document = "FA-2007/15"});
    }
}

// A small store with every movement: lots, clients, issues partly returned and overdue.
void AddMovements(CVemolDoc& doc) {
    test::AddRow(doc, test::TestLot{.goodsId = 1,
                                    .receipt = 1,
                                    .date = 20070305,
                                    .bought = 10,
                                    .remaining = 6,
                                    .code = "KLADIVO",
                                    .name = "Kladivo <velké> & těžké",
                                    .total = 1500,
                                    .document = "FA-2007/15"});
    test::AddRow(doc, test::TestLot{.goodsId = 2,
                                    .receipt = 2,
                                    .date = 20070310,
                                    .bought = 4,
                                    .remaining = 1,
                                    .code = "PILA",
                                    .name = "Pila ocaska",
                                    .total = 1000,
                                    .document = "FA-2007/16"});
    test::AddRow(doc, test::TestClient{.id = 1, .code = "NOVAK", .firstName = "Jan", .surname = "Novák"});
    test::AddRow(doc,
                 test::TestClient{.id = 2, .code = "SVOBODA", .firstName = "Petr", .surname = "Svoboda"});
    test::AddRow(doc, test::TestIssueLine{.lot = {-1, 1, 1},
                                          .number = 1,
                                          .client = 1,
                                          .date = 20070320,
                                          .out = 1,
                                          .issued = 3,
                                          .lastReturn = 20070325});
    test::AddRow(doc, test::TestIssueLine{.lot = {-1, 2, 2},
                                          .number = 2,
                                          .client = 2,
                                          .date = 20070321,
                                          .out = 3,
                                          .issued = 3,
                                          .returnBy = 20070401});
    test::AddRow(doc, test::TestIssueLine{.lot = {-1, 1, 1},
                                          .number = 3,
                                          .client = 2,
                                          .date = 20070322,
                                          .out = 1,
                                          .issued = 1,
                                          .returnBy = 20070401});
}

void ClickRow(QTableView* list, int row) {
    QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

QString CellText(QTableView* list, int row, int column) {
    return list->model()->index(row, column).data().toString();
}

// Types `name` into the save dialog and confirms it.
test::ModalStep SaveAs(QString* shownFolder, QString* shownFile, const QString& name) {
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) return;
        *shownFolder = dialog->directory().absolutePath();
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        *shownFile = fileName->text();
        fileName->setText(name);
        static_cast<QDialog*>(dialog)->accept();
    };
}

}  // namespace

class ReportMenuTest : public QObject {
    Q_OBJECT
private slots:
    void openThroughTheMenuSortAndPage() {
        test::RunningProgram program;
        QVERIFY(program.started);
        AddHundredTwentyLots(program.doc);
        ReportAction(program, 3)->trigger();
        QCOMPARE(program.frame->ShownView(), CMainFrame::ViewKind::Report);
        CSestavaView* view = ShownReportView(*program.frame);
        QVERIFY(view != nullptr);
        QCOMPARE(view->ViewClass(), 9);
        QTableView* list = view->List();
        QCOMPARE(list->model()->rowCount(), 120);
        QCOMPARE(view->SelectedRow(), std::optional<int>(0));
        QCOMPARE(CellText(list, 0, 0), QStringLiteral("K000"));

        test::ClickHeader(list, 1);
        QCOMPARE(CellText(list, 0, 1), QStringLiteral("Položka 000"));
        QCOMPARE(CellText(list, 119, 1), QStringLiteral("Položka 119"));
        test::GrabIfAsked(program.frame.get(), "report-kind-3-sorted");

        ClickRow(list, 100);
        QCOMPARE(view->SelectedRow(), std::optional<int>(100));
        program.frame->RunCommand(CommandId::NavNextPage);
        QCOMPARE(view->SelectedRow(), std::optional<int>(119));
        QVERIFY(!program.Enabled(CommandId::NavNext));
        QVERIFY(!program.Enabled(CommandId::NavNextPage));
        QVERIFY(program.Enabled(CommandId::NavPrev));
        ClickRow(list, 100);
        program.frame->RunCommand(CommandId::NavPrevPage);
        QCOMPARE(view->SelectedRow(), std::optional<int>(60));
        ClickRow(list, 10);
        program.frame->RunCommand(CommandId::NavPrevPage);
        QCOMPARE(view->SelectedRow(), std::optional<int>(0));
        QVERIFY(!program.Enabled(CommandId::NavPrev));
        program.frame->RunCommand(CommandId::NavLast);
        QCOMPARE(view->SelectedRow(), std::optional<int>(119));

        // Back to the input view, and the same class serves its kind again.
        program.frame->RunCommand(CommandId::ViewInput);
        QCOMPARE(program.frame->ShownView(), CMainFrame::ViewKind::Input);
        QVERIFY(!program.Enabled(CommandId::ReportToHtml));
        ReportAction(program, 3)->trigger();
        QCOMPARE(ShownReportView(*program.frame), view);
    }

    // Every report of the three submenus through its form, and the search result; each form
    // and view is saved as a picture when asked.
    void everyReportKindThroughItsForm() {
        test::RunningProgram program;
        AddMovements(program.doc);
        program.frame->resize(1000, 640);
        for (const ReportEntry& entry : ReportEntries()) {
            const int32_t kind = entry.kind;
            const QString name = QStringLiteral("report-kind-%1").arg(kind);
            std::unique_ptr<test::ModalDriver> driver;
            if (ParameterFormOf(kind) != ParameterForm::None) {
                driver =
                    std::make_unique<test::ModalDriver>(std::vector<test::ModalStep>{[name](QWidget* modal) {
                        if (auto* limit = qobject_cast<CLimitParamsDlg*>(modal)) limit->Limit()->setText("5");
                        test::GrabIfAsked(modal, name + QStringLiteral("-form"));
                        static_cast<QDialog*>(modal)->accept();
                        if (modal->isVisible()) static_cast<QDialog*>(modal)->reject();
                    }});
            }
            ReportAction(program, kind)->trigger();
            if (driver) QCOMPARE(driver->Pending(), size_t{0});
            CSestavaView* view = ShownReportView(*program.frame);
            QVERIFY2(view != nullptr, qPrintable(name));
            QCOMPARE(view->Report().kind, kind);
            QCOMPARE(std::optional<int>(view->ViewClass()), ReportViewClassOf(kind));
            QVERIFY2(view->List()->model()->rowCount() > 0, qPrintable(name));
            QCOMPARE(view->List()->model()->columnCount(), static_cast<int>(view->Report().columns.size()));
            QCOMPARE(static_cast<int>(view->PrintColumns().size()), view->ViewClass());
            test::GrabIfAsked(program.frame.get(), name);
        }
        program.frame->RunCommand(CommandId::ViewSearch);
        test::ClickButton(program.frame->CurrentView(), QStringLiteral("    Vyhledat"));
        CSestavaView* result = ShownReportView(*program.frame);
        QVERIFY(result != nullptr);
        QCOMPARE(result->Report().kind, kSearchResultKind);
        QCOMPARE(result->List()->model()->rowCount(), 2);
        test::GrabIfAsked(program.frame.get(), "report-kind-18");
    }

    void periodFormKeepsTheInputAndFocusesTheRefusedField() {
        test::RunningProgram program;
        AddHundredTwentyLots(program.doc);
        QStringList texts;
        QString keptFrom, keptTo;
        bool focusOnTo = false;
        test::ModalDriver driver({
            [](QWidget* modal) {
                auto* form = qobject_cast<CPeriodParamsDlg*>(modal);
                if (form == nullptr) return;
                form->From()->setText(" 1.1.2007 ");
                form->To()->setText("31.2.2007");
                test::GrabIfAsked(form, "parameters-receipt");
                form->accept();
            },
            test::PressInBox("OK", &texts),
            [&](QWidget* modal) {
                auto* form = qobject_cast<CPeriodParamsDlg*>(modal);
                if (form == nullptr) return;
                keptFrom = form->From()->text();
                keptTo = form->To()->text();
                focusOnTo = form->focusWidget() == form->To();
                form->To()->setText("31.12.2007");
                form->accept();
                if (form->isVisible()) form->reject();
            },
        });
        ReportAction(program, 5)->trigger();
        QCOMPARE(driver.Pending(), size_t{0});
        QCOMPARE(texts, QStringList{QString::fromUtf8(CatalogueText(81))});
        QCOMPARE(keptFrom, QStringLiteral("1.1.2007"));
        QCOMPARE(keptTo, QStringLiteral("31.2.2007"));
        QVERIFY(focusOnTo);
        CSestavaView* view = ShownReportView(*program.frame);
        QVERIFY(view != nullptr);
        QCOMPARE(view->Report().kind, 5);
        QCOMPARE(view->List()->model()->rowCount(), 120);
        QCOMPARE(QString::fromStdString(view->Report().title),
                 QStringLiteral("Příjem zboží od  1. 1.2007 do 31.12.2007"));

        // The next time the form starts with what it was confirmed with.
        QString startFrom, startTo;
        test::ModalDriver again({[&](QWidget* modal) {
            auto* form = qobject_cast<CPeriodParamsDlg*>(modal);
            if (form == nullptr) return;
            startFrom = form->From()->text();
            startTo = form->To()->text();
            form->reject();
        }});
        ReportAction(program, 5)->trigger();
        QCOMPARE(again.Pending(), size_t{0});
        QCOMPARE(startFrom, QStringLiteral("1.1.2007"));
        QCOMPARE(startTo, QStringLiteral("31.12.2007"));
        // Cancelled: the report stays as it was.
        QCOMPARE(ShownReportView(*program.frame), view);
        QCOMPARE(view->List()->model()->rowCount(), 120);
    }

    void issueFormPicksGoodsAndClientFromTheirChoosers() {
        test::RunningProgram program;
        AddMovements(program.doc);
        QString goodsCode, goodsName, clientCode, chosenGoods;
        auto pick = [](QWidget* form, int which) {
            QList<QPushButton*> buttons;
            for (QPushButton* button : form->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("...")) buttons << button;
            }
            buttons.at(which)->click();
        };
        auto chooseFirst = [](QWidget* modal) {
            if (auto* goods = qobject_cast<CGoodsChooserDlg*>(modal)) goods->List()->SelectFirst();
            if (auto* client = qobject_cast<CChooseClientDlg*>(modal)) client->List()->SelectFirst();
            static_cast<QDialog*>(modal)->accept();
        };
        test::ModalDriver driver({
            [&](QWidget* modal) { pick(modal, 0); },
            [&](QWidget* modal) {
                if (auto* goods = qobject_cast<CGoodsChooserDlg*>(modal))
                    chosenGoods = goods->List()->item(0, 0)->text();
                chooseFirst(modal);
            },
            [&](QWidget* modal) {
                auto* form = qobject_cast<CPeriodParamsDlg*>(modal);
                if (form == nullptr) return;
                goodsCode = form->Goods()->text();
                goodsName = form->GoodsName()->text();
                pick(modal, 1);
            },
            chooseFirst,
            [&](QWidget* modal) {
                auto* form = qobject_cast<CPeriodParamsDlg*>(modal);
                if (form == nullptr) return;
                clientCode = form->Client()->text();
                form->accept();
                if (form->isVisible()) form->reject();
            },
        });
        ReportAction(program, 6)->trigger();
        QCOMPARE(driver.Pending(), size_t{0});
        QCOMPARE(goodsCode, chosenGoods);
        QVERIFY(!goodsName.isEmpty());
        QVERIFY(!clientCode.isEmpty());
        CSestavaView* view = ShownReportView(*program.frame);
        QVERIFY(view != nullptr);
        QVERIFY(QString::fromStdString(view->Report().title)
                    .startsWith(QStringLiteral("Výdej zboží ") + goodsName + QStringLiteral(" klientovi ")));
        QVERIFY(view->Report().RowCount() > 0);
        for (size_t row = 0; row < view->Report().RowCount(); ++row)
            QCOMPARE(QString::fromStdString(view->Report().Cell(row, 0)), goodsCode);
    }

    void aMissingClientIsAnIntegrityErrorAndTheViewStaysEmpty() {
        test::RunningProgram program;
        AddMovements(program.doc);
        test::AddRow(program.doc,
                     test::TestIssueLine{.lot = {-1, 1, 1}, .number = 4, .client = 99, .date = 20070323});
        QStringList texts;
        test::ModalDriver driver(
            {[](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); }, test::PressInBox("OK", &texts)});
        ReportAction(program, 6)->trigger();
        QCOMPARE(driver.Pending(), size_t{0});
        QCOMPARE(texts, QStringList{QString::fromUtf8(CatalogueText(85))});
        CSestavaView* view = ShownReportView(*program.frame);
        QVERIFY(view != nullptr);
        QCOMPARE(view->List()->model()->rowCount(), 0);
        QCOMPARE(view->List()->model()->columnCount(), 12);
        QVERIFY(!program.Enabled(CommandId::NavFirst));
    }

    void reportToHtmlAndToASpreadsheet() {
        test::RunningProgram program;
        AddHundredTwentyLots(program.doc);
        ReportAction(program, 3)->trigger();
        CSestavaView* view = ShownReportView(*program.frame);
        QVERIFY(view != nullptr);
        test::ClickHeader(view->List(), 1);
        QString folder, file;
        const QString exportFolder = program.dir.filePath("Export");
        {
            test::ModalDriver driver({SaveAs(&folder, &file, "stav.html")});
            program.frame->RunCommand(CommandId::ReportToHtml);
            QCOMPARE(driver.Pending(), size_t{0});
        }
        QCOMPARE(folder, exportFolder);
        QCOMPARE(file, QStringLiteral("sestava.html"));
        QFile html(exportFolder + "/stav.html");
        QVERIFY(html.open(QIODevice::ReadOnly));
        QCOMPARE(html.readAll().toStdString(), vemoly::test::ReportText(view->Report(), WriteHtmlText));
        {
            test::ModalDriver driver({SaveAs(&folder, &file, "stav")});
            program.frame->RunCommand(CommandId::ReportToExcel);
            QCOMPARE(driver.Pending(), size_t{0});
        }
        QCOMPARE(file, QStringLiteral("Report.xlsx"));
        QVERIFY(QFile::exists(exportFolder + "/stav.xlsx"));
    }
};

QTEST_MAIN(ReportMenuTest)
#include "reportmenu_test.moc"
