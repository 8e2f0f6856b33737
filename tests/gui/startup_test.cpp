#include <QTemporaryDir>
#include <QtTest>

#include "gui/app/CMainFrame.h"
#include "gui/app/CVemolyApp.h"
#include "support/GuiTest.h"

using namespace vemoly::gui;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void opensTheDatabaseAndShowsTheMainWindow() {
        QTemporaryDir dir;
        CVemolyApp app(dir.path().toStdString());
        QVERIFY(app.Start());
        QVERIFY(QFile::exists(dir.filePath("Vemol.mdb")));
        QCOMPARE(app.MainFrame()->windowTitle(), QStringLiteral("Vemoly  ZEDRO 1.5C"));
        vemoly::test::GrabIfAsked(app.MainFrame(), "main-window");
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
