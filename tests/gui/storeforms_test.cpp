#include <QtTest>

#include "core/store/Counters.h"
#include "gui/codelists/StoreForms.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

using namespace vemoly;
using namespace vemoly::gui;

namespace {

void SetField(QWidget* form, int index, const QString& text) {
    form->findChildren<CQVEdit*>().at(index)->setText(text);
}

}  // namespace

class StoreFormsTest : public QObject {
    Q_OBJECT
private slots:
    void newStoreChecksTheNameAndKeepsTheFormOpen() {
        test::FakeServices services;
        CDlgNovyVemol form(services);
        form.show();
        SetField(&form, 0, "  ");
        form.accept();
        QVERIFY(form.isVisible());
        QCOMPARE(services.LastShown(), QStringLiteral("Nezadali jste název vemolu, doplňte jej!"));
        SetField(&form, 0, "hlavní SKLAD");
        form.accept();
        QVERIFY(form.isVisible());
        QVERIFY(services.LastShown().startsWith("Vemol se zadaným názvem již existuje"));
        SetField(&form, 0, " Dílna ");
        SetField(&form, 1, "dvůr 'B'");
        form.findChild<QCheckBox*>()->setChecked(true);
        QList<CQVEdit*> fields = form.findChildren<CQVEdit*>();
        QTest::keyClick(fields[0], Qt::Key_Return);
        QCOMPARE(form.focusWidget(), fields[1]);
        QTest::keyClick(fields[1], Qt::Key_Return);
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
        QList<CQVEdit*> fields = form.findChildren<CQVEdit*>();
        auto* autoOpen = form.findChild<QCheckBox*>();
        QCOMPARE(fields[0]->text(), QStringLiteral("Dílna"));  // the first row, selected at opening
        QCOMPARE(fields[1]->text(), QStringLiteral("dvůr"));
        QVERIFY(autoOpen->isChecked());
        list->selectRow(1);
        QCOMPARE(fields[0]->text(), QStringLiteral("Hlavní sklad"));
        QVERIFY(!autoOpen->isChecked());
        // Enter in the note field confirms the form.
        fields[1]->setText("sklep");
        QTest::keyClick(fields[1], Qt::Key_Return);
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
