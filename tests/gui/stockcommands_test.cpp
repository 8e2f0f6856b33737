#include <QtTest>

#include "gui/stock/StockCommands.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;

class StockCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void cancellingCommandsAreEnabledWithAStoreOpen() {
        test::FakeServices services;
        InstallStockCommands(services);
        for (CommandId id : {CommandId::CancelIssue, CommandId::CancelReceipt}) {
            QVERIFY(services.handlers.count(id));
            QVERIFY(services.enablers.at(id)());
            // The command opens its cancelling form; close it again.
            test::ModalDriver driver({[](QWidget* form) { form->close(); }});
            services.RunCommand(id);
            QCOMPARE(driver.Pending(), size_t{0});
        }
        services.Doc().ClearActiveStore();
        QVERIFY(!services.enablers.at(CommandId::CancelIssue)());
    }
};

QTEST_MAIN(StockCommandsTest)
#include "stockcommands_test.moc"
