#include <QtTest>

#include "core/app/SettingsForm.h"
#include "gui/app/CHelpWindow.h"
#include "gui/app/SettingsDialogs.h"
#include "gui/app/ShellTexts.h"
#include "gui/ui/FormParts.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;

namespace {

QPushButton* Button(QWidget* form, const QString& text) {
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

// The switch with that caption; nullptr when there is none.
QCheckBox* Switch(QWidget* form, const char* caption) {
    return test::FindChild<QCheckBox>(form, [&](QCheckBox* box) { return box->text() == Qs(caption); });
}

}  // namespace

class SettingsFormsTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartFieldsFollowTheSwitches() {
        test::ScriptedUi ui;
        SettingsForm form(Settings{}, {}, -1);
        CDlgNastaveni dialog(CDlgNastaveni::Mode::FirstStart, form, ui);
        dialog.show();
        QList<CQVEdit*> fields = dialog.findChildren<CQVEdit*>();
        QCOMPARE(fields.size(), 2);
        QVERIFY(!fields[0]->isEnabled());
        QVERIFY(!Button(&dialog, "Storno"));
        QVERIFY(Switch(&dialog, texts::kAllowLock));
        Switch(&dialog, texts::kAllowLock)->click();
        QVERIFY(fields[0]->isEnabled() && fields[1]->isEnabled());
        fields[0]->setText("ab");
        fields[1]->setText("ab");
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QCOMPARE(ui.shown.back().text,
                 std::string("Délka prvního hesla není v povoleném rozsahu 3-16 znaků!"));
        fields[0]->setText("abc");
        QTest::keyClicks(fields[1], "c");
        QCOMPARE(fields[1]->text(), QStringLiteral("abc"));
        QTest::keyClick(fields[1], Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Result().settings.password, std::string("abc"));
        QCOMPARE(dialog.Result().settings.allowLock, 1);
        QCOMPARE(fields[0]->maxLength(), 16);
    }

    void changeModeAndOriginal() {
        test::ScriptedUi ui;
        Settings settings;
        settings.passwordAtStart = 1;
        settings.password = "tajne";
        SettingsForm form(settings, {{1, "Sklad", ""}}, 1);
        CDlgNastaveni dialog(CDlgNastaveni::Mode::Settings, form, ui);
        dialog.show();
        QList<CQVEdit*> fields = dialog.findChildren<CQVEdit*>();  // present, new, copy
        QPushButton* change = Button(&dialog, "Změnit");
        QVERIFY(change && change->isEnabled());
        QVERIFY(!fields[0]->isEnabled());
        change->click();
        QCOMPARE(change->text(), QStringLiteral("Zpět"));
        QVERIFY(fields[0]->isEnabled() && fields[1]->isEnabled() && fields[2]->isEnabled());
        // Tab goes down the security group as it is laid out.
        fields[0]->setFocus();
        for (QWidget* next : {static_cast<QWidget*>(change), static_cast<QWidget*>(fields[1]),
                              static_cast<QWidget*>(fields[2])}) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            QCOMPARE(dialog.focusWidget(), next);
        }
        fields[0]->setText("spatne");
        dialog.accept();
        QCOMPARE(ui.shown.back().text, std::string("Zadané heslo není správné, opravte jej!"));
        QVERIFY(Switch(&dialog, texts::kPasswordAtStart));
        Switch(&dialog, texts::kPasswordAtStart)->click();  // both off: change mode ends
        QCOMPARE(change->text(), QStringLiteral("Změnit"));
        QVERIFY(!change->isEnabled());
        Button(&dialog, "    Původní")->click();
        QVERIFY(Switch(&dialog, texts::kPasswordAtStart)->isChecked());
        QCOMPARE(fields[0]->text(), QString());
        test::GrabIfAsked(&dialog, "settings-password-in-use");
    }

    void identityCheckAndLock() {
        test::ScriptedUi ui;
        Settings settings;
        settings.password = "Heslo";
        CDlgKontrolaIdentity start(CDlgKontrolaIdentity::Mode::Start, settings, ui);
        start.show();
        auto* field = start.findChild<CQVEdit*>();
        QCOMPARE(field->maxLength(), 32);
        field->setText("heslo");
        start.accept();
        QVERIFY(start.isVisible());
        QCOMPARE(ui.shown.back().text, std::string("Zadané vstupní heslo není správné, opravte jej!"));
        field->setText("Heslo");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(start.result(), int(QDialog::Accepted));

        CDlgKontrolaIdentity lock(CDlgKontrolaIdentity::Mode::Lock, settings, ui);
        lock.show();
        lock.reject();
        QVERIFY(lock.isVisible());
        Button(&lock, "  Konec")->click();
        QCOMPARE(lock.result(), CDlgKontrolaIdentity::kEndProgram);
    }

    void helpKeyOpensTopicThirteen() {
        test::ScriptedUi ui;
        CDlgKontrolaIdentity form(CDlgKontrolaIdentity::Mode::Start, Settings{}, ui);
        form.show();
        QApplication::setActiveWindow(&form);
        QTest::keyClick(&form, Qt::Key_F1);
        CHelpWindow* help = CHelpWindow::Instance();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->Browser()->source().fileName(), QStringLiteral("topic13.html"));
        delete help;
    }
};

QTEST_MAIN(SettingsFormsTest)
#include "settingsforms_test.moc"
