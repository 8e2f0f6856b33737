#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "common/TestRows.h"
#include "core/stock/MovementTexts.h"
#include "core/store/RecordSets.h"
#include "gui/stock/CPageOpravy.h"
#include "gui/stock/CPurchaseChangeDialog.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;

class CorrectionsCardTest : public QObject {
    Q_OBJECT
private slots:
    void correctsALotAndTheGoods() {
        test::FakeServices services;
        test::AddRow(services.Doc(), test::TestLot{.goodsId = 0,
                                                   .receipt = 0,
                                                   .date = 20070310,
                                                   .bought = 5,
                                                   .code = "KLADIVO",
                                                   .name = "Kladivo zámečnické",
                                                   .total = 500,
                                                   .document = "FA-2007/15"});
        CPageOpravy card(services);
        card.resize(760, 460);
        card.show();
        card.OnShow();
        auto* oldCode = card.findChild<CQVEdit*>("oldCode");
        auto* newCode = card.findChild<CQVEdit*>("newCode");
        auto* name = card.findChild<CQVEdit*>("name");
        auto* lots = card.findChild<CListTable*>("lots");
        QVERIFY(oldCode && newCode && name && lots);
        QVERIFY(newCode->isReadOnly());

        oldCode->setText(QStringLiteral("kladivo"));
        QTest::keyClick(oldCode, Qt::Key_Return);
        QVERIFY(oldCode->isReadOnly());
        QVERIFY(!newCode->isReadOnly());
        QCOMPARE(newCode->text(), QStringLiteral("KLADIVO"));
        QCOMPARE(name->text(), QStringLiteral("Kladivo zámečnické"));
        QCOMPARE(lots->rowCount(), 1);
        QCOMPARE(lots->item(0, 3)->text(), QStringLiteral("100.00"));

        QTest::keyClick(name, Qt::Key_Return);  // selects the first lot
        QVERIFY(lots->item(0, 0)->isSelected());
        QTimer::singleShot(0, [] {
            test::CloseOnFailure guard;
            auto* dialog = qobject_cast<CPurchaseChangeDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->CountField()->text(), QStringLiteral("5.00"));
            dialog->CountField()->setText(QStringLiteral("8"));
            dialog->NoteField()->setText(QStringLiteral("doplněno"));
            test::GrabIfAsked(dialog, QStringLiteral("purchase-change-form"));
            QTest::keyClick(dialog->NoteField(), Qt::Key_Return);
            if (dialog->isVisible()) dialog->reject();
        });
        card.EditSelectedLot();
        QVERIFY(test::StepsPassed());
        QCOMPARE(lots->item(0, 2)->text(), QStringLiteral("8.00"));
        QCOMPARE(lots->item(0, 4)->text(), QStringLiteral("doplněno"));
        test::GrabIfAsked(&card, QStringLiteral("corrections-card"));

        QVERIFY(!card.LeaveCheck());  // the question answered No
        QCOMPARE(services.ui.shown.back().text, std::string(texts::kLeaveCorrectionsQuestion));

        name->setText(QStringLiteral("Kladivo"));
        services.ui.answers.push_back(MsgResult::Yes);  // the name question
        card.Write();
        QVERIFY(!oldCode->isReadOnly());
        QCOMPARE(lots->rowCount(), 0);
        CSetVeci lot(services.Doc().Db());
        lot.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_VECI = 0");
        QCOMPARE(lot.m_KOUPENO_KUSU, 8.0);
        QCOMPARE(lot.m_ZUSTATEK, 8.0);
        QCOMPARE(lot.m_CENA_CELKEM, 800.0);
        QCOMPARE(lot.m_POZNAMKA, std::string("doplněno"));
        QCOMPARE(lot.m_NAZEV, std::string("Kladivo"));
        QVERIFY(card.LeaveCheck());
    }
};

QTEST_MAIN(CorrectionsCardTest)
#include "correctionscard_test.moc"
