#include <QtTest>

#include "common/TestRows.h"
#include "core/store/RecordSets.h"
#include "gui/codelists/ClientForms.h"
#include "gui/stock/CPageVydej.h"
#include "gui/stock/GoodsForms.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;

class IssueCardTest : public QObject {
    Q_OBJECT
private:
    static CQVEdit* Field(QWidget* card, const char* name) { return card->findChild<CQVEdit*>(name); }
    static CListTable* List(QWidget* card, const char* name) { return card->findChild<CListTable*>(name); }

    // Two lots of K1 and the current client NOV, written straight into the tables.
    static void AddStock(test::FakeServices& services) {
        for (int32_t receipt : {4, 5}) {
            test::AddRow(services.Doc(), test::TestLot{.goodsId = 9,
                                                       .receipt = receipt,
                                                       .date = 20070300 + receipt,
                                                       .code = "K1",
                                                       .total = 50,
                                                       .document = "FA " + std::to_string(receipt)});
        }
        test::AddRow(services.Doc(), test::TestClient{.code = "NOV"});
    }

    // Shows the card and resets it, as opening its page does.
    static bool ShowCard(CPageVydej& card) {
        card.resize(720, 600);
        card.show();
        if (!QTest::qWaitForWindowExposed(&card)) return false;
        card.OnShow();
        return true;
    }

private slots:
    // A back-dated issue: the column "Na skladě k datu" follows the issue date, and a lot that
    // the typed count would leave short on a later issue day turns red and names the day.
    void lotListShowsTheStockOnTheIssueDate() {
        test::FakeServices services;
        test::AddRow(services.Doc(), test::TestLot{.goodsId = 9, .receipt = 2, .date = 20070301, .code = "K1"});
        LotKey lot = test::AddRow(services.Doc(), test::TestLot{.goodsId = 9,
                                                                 .receipt = 4,
                                                                 .date = 20070310,
                                                                 .remaining = 4,
                                                                 .code = "K1"});
        int32_t client = test::AddRow(services.Doc(), test::TestClient{.code = "NOV"});
        test::AddRow(services.Doc(), test::TestIssueLine{.lot = lot,
                                                         .client = client,
                                                         .date = 20070312,
                                                         .out = 1,
                                                         .issued = 4,
                                                         .lastReturn = 20070315});
        CPageVydej card(services);
        QVERIFY(ShowCard(card));
        CListTable* lots = List(&card, "lots");
        QCOMPARE(lots->horizontalHeaderItem(3)->text(), QStringLiteral("Na skladě k datu"));
        QTest::keyClicks(Field(&card, "code"), "K1");
        QTest::keyClick(Field(&card, "code"), Qt::Key_Return);
        QCOMPARE(lots->item(0, 3)->text(), QStringLiteral("4.00"));
        lots->selectRow(1);

        Field(&card, "date")->setText(QStringLiteral("11.3.2007"));
        QCOMPARE(lots->item(0, 3)->text(), QStringLiteral("5.00"));
        QCOMPARE(lots->item(0, 2)->text(), QStringLiteral("4.00"));
        QCOMPARE(lots->item(1, 3)->text(), QStringLiteral("5.00"));
        QCOMPARE(lots->CurrentKey(), std::optional<int>(1));
        QVERIFY(lots->item(0, 0)->toolTip().isEmpty());

        QTest::keyClicks(Field(&card, "count"), "2");
        QVERIFY(lots->item(0, 0)->toolTip().contains(QStringLiteral("12. 3.2007")));
        QCOMPARE(lots->item(0, 3)->foreground().color(), QColor(Qt::red));
        QVERIFY(lots->item(1, 0)->toolTip().isEmpty());
        test::GrabIfAsked(&card, "issue-card-day-stock");
        Field(&card, "date")->setText(QStringLiteral("9.3.2007"));
        QCOMPARE(lots->item(0, 3)->text(), QStringLiteral("0.00"));
        Field(&card, "date")->setText(QStringLiteral("16.3.2007"));
        QVERIFY(lots->item(0, 0)->toolTip().isEmpty());
        QCOMPARE(lots->item(0, 3)->text(), QStringLiteral("4.00"));
    }

    void looksUpAddsAndIssuesToAClient() {
        test::FakeServices services;
        services.settings.issueSlip = static_cast<int32_t>(SlipPrinting::Automatic);
        AddStock(services);
        CPageVydej card(services);
        QVERIFY(ShowCard(card));

        QCOMPARE(Field(&card, "code")->nextInFocusChain(), test::ButtonWithText(&card, "OK"));
        QCOMPARE(test::ButtonWithText(&card, "Nalistovat...")->nextInFocusChain(), Field(&card, "count"));
        QTest::keyClicks(Field(&card, "code"), "k1");
        QTest::keyClick(Field(&card, "code"), Qt::Key_Return);
        QCOMPARE(Field(&card, "name")->text(), QStringLiteral("Kladivo"));
        QCOMPARE(List(&card, "lots")->rowCount(), 2);
        QCOMPARE(List(&card, "lots")->item(0, 0)->text(), QStringLiteral(" 5. 3.2007"));
        QCOMPARE(List(&card, "lots")->item(0, 4)->text(), QStringLiteral("10.00"));
        QVERIFY(Field(&card, "count")->hasFocus());
        test::GrabIfAsked(&card, "issue-card-lots");
        QTest::keyClicks(Field(&card, "count"), "2");
        QTest::keyClick(Field(&card, "count"), Qt::Key_Return);
        QTest::keyClicks(Field(&card, "note"), "na stavbu");
        QTest::keyClick(Field(&card, "note"), Qt::Key_Return);
        QVERIFY(Field(&card, "date")->hasFocus());
        Field(&card, "date")->setText(QStringLiteral("20.3.2007"));
        QTest::keyClick(Field(&card, "date"), Qt::Key_Return);
        QTest::keyClicks(Field(&card, "returnBy"), "1.4.2007");
        QTest::keyClick(Field(&card, "returnBy"), Qt::Key_Return);
        // Enter in the lot list adds the entry from its selected (first) row.
        QVERIFY(List(&card, "lots")->hasFocus());
        QTest::keyClick(List(&card, "lots"), Qt::Key_Return);
        QCOMPARE(List(&card, "entries")->rowCount(), 1);
        QCOMPARE(List(&card, "entries")->item(0, 5)->text(), QStringLiteral(" 1. 4.2007"));
        QVERIFY(Field(&card, "date")->isReadOnly());
        QCOMPARE(List(&card, "lots")->rowCount(), 0);

        // The same lot twice is refused; the other lot is welcome.
        QTest::keyClicks(Field(&card, "code"), "K1");
        QTest::mouseClick(test::ButtonWithText(&card, "OK"), Qt::LeftButton);
        List(&card, "lots")->setCurrentCell(0, 0);
        QTest::keyClicks(Field(&card, "count"), "1");
        QTest::mouseClick(test::ButtonWithText(&card, "  Přidat"), Qt::LeftButton);
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(50)));
        List(&card, "lots")->setCurrentCell(1, 0);
        QTest::mouseClick(test::ButtonWithText(&card, "  Přidat"), Qt::LeftButton);
        QCOMPARE(List(&card, "entries")->rowCount(), 2);

        // Enter in the client field finds the client; an unknown code changes nothing.
        QTest::keyClicks(Field(&card, "client"), "XX");
        QTest::keyClick(Field(&card, "client"), Qt::Key_Return);
        QCOMPARE(Field(&card, "client")->text(), QStringLiteral("XX"));
        Field(&card, "client")->setText(QStringLiteral("nov"));
        QTest::keyClick(Field(&card, "client"), Qt::Key_Return);
        QCOMPARE(Field(&card, "client")->text(), QStringLiteral("NOV [Jan Novák]"));
        QVERIFY(test::ButtonWithText(&card, "Vydat")->hasFocus());
        test::GrabIfAsked(&card, "issue-card");

        QTest::mouseClick(test::ButtonWithText(&card, "Nový..."), Qt::LeftButton);
        QCOMPARE(services.commandsRun.back(), CommandId::NewClient);
        card.OnClientNotice({7, "Eva", "Malá", "MAL", "", "MAL", true});
        QCOMPARE(Field(&card, "client")->text(), QStringLiteral("MAL [Eva Malá]"));
        Field(&card, "client")->setText(QStringLiteral("NOV [Jan Novák]"));

        services.ui.answers = {MsgResult::No};
        QVERIFY(!card.LeaveCheck());
        QCOMPARE(services.ui.shown.back().kind, MsgKind::Question);
        QCOMPARE(List(&card, "entries")->rowCount(), 2);

        // Enter in the issue list presses the default button "Vydat"; the slip prints
        // through the print dialog.
        test::ModalDriver printDialog({test::AcceptForm()});
        QTest::keyClick(List(&card, "entries"), Qt::Key_Return);
        QCOMPARE(printDialog.Pending(), size_t(0));
        QCOMPARE(List(&card, "entries")->rowCount(), 0);
        QString slip = services.PrintedText();
        QVERIFY2(slip.contains(QStringLiteral("Výdej zboží ze vemolu: Hlavní sklad")), qPrintable(slip));
        QVERIFY(Field(&card, "client")->text().isEmpty());
        QVERIFY(!Field(&card, "date")->isReadOnly());

        CSetVydej vydej(services.Doc().Db());
        vydej.Open("SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ? ORDER BY VYDEJ.ID_VYDEJ_NAKUP",
                   {services.Doc().ActiveStoreId()});
        QVERIFY(!vydej.IsEOF());
        QCOMPARE(vydej.m_ID_VYDEJ_NAKUP, 4);
        QCOMPARE(vydej.m_POCET_ORIG, 1.0);
        QCOMPARE(vydej.m_DATUM, 20070320);
        QCOMPARE(vydej.m_VRATIT_DO, 20070401);
        QVERIFY(slip.contains(QStringLiteral("Č. výdejky : %1").arg(vydej.m_ID_VYDEJ_VYDEJ + 1)));
        QCOMPARE(services.statusLines, std::vector<std::string>{"Uložena výdejka č. " +
                                                                std::to_string(vydej.m_ID_VYDEJ_VYDEJ + 1)});
        vydej.MoveNext();
        QCOMPARE(vydej.m_ID_VYDEJ_NAKUP, 5);
        QCOMPARE(vydej.m_POCET_ORIG, 2.0);
        QCOMPARE(vydej.m_POZNAMKA, std::string("na stavbu"));
        vydej.MoveNext();
        QVERIFY(vydej.IsEOF());
    }

    // The card keeps the order of its lots and entries: a header click sorts the card's rows,
    // and a row leads to the lot it shows whatever the order.
    void headerClickSortsTheLotsAndDoubleClicksAddAndRemove() {
        test::FakeServices services;
        AddStock(services);
        CPageVydej card(services);
        QVERIFY(ShowCard(card));
        CListTable* lots = List(&card, "lots");
        CListTable* entries = List(&card, "entries");
        // A real double-click begins with the press of a single click.
        auto doubleClickFirstRow = [](CListTable* list) {
            QPoint center = list->visualItemRect(list->item(0, 0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, center);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, center);
        };
        auto lookUp = [&] {
            QTest::keyClicks(Field(&card, "code"), "K1");
            QTest::keyClick(Field(&card, "code"), Qt::Key_Return);
        };

        lookUp();
        QCOMPARE(lots->item(0, 1)->text(), QStringLiteral("FA 5"));
        test::ClickHeader(lots, 0);
        QCOMPARE(lots->item(0, 1)->text(), QStringLiteral("FA 4"));
        QTest::keyClicks(Field(&card, "count"), "1");
        doubleClickFirstRow(lots);
        QCOMPARE(entries->rowCount(), 1);

        // The lot added is FA 4: taken again it is refused.
        lookUp();
        QCOMPARE(lots->item(1, 1)->text(), QStringLiteral("FA 4"));
        QTest::keyClicks(Field(&card, "count"), "1");
        lots->setCurrentCell(1, 0);
        QTest::mouseClick(test::ButtonWithText(&card, "  Přidat"), Qt::LeftButton);
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(50)));

        doubleClickFirstRow(entries);
        QCOMPARE(entries->rowCount(), 0);
    }

    void choosersFillTheGoodsAndTheClient() {
        test::FakeServices services;
        AddStock(services);
        CPageVydej card(services);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        {
            test::ModalDriver driver({[](QWidget* form) {
                auto* chooser = qobject_cast<CGoodsChooserDlg*>(form);
                QVERIFY(chooser);
                // Only goods with stock can be issued.
                QVERIFY(chooser->NonZeroOnly()->isChecked());
                QVERIFY(!chooser->NonZeroOnly()->isEnabled());
                test::ClickButton(form, "OK");
            }});
            QTest::mouseClick(test::ButtonWithText(&card, "Nalistovat..."), Qt::LeftButton);
        }
        QCOMPARE(Field(&card, "code")->text(), QStringLiteral("K1"));
        QCOMPARE(Field(&card, "name")->text(), QStringLiteral("Kladivo"));
        QCOMPARE(List(&card, "lots")->rowCount(), 2);
        QCOMPARE(card.focusWidget(), Field(&card, "count"));
        {
            test::ModalDriver driver({[](QWidget* form) {
                auto* chooser = qobject_cast<CChooseClientDlg*>(form);
                QVERIFY(chooser);
                QVERIFY(chooser->CurrentOnly()->isChecked());
                chooser->List()->SelectFirst();
                test::ClickButton(form, "OK");
            }});
            QTest::mouseClick(test::ButtonWithText(&card, "..."), Qt::LeftButton);
        }
        QCOMPARE(Field(&card, "client")->text(), QStringLiteral("NOV [Jan Novák]"));
        QCOMPARE(card.focusWidget(), test::ButtonWithText(&card, "Vydat"));
    }
};

QTEST_MAIN(IssueCardTest)
#include "issue_card_test.moc"
