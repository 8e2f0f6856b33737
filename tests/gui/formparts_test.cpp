#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include "gui/ui/FormParts.h"

using namespace vemoly::gui;

class FormPartsTest : public QObject {
    Q_OBJECT
private slots:
    void centredRowKeepsEqualRoomOnBothSides() {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral(">>"), &window);
        window.setLayout(CentredRow({button}));
        window.resize(400, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int left = button->geometry().left();
        const int right = window.width() - button->geometry().right() - 1;
        QVERIFY(left > 50);
        QVERIFY(qAbs(left - right) <= 1);
    }

    void buttonRowPushesTheButtonsToTheRight() {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("OK"), &window);
        window.setLayout(ButtonRow({button}));
        window.resize(400, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(button->geometry().left() > window.width() / 2);
    }
};

QTEST_MAIN(FormPartsTest)
#include "formparts_test.moc"
