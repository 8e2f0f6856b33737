#include <QtTest>

#include "core/store/Counters.h"
#include "gui/codelists/StoreForms.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

using namespace vemoly;
using namespace vemoly::gui;

class StoreFormsTest : public QObject {
    Q_OBJECT
private slots:
    void newStoreChecksTheNameAndKeepsTheFormOpen() {
        test::FakeServices services;
        CDlgNovyVemol form(services);
        form.show();
        test::SetField(&form, "name", "  ");
        form.accept();
        QVERIFY(form.isVisible());
        QCOMPARE(services.LastShown(), QStringLiteral("Nezadali jste název vemolu, doplňte jej!"));
        test::SetField(&form, "name", "hlavní SKLAD");
        form.accept();
        QVERIFY(form.isVisible());
        QVERIFY(services.LastShown().startsWith("Vemol se zadaným názvem již existuje"));
        test::SetField(&form, "name", " Dílna ");
        test::SetField(&form, "note", "dvůr 'B'");
        form.findChild<QCheckBox*>()->setChecked(true);
        auto* name = form.findChild<CQVEdit*>("name");
        auto* note = form.findChild<CQVEdit*>("note");
        QVERIFY(name && note);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(form.focusWidget(), note);
        QTest::keyClick(note, Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.Result().name, std::string("Dílna"));
        QCOMPARE(ReadDefaultStore(services.Doc().Db()), form.Result().id);
    }

    void changeFormFollowsTheSelectedRow() {
        test::FakeServices services;
        StoreEntry other;
        QVERIFY(!CreateStore(services.Doc().Db(), {"Dílna", "dvůr", true}, other));
        CDlgZmenaVemolu form(services);
        form.show();
        auto* list = form.findChild<CStoreList*>();
        QCOMPARE(list->rowCount(), 2);
        auto* name = form.findChild<CQVEdit*>("name");
        auto* note = form.findChild<CQVEdit*>("note");
        auto* autoOpen = form.findChild<QCheckBox*>();
        QVERIFY(list && name && note && autoOpen);
        QCOMPARE(name->text(), QStringLiteral("Dílna"));  // the first row, selected at opening
        QCOMPARE(note->text(), QStringLiteral("dvůr"));
        QVERIFY(autoOpen->isChecked());
        list->selectRow(1);
        QCOMPARE(name->text(), QStringLiteral("Hlavní sklad"));
        QVERIFY(!autoOpen->isChecked());
        // Enter in the note field confirms the form.
        note->setText("sklep");
        QTest::keyClick(note, Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.Result().note, std::string("sklep"));
        QCOMPARE(ReadDefaultStore(services.Doc().Db()), other.id);
    }

    void choiceAndDeletionNeedARow() {
        test::FakeServices services;
        CDlgZruseniVemolu deletion(services);
        deletion.show();
        auto* list = deletion.findChild<CStoreList*>();
        list->clearSelection();
        deletion.accept();
        QVERIFY(deletion.isVisible());
        QCOMPARE(services.LastShown(),
                 QStringLiteral("Nezvolili jste žádný vemol. Vyberte nějaký anebo akci stornujte!"));
        list->selectRow(0);
        services.ui.answers = {MsgResult::Yes, MsgResult::No};
        deletion.accept();
        QVERIFY(deletion.isVisible());  // anything but two Yes answers keeps the store
        services.ui.answers = {MsgResult::Yes, MsgResult::Yes};
        deletion.accept();
        QCOMPARE(deletion.result(), int(QDialog::Accepted));
        QCOMPARE(deletion.Result().name, std::string("Hlavní sklad"));

        CDlgVyberVemolu choice(services);
        QCOMPARE(choice.findChild<CStoreList*>()->rowCount(), 0);
        choice.show();
        choice.accept();
        QVERIFY(choice.isVisible());
        test::GrabIfAsked(&choice, "store-choice-empty");
    }

    void helpKeyOpensTopicNine() {
        test::FakeServices services;
        CDlgSeznamVemolu list(services);
        list.show();
        QApplication::setActiveWindow(&list);
        QTest::keyClick(&list, Qt::Key_F1);
        QCOMPARE(services.helpTopics, std::vector<int>{9});
    }

    // Only the store list sorts at a header click, the stores by the column clicked.
    void storeListSortsByTheColumnClicked() {
        test::FakeServices services;
        StoreEntry created;
        QVERIFY(!CreateStore(services.Doc().Db(), {"Archiv", "b", false}, created));
        QVERIFY(!CreateStore(services.Doc().Db(), {"Dílna", "a", false}, created));
        CDlgSeznamVemolu list(services);
        list.show();
        auto* stores = list.findChild<CStoreList*>();
        auto column = [stores](int index) {
            QStringList texts;
            for (int row = 0; row < stores->rowCount(); ++row) texts << stores->item(row, index)->text();
            return texts;
        };
        test::ClickHeader(stores, 1);
        QCOMPARE(column(1), (QStringList{"", "a", "b"}));
        test::ClickHeader(stores, 0);
        QCOMPARE(column(0), (QStringList{"Archiv", "Dílna", "Hlavní sklad"}));
        CDlgVyberVemolu choice(services);
        auto* offered = choice.findChild<CStoreList*>();
        test::ClickHeader(offered, 0);
        QCOMPARE(offered->item(0, 0)->text(), QStringLiteral("Dílna"));  // still the newest first
    }
};

QTEST_MAIN(StoreFormsTest)
#include "storeforms_test.moc"
