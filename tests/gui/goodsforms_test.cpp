#include <QDateTimeAxis>
#include <QHeaderView>
#include <QXYSeries>
#include <QTimer>
#include <QtTest>

#include "common/TestRows.h"
#include "gui/stock/CStockChartDlg.h"
#include "gui/stock/GoodsForms.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;
using vemoly::test::AddRow;
using vemoly::test::FakeServices;
using vemoly::test::GrabIfAsked;
using vemoly::test::TestLot;

class GoodsFormsTest : public QObject {
    Q_OBJECT

    // Goods 1 holds 3.5 pieces, goods 2 was used up (its lots sum to exactly 0).
    static void AddGoods(FakeServices& services) {
        CVemolDoc& doc = services.Doc();
        int32_t store = services.Doc().ActiveStoreId();
        AddRow(doc, TestLot{.store = store,
                            .goodsId = 2,
                            .receipt = 0,
                            .date = 20070101,
                            .bought = 5,
                            .remaining = 0,
                            .code = "Matka",
                            .total = 10});
        AddRow(doc, TestLot{.store = store,
                            .goodsId = 1,
                            .receipt = 0,
                            .date = 20070101,
                            .bought = 5,
                            .remaining = 2,
                            .code = "Šroub",
                            .total = 10});
        AddRow(doc, TestLot{.store = store,
                            .goodsId = 1,
                            .receipt = 1,
                            .date = 20070105,
                            .bought = 5,
                            .remaining = 1.5,
                            .code = "Šroub",
                            .total = 10});
    }

    static QStringList Codes(const CGoodsChooserDlg& form) {
        QStringList codes;
        for (int row = 0; row < form.List()->rowCount(); ++row) codes << form.List()->item(row, 0)->text();
        return codes;
    }

private slots:
    void lockedChooserNeverListsUsedUpGoods() {
        FakeServices services;
        AddGoods(services);
        CGoodsChooserDlg form(services, true);
        QVERIFY(form.NonZeroOnly()->isChecked());
        QVERIFY(!form.NonZeroOnly()->isEnabled());
        QCOMPARE(Codes(form), QStringList{"Šroub"});
        QCOMPARE(form.List()->item(0, 2)->text(), QStringLiteral("3.50"));
        form.show();
        GrabIfAsked(&form, "goods-chooser");
    }

    void freeChooserShowsUsedUpGoodsWhenUnticked() {
        FakeServices services;
        AddGoods(services);
        CGoodsChooserDlg form(services, false);
        form.NonZeroOnly()->setChecked(false);
        QCOMPARE(Codes(form), (QStringList{"Šroub", "Matka"}));
        form.List()->clearSelection();
        QVERIFY(!form.Details()->isEnabled());
        form.accept();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(43)));
        form.List()->selectRow(1);
        QVERIFY(form.Details()->isEnabled());
        form.accept();
        QVERIFY(form.Chosen());
        QCOMPARE(form.Chosen()->goodsId, 2);
        QCOMPARE(form.Chosen()->code, std::string("Matka"));
    }

    // After sorting, "Detaily" still opens the goods of the selected row.
    void detailsButtonOpensTheSelectedGoods() {
        FakeServices services;
        AddGoods(services);
        CGoodsChooserDlg form(services, false);
        form.NonZeroOnly()->setChecked(false);
        form.List()->sortItems(0);  // Matka, Šroub
        form.List()->selectRow(0);
        QString shown;
        QTimer::singleShot(0, [&shown] {
            test::CloseOnFailure guard;
            auto* details = qobject_cast<CGoodsDetailsDlg*>(QApplication::activeModalWidget());
            QVERIFY(details);
            shown = details->Display()->Code()->text();
            details->accept();
        });
        form.Details()->click();
        QCOMPARE(shown, QStringLiteral("Matka"));
    }

    // Sorting by code follows Czech, as every list does: Č after C, "ch" after "h".
    void chooserSortsCodesInCzechOrder() {
        FakeServices services;
        for (const char* code : {"Zámek", "Čep", "Chmel", "cín", "Hák", "Ábel"})
            AddRow(services.Doc(), TestLot{.code = code});
        CGoodsChooserDlg form(services, false);
        form.List()->horizontalHeader()->sectionClicked(0);
        QCOMPARE(Codes(form), (QStringList{"Ábel", "cín", "Čep", "Hák", "Chmel", "Zámek"}));
    }

    void emptyStoreGivesAnEmptyList() {
        FakeServices services;
        CGoodsChooserDlg form(services, false);
        QCOMPARE(form.List()->rowCount(), 0);
        QVERIFY(!form.Details()->isEnabled());
    }

    void detailsShowTheLotsOfOneGoods() {
        FakeServices services;
        AddGoods(services);
        CGoodsDetailsDlg form(services, 1);
        QCOMPARE(form.Display()->Lots()->rowCount(), 2);
        QCOMPARE(form.Display()->TotalRemaining()->text(), QStringLiteral("3.50"));
        form.show();
        GrabIfAsked(&form, "goods-details");
        CGoodsDetailsDlg missing(services, 7);
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(44)));
    }

    // "Graf..." shows the goods' stock as steps with its movements marked; the wheel zooms.
    void detailsOpenTheStockChart() {
        FakeServices services;
        AddGoods(services);
        int32_t client = AddRow(services.Doc(), test::TestClient{});
        AddRow(services.Doc(), test::TestIssueLine{.lot = {services.Doc().ActiveStoreId(), 1, 1},
                                                   .client = client,
                                                   .date = 20070107,
                                                   .issued = 3});
        CGoodsDetailsDlg form(services, 1);
        form.show();
        QList<qreal> levels;
        QList<int> marks;
        bool zoomed = false;
        test::ModalDriver driver({[&](QWidget* modal) {
            test::CloseOnFailure guard(modal);
            auto* window = qobject_cast<CStockChartDlg*>(modal);
            QVERIFY(window != nullptr);
            QChart* chart = window->View()->chart();
            const QList<QAbstractSeries*> series = chart->series();
            for (QPointF point : static_cast<QXYSeries*>(series.at(0))->points()) levels << point.y();
            for (qsizetype i = 1; i < series.size(); ++i) marks << static_cast<QXYSeries*>(series.at(i))->count();
            window->resize(900, 560);
            GrabIfAsked(window, "stock-chart");
            auto* days = static_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).at(0));
            qint64 span = days->min().msecsTo(days->max());
            QPoint middle = window->View()->viewport()->rect().center();
            QWheelEvent wheel(middle, window->View()->viewport()->mapToGlobal(middle), {}, {0, 240}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window->View()->viewport(), &wheel);
            zoomed = days->min().msecsTo(days->max()) < span * 0.7;
            window->reject();
        }});
        QTest::mouseClick(test::ButtonWithText(&form, QStringLiteral("&Graf...")), Qt::LeftButton);
        QCOMPARE(driver.Pending(), size_t(0));
        QCOMPARE(levels, (QList<qreal>{5, 5, 10, 10, 7, 7}));
        QCOMPARE(marks, (QList<int>{2, 1, 0}));  // receipts, issues, returns
        QVERIFY(zoomed);
    }

    // After "Detaily" closes, Enter chooses the goods instead of opening the details again.
    void enterAfterTheDetailsChoosesTheGoods() {
        FakeServices services;
        AddGoods(services);
        CGoodsChooserDlg form(services, false);
        form.show();
        QCOMPARE(test::WindowsOpenedByDetailsThenEnter(&form, form.Details()),
                 QStringList{"vemoly::gui::CGoodsDetailsDlg"});
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(form.Chosen());
    }
};

QTEST_MAIN(GoodsFormsTest)
#include "goodsforms_test.moc"
