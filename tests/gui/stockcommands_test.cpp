#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "common/TestRows.h"
#include "core/stock/MovementTexts.h"
#include "gui/stock/MovementListForms.h"
#include "gui/stock/StockCommands.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;

class StockCommandsTest : public QObject {
    Q_OBJECT
private:
    // Confirms the cancelling form that the command is about to open, listing every day,
    // with its first row selected; closes it when it stays open.
    static void ConfirmFirstRow() {
        QTimer::singleShot(0, [] {
            test::CloseOnFailure guard;
            auto* form = qobject_cast<CMovementListDlg*>(QApplication::activeModalWidget());
            QVERIFY(form);
            form->From()->clear();
            form->To()->clear();
            form->Fill();
            QCOMPARE(form->List()->rowCount(), 1);
            form->List()->SelectFirst();
            form->accept();
            if (form->isVisible()) form->reject();
        });
    }

    static int Count(test::FakeServices& services, const char* sql) {
        int count = -1;
        services.Doc().Db().Query(sql, {}, [&](const Statement& row) { count = row.ColumnInt(0); });
        return count;
    }

private slots:
    void cancelsIssuesAndReceiptsThroughTheirForms() {
        test::FakeServices services;
        test::AddIssuedHammers(services.Doc());
        InstallStockCommands(services);
        for (CommandId id : {CommandId::CancelIssue, CommandId::CancelReceipt})
            QVERIFY(services.enablers.at(id)());

        services.ui.answers.push_back(MsgResult::Yes);
        ConfirmFirstRow();
        services.RunCommand(CommandId::CancelReceipt);  // issued: refused, the form stays
        QVERIFY(test::StepsPassed());
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(117)));
        QCOMPARE(Count(services, "SELECT COUNT(*) FROM VECI"), 1);

        services.ui.answers.push_back(MsgResult::Yes);
        ConfirmFirstRow();
        services.RunCommand(CommandId::CancelIssue);
        QVERIFY(test::StepsPassed());
        QCOMPARE(Count(services, "SELECT COUNT(*) FROM VYDEJ"), 0);
        QCOMPARE(Count(services, "SELECT COUNT(*) FROM VECI WHERE ZUSTATEK = 5"), 1);

        services.ui.answers.push_back(MsgResult::Yes);
        ConfirmFirstRow();
        services.RunCommand(CommandId::CancelReceipt);
        QVERIFY(test::StepsPassed());
        QCOMPARE(Count(services, "SELECT COUNT(*) FROM VECI"), 0);

        services.Doc().ClearActiveStore();
        QVERIFY(!services.enablers.at(CommandId::CancelIssue)());
    }
};

QTEST_MAIN(StockCommandsTest)
#include "stockcommands_test.moc"
