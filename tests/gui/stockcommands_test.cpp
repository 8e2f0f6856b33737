#include <QtTest>

#include "gui/stock/StockCommands.h"
#include "support/FakeServices.h"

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
            services.RunCommand(id);
        }
        services.Doc().ClearActiveStore();
        QVERIFY(!services.enablers.at(CommandId::CancelIssue)());
    }
};

QTEST_MAIN(StockCommandsTest)
#include "stockcommands_test.moc"
