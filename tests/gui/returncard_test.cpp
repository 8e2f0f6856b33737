#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "common/TestRows.h"
#include "core/store/RecordSets.h"
#include "gui/stock/CPageVraceni.h"
#include "gui/stock/CReturnCountDialog.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;

class ReturnCardTest : public QObject {
    Q_OBJECT
private:
    // Answers the pieces form that the card is about to open: types `count`, confirms,
    // and cancels the form if it is still open after that.
    void AnswerCountForm(const QString& count, const QString& grabName = {}) {
        QTimer::singleShot(0, [count, grabName] {
            test::CloseOnFailure guard;
            auto* dialog = qobject_cast<CReturnCountDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->CountField()->setText(count);
            if (!grabName.isEmpty()) test::GrabIfAsked(dialog, grabName);
            QTest::keyClick(dialog->CountField(), Qt::Key_Return);
            if (dialog->isVisible()) dialog->reject();
        });
    }

private slots:
    void returnsPiecesThroughTheCard() {
        test::FakeServices services;
        test::AddIssuedHammers(services.Doc());
        test::AddRow(services.Doc(), test::TestLot{.goodsId = 1,
                                                   .receipt = 1,
                                                   .date = 20070301,
                                                   .bought = 2,
                                                   .remaining = 1,
                                                   .code = "PILA",
                                                   .name = "Pila ocaska",
                                                   .total = 60,
                                                   .document = "FA-2007/15"});
        test::AddRow(
            services.Doc(),
            test::TestIssueLine{.lot = {-1, 1, 1}, .number = 1, .client = 0, .date = 20070314, .issued = 1});

        CPageVraceni card(services);
        card.resize(860, 560);
        card.show();
        card.OnShow();
        auto* issued = card.findChild<CListTable*>("issued");
        auto* returned = card.findChild<CListTable*>("returned");
        QVERIFY(issued && returned);

        card.Search();
        QCOMPARE(issued->rowCount(), 2);
        QCOMPARE(issued->item(0, 0)->text(), QStringLiteral("PILA"));
        QCOMPARE(issued->item(1, 2)->text(), QStringLiteral("NOVAK (Jan Novák)"));
        QCOMPARE(issued->item(1, 6)->text(), QStringLiteral("12. 3.2007"));
        QVERIFY(issued->item(0, 0)->isSelected());

        issued->setCurrentCell(1, 0);
        AnswerCountForm(QStringLiteral("4,5"), QStringLiteral("return-count-form"));
        card.AddSelected();
        QVERIFY(test::StepsPassed());
        QCOMPARE(services.ui.shown.back().text,
                 std::string("Zadali jste větší počet vracených kusů než bylo vydáno, opravte ho!"));
        QCOMPARE(returned->rowCount(), 0);

        // Sorted by code, KLADIVO comes first; adding it keeps the order and the selection.
        issued->sortItems(0);
        issued->setCurrentCell(0, 0);
        AnswerCountForm(QStringLiteral("3"));
        card.AddSelected();
        QVERIFY(test::StepsPassed());
        QCOMPARE(issued->item(0, 0)->text(), QStringLiteral("KLADIVO"));
        QVERIFY(issued->item(0, 0)->isSelected());
        QCOMPARE(returned->rowCount(), 1);
        QCOMPARE(returned->item(0, 3)->text(), QStringLiteral("3.00"));
        QCOMPARE(returned->item(0, 4)->text(), QStringLiteral("300.00"));
        auto* returnDate = card.findChild<CQVEdit*>("returnDate");
        QVERIFY(returnDate);
        QVERIFY(returnDate->isReadOnly());
        test::GrabIfAsked(&card, QStringLiteral("return-card"));

        size_t shownBefore = services.ui.shown.size();
        card.RemoveSelected();  // nothing selected in the returned list
        QCOMPARE(services.ui.shown.size(), shownBefore + 1);
        QCOMPARE(services.ui.shown.back().text,
                 std::string("V seznamu vraceného zboží není žádné vybrané, vyberte si nějaké!"));

        card.CarryOut();
        QCOMPARE(services.statusLines, std::vector<std::string>{"Vráceno zboží z výdejky č. 1"});
        QCOMPARE(issued->rowCount(), 0);
        QCOMPARE(returned->rowCount(), 0);
        QVERIFY(!returnDate->isReadOnly());
        CSetVydej line(services.Doc().Db());
        line.Open("SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VYDEJ = 0");
        QCOMPARE(line.m_POCET, 1.0);
        CSetVeci lot(services.Doc().Db());
        lot.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_VECI = 0");
        QCOMPARE(lot.m_ZUSTATEK, 4.0);
    }
};

QTEST_MAIN(ReturnCardTest)
#include "returncard_test.moc"
