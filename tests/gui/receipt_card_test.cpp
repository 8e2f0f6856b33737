#include <QtTest>

#include "common/TestRows.h"
#include "core/store/RecordSets.h"
#include "gui/stock/CPageNovy.h"
#include "gui/stock/GoodsForms.h"
#include "gui/stock/MovementListForms.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;

class ReceiptCardTest : public QObject {
    Q_OBJECT
private:
    static CQVEdit* Field(QWidget* card, const char* name) { return card->findChild<CQVEdit*>(name); }
    static void Type(QWidget* card, const char* name, const QString& text) {
        CQVEdit* field = Field(card, name);
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
    }
    static void AddEntry(QWidget* card, const QString& price, const QString& count) {
        Type(card, "price", price);
        Type(card, "count", count);
        QTest::mouseClick(test::ButtonWithText(card, "  Přidat"), Qt::LeftButton);
    }
    // "    Přidat do..." with the receipt list showing March 2007 and its first receipt chosen;
    // false when the list did not open.
    static bool SaveIntoFirstReceipt(QWidget* card) {
        test::ModalDriver driver({[](QWidget* form) {
            auto* list = qobject_cast<CMovementListDlg*>(form);
            QVERIFY(list);
            list->From()->setText("1.3.2007");
            list->To()->setText("31.3.2007");
            list->Fill();
            QCOMPARE(list->List()->rowCount(), 1);
            // The form's own "OK" comes after the one that refills the list.
            QList<QPushButton*> oks;
            for (QPushButton* button : form->findChildren<QPushButton*>())
                if (button->text() == "OK") oks << button;
            oks.last()->click();
        }});
        QTest::mouseClick(test::ButtonWithText(card, "    Přidat do..."), Qt::LeftButton);
        return driver.Pending() == 0;
    }

private slots:
    void typesAddsAndSavesAReceipt() {
        test::FakeServices services;
        services.settings.receiptSlip = static_cast<int32_t>(SlipPrinting::Ask);
        CPageNovy card(services);
        card.resize(720, 520);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        card.OnShow();

        // Tab goes from the code to its lookup buttons and the mode, then down the fields.
        QCOMPARE(Field(&card, "code")->nextInFocusChain(), test::ButtonWithText(&card, "OK"));
        QCOMPARE(test::ButtonWithText(&card, "Nalistovat...")->nextInFocusChain(),
                 static_cast<QWidget*>(card.findChild<QCheckBox*>()));
        QCOMPARE(Field(&card, "note")->nextInFocusChain(), test::ButtonWithText(&card, "  Přidat"));

        // Enter walks the fields and adds the entry from the note.
        QVERIFY(Field(&card, "code")->hasFocus());
        QTest::keyClicks(Field(&card, "code"), "K1");
        QTest::keyClick(Field(&card, "code"), Qt::Key_Return);
        QVERIFY(Field(&card, "name")->hasFocus());
        QTest::keyClicks(Field(&card, "name"), "Kladivo");
        QTest::keyClick(Field(&card, "name"), Qt::Key_Return);
        QTest::keyClicks(Field(&card, "price"), "120,50");
        QTest::keyClick(Field(&card, "price"), Qt::Key_Return);
        QTest::keyClicks(Field(&card, "count"), "4");
        QTest::keyClick(Field(&card, "count"), Qt::Key_Return);
        QVERIFY(Field(&card, "document")->hasFocus());
        QTest::keyClicks(Field(&card, "document"), "FA 7");
        Type(&card, "date", "10.3.2007");
        QTest::keyClick(Field(&card, "date"), Qt::Key_Return);
        Field(&card, "note")->insert(QStringLiteral("do dílny"));  // key clicks are ASCII only
        QTest::keyClick(Field(&card, "note"), Qt::Key_Return);
        QCOMPARE(card.List()->rowCount(), 1);
        QCOMPARE(card.List()->item(0, 2)->text(), QStringLiteral("4.00"));
        QCOMPARE(card.List()->item(0, 5)->text(), QStringLiteral("Nové"));
        QVERIFY(Field(&card, "document")->isReadOnly());
        QVERIFY(Field(&card, "code")->hasFocus());
        QVERIFY(Field(&card, "code")->text().isEmpty());

        // The field history gives back what the last entry had.
        QVERIFY(card.CanInsertFieldHistory());
        card.InsertFieldHistory();
        QCOMPARE(Field(&card, "code")->text(), QStringLiteral("K1"));
        Type(&card, "code", "K2");
        Type(&card, "name", "Pila");
        Type(&card, "price", "80");
        Type(&card, "count", "1,255");
        QTest::mouseClick(test::ButtonWithText(&card, "  Přidat"), Qt::LeftButton);
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(32)));
        QVERIFY(Field(&card, "count")->hasFocus());
        Type(&card, "count", "2");
        QTest::mouseClick(test::ButtonWithText(&card, "  Přidat"), Qt::LeftButton);
        QCOMPARE(card.List()->rowCount(), 2);
        test::GrabIfAsked(&card, "receipt-card");
        // A click on "Kód" sorts by code; saving then goes from the top row down.
        test::ClickHeader(card.List(), 0);
        QCOMPARE(card.List()->item(0, 0)->text(), QStringLiteral("K1"));

        services.ui.answers = {MsgResult::No};
        QVERIFY(!card.LeaveCheck());
        QCOMPARE(card.List()->rowCount(), 2);

        // Enter in the list presses the default button "Přidat".
        services.ui.answers = {MsgResult::Yes};
        test::ModalDriver printDialog({test::AcceptForm()});
        QTest::keyClick(card.List(), Qt::Key_Return);
        QCOMPARE(services.ui.shown.back().text, std::string("Přejete si vytisknout příjemku?"));
        QCOMPARE(printDialog.Pending(), size_t(0));
        QString slip = services.PrintedText();
        QVERIFY2(slip.contains(QStringLiteral("Příjem zboží do vemolu: Hlavní sklad")), qPrintable(slip));
        // The print dialog has no parent here, so the card is activated again by hand.
        card.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&card));
        QCOMPARE(card.List()->rowCount(), 0);
        QVERIFY(!Field(&card, "document")->isReadOnly());

        CSetVeci veci(services.Doc().Db());
        veci.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? ORDER BY VECI.KOD",
                  {services.Doc().ActiveStoreId()});
        QVERIFY(!veci.IsEOF());
        QCOMPARE(veci.m_KOD, std::string("K1"));
        QCOMPARE(veci.m_CENA_CELKEM, 482.0);
        QCOMPARE(veci.m_DATUM, 20070310);
        QCOMPARE(veci.m_DOKLAD, std::string("FA 7"));
        QCOMPARE(veci.m_POZNAMKA, std::string("do dílny"));
        QVERIFY(slip.contains(QStringLiteral("Č. příjemky : %1").arg(veci.m_ID_VECI_NAKUP + 1)));
        QVERIFY(slip.contains(QStringLiteral("Celkem položek: 2")));
        // The status bar says what was saved, under the number the user sees.
        QCOMPARE(services.statusLines,
                 std::vector<std::string>{"Uložena příjemka č. " + std::to_string(veci.m_ID_VECI_NAKUP + 1)});
        veci.MoveNext();
        QCOMPARE(veci.m_KOD, std::string("K2"));
        QCOMPARE(veci.m_DOKLAD, std::string("FA 7"));
        veci.MoveNext();
        QVERIFY(veci.IsEOF());

        // Top-up mode: the lookup fills the name, which cannot be typed over.
        QTest::mouseClick(card.findChild<QCheckBox*>(), Qt::LeftButton);
        QVERIFY(Field(&card, "name")->isReadOnly());
        Type(&card, "code", "k2");
        QTest::keyClick(Field(&card, "code"), Qt::Key_Return);
        QCOMPARE(Field(&card, "name")->text(), QStringLiteral("Pila"));
        QCOMPARE(Field(&card, "code")->text(), QStringLiteral("K2"));
        QVERIFY(Field(&card, "price")->hasFocus());
    }

    void removingTheLastEntryFreesTheDocumentAndLeavingResets() {
        test::FakeServices services;
        CPageNovy card(services);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        Type(&card, "code", "K1");
        Type(&card, "name", "Kladivo");
        Type(&card, "document", "FA 1");
        AddEntry(&card, "1", "1");
        QVERIFY(Field(&card, "document")->isReadOnly());
        // Enter presses the focused button.
        QTest::keyClick(test::ButtonWithText(&card, "  Odebrat"), Qt::Key_Return);
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(37)));
        QVERIFY(card.List()->hasFocus());
        card.List()->setCurrentCell(0, 0);
        QTest::mouseClick(test::ButtonWithText(&card, "  Odebrat"), Qt::LeftButton);
        QCOMPARE(card.List()->rowCount(), 0);
        QVERIFY(!Field(&card, "document")->isReadOnly());

        // A code looked up in top-up mode does not hold once the mode is switched back.
        test::AddRow(services.Doc(), test::TestLot{.code = "VRT", .name = "Vrták"});
        QTest::mouseClick(card.findChild<QCheckBox*>(), Qt::LeftButton);
        Type(&card, "code", "VRT");
        QTest::keyClick(Field(&card, "code"), Qt::Key_Return);
        QCOMPARE(Field(&card, "name")->text(), QStringLiteral("Vrták"));
        services.ui.shown.clear();
        QTest::mouseClick(card.findChild<QCheckBox*>(), Qt::LeftButton);
        Type(&card, "code", "K9");
        Type(&card, "name", "Pila");
        AddEntry(&card, "1", "1");
        QVERIFY(services.ui.shown.empty());
        QCOMPARE(card.List()->rowCount(), 1);

        services.ui.answers = {MsgResult::Yes};
        QVERIFY(card.LeaveCheck());
        QCOMPARE(card.List()->rowCount(), 0);
        QVERIFY(Field(&card, "document")->text().isEmpty());
    }

    void topUpModeStartsAsTheSettingSays() {
        test::FakeServices services;
        services.settings.receiptMode = 1;
        CPageNovy card(services);
        auto* topUp = card.findChild<QCheckBox*>();
        QVERIFY(topUp->isChecked());
        QVERIFY(Field(&card, "name")->isReadOnly());
        QVERIFY(test::ButtonWithText(&card, "Nalistovat...")->isEnabled());
        topUp->click();
        QVERIFY(!Field(&card, "name")->isReadOnly());
        QVERIFY(!test::ButtonWithText(&card, "OK")->isEnabled());
        card.ResetCard();
        QVERIFY(topUp->isChecked());
    }

    void browsingTopsUpAndAddingIntoAReceiptKeepsItsDateAndDocument() {
        test::FakeServices services;
        CPageNovy card(services);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        Type(&card, "code", "K1");
        Type(&card, "name", "Kladivo");
        Type(&card, "document", "FA 1");
        Type(&card, "date", "10.3.2007");
        AddEntry(&card, "10", "5");
        QTest::mouseClick(test::ButtonWithText(&card, "Přidat"), Qt::LeftButton);
        QCOMPARE(card.List()->rowCount(), 0);

        // "Nalistovat..." in top-up mode picks the goods and looks it up.
        QTest::mouseClick(card.findChild<QCheckBox*>(), Qt::LeftButton);
        {
            test::ModalDriver driver({[](QWidget* form) {
                auto* chooser = qobject_cast<CGoodsChooserDlg*>(form);
                QVERIFY(chooser);
                QCOMPARE(chooser->List()->item(0, 0)->text(), QStringLiteral("K1"));
                test::ClickButton(form, "OK");
            }});
            QTest::mouseClick(test::ButtonWithText(&card, "Nalistovat..."), Qt::LeftButton);
        }
        QCOMPARE(Field(&card, "code")->text(), QStringLiteral("K1"));
        QCOMPARE(Field(&card, "name")->text(), QStringLiteral("Kladivo"));
        QCOMPARE(card.focusWidget(), Field(&card, "price"));
        AddEntry(&card, "12", "1");
        QCOMPARE(card.List()->item(0, 5)->text(), QStringLiteral("Doplnění"));

        // The goods already has a lot under that receipt: nothing is saved, the list stays.
        QVERIFY(SaveIntoFirstReceipt(&card));
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(144)));
        QCOMPARE(card.List()->rowCount(), 1);

        card.List()->setCurrentCell(0, 0);
        QTest::mouseClick(test::ButtonWithText(&card, "  Odebrat"), Qt::LeftButton);
        Type(&card, "code", "K2");
        Type(&card, "name", "Pila");
        AddEntry(&card, "80", "2");
        Type(&card, "date", "1.1.2008");
        QVERIFY(SaveIntoFirstReceipt(&card));
        QCOMPARE(card.List()->rowCount(), 0);
        QCOMPARE(services.statusLines.back(), std::string("Zboží přidáno do příjemky č. 1"));

        CSetVeci veci(services.Doc().Db());
        veci.Open("SELECT * FROM VECI WHERE VECI.KOD = ?", {std::string("K2")});
        QVERIFY(!veci.IsEOF());
        QCOMPARE(veci.m_ID_VECI_NAKUP, 0);
        QCOMPARE(veci.m_DATUM, 20070310);
        QCOMPARE(veci.m_DOKLAD, std::string("FA 1"));
    }
};

QTEST_MAIN(ReceiptCardTest)
#include "receipt_card_test.moc"
