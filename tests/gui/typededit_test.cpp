#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "gui/ui/CQVEdit.h"

using namespace vemoly::gui;

class TypedEditTest : public QObject {
    Q_OBJECT
private slots:
    void enterConfirmsTheFormUnlessTheFieldMovesOn() {
        QDialog form;
        auto* plain = new CQVEdit(&form);
        auto* moving = new CQVEdit(&form);
        auto* ok = new QPushButton(QStringLiteral("OK"), &form);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, &form, &QDialog::accept);
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(plain);
        layout->addWidget(moving);
        layout->addWidget(ok);
        int completed = 0;
        connect(moving, &CQVEdit::Completed, [&] { ++completed; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        moving->setFocus();
        QTest::keyClick(moving, Qt::Key_Return);
        QCOMPARE(completed, 1);
        QVERIFY(form.isVisible());

        plain->setFocus();
        QTest::keyClick(plain, Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void refusesTextThatCodePage1250CannotHold() {
        CQVEdit field(nullptr, 10);
        int pos = 0;
        QString czech = QStringLiteral("Žluť€");
        QString foreign = QStringLiteral("日本");
        QCOMPARE(field.validator()->validate(czech, pos), QValidator::Acceptable);
        QCOMPARE(field.validator()->validate(foreign, pos), QValidator::Invalid);
        field.insert(foreign);
        QCOMPARE(field.text(), QString());
    }
};

QTEST_MAIN(TypedEditTest)
#include "typededit_test.moc"
