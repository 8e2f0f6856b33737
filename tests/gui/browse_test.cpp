#include <QTimer>
#include <QtTest>

#include "../core/stock/LookupRows.h"
#include "gui/stock/CPageProhlizeni.h"
#include "gui/stock/GoodsForms.h"
#include "gui/stock/InputCards.h"
#include "gui/stock/IssueHistoryForms.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

using namespace vemoly;
using namespace vemoly::gui;
using vemoly::test::AddClientRow;
using vemoly::test::AddIssueLine;
using vemoly::test::AddLot;
using vemoly::test::FakeServices;
using vemoly::test::GrabIfAsked;

class BrowseTest : public QObject {
    Q_OBJECT

    static int32_t Store(FakeServices& services) { return services.Doc().ActiveStoreId(); }

    static QString Code(const CPageProhlizeni& card) { return card.Display()->Code()->text(); }

    // Runs `drive` on the modal dialog that the next step opens.
    template <typename Dialog>
    static void WhenOpened(std::function<void(Dialog*)> drive) {
        QTimer::singleShot(0, [drive] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            drive(dialog);
        });
    }

private slots:
    void stepsThroughGoodsAndShowsTheirLots() {
        FakeServices services;
        Database& db = services.Doc().Db();
        AddLot(db, Store(services), 3, "C");
        AddLot(db, Store(services), 1, "A", 0, 20070101, 10, 100, 4, "F-1");
        for (int lot = 1; lot <= 3; ++lot) {
            AddLot(db, Store(services), 2, "B", lot, 20070100 + lot, 2, 10.0 * lot, 1,
                   "F-" + std::to_string(lot));
        }
        std::vector<CInputCard*> cards = CreateInputCards(services, nullptr);
        auto* card = qobject_cast<CPageProhlizeni*>(cards[4]);
        QVERIFY(card);
        QCOMPARE(card->Title(), QStringLiteral("  Prohlížení vemolu  "));
        card->OnShow();
        QCOMPARE(Code(*card), QStringLiteral("A"));
        QVERIFY(!card->CanNavigate(Navigation::Prev));
        QVERIFY(card->CanNavigate(Navigation::NextPage));
        card->Navigate(Navigation::Next);
        QCOMPARE(Code(*card), QStringLiteral("B"));
        QCOMPARE(card->Display()->Lots()->rowCount(), 3);
        QCOMPARE(card->Display()->Lots()->item(0, 1)->text(), QStringLiteral("F-3"));
        QCOMPARE(card->Display()->TotalRemaining()->text(), QStringLiteral("3.00"));
        card->resize(700, 420);
        card->show();
        GrabIfAsked(card, "browse-card");
        card->Navigate(Navigation::Next);
        QCOMPARE(Code(*card), QStringLiteral("C"));
        QVERIFY(!card->CanNavigate(Navigation::Last));
        card->Navigate(Navigation::Prev);
        QCOMPARE(Code(*card), QStringLiteral("B"));
        card->OnLeave();
        QCOMPARE(Code(*card), QString());
        QVERIFY(!card->Display()->HistoryAll()->isEnabled());
        QVERIFY(!card->CanNavigate(Navigation::First));
        for (CInputCard* each : cards) delete each;
    }

    void pagesByFortyAndGoesToACode() {
        FakeServices services;
        Database& db = services.Doc().Db();
        db.BeginTrans();
        for (int i = 1; i <= 100; ++i) {
            char code[16];
            std::snprintf(code, sizeof code, "G%03d", i);
            AddLot(db, Store(services), i, code);
        }
        db.CommitTrans();
        CPageProhlizeni card(services);
        card.OnShow();
        card.Navigate(Navigation::NextPage);
        QCOMPARE(Code(card), QStringLiteral("G041"));
        WhenOpened<CGoodsCodeDlg>([](CGoodsCodeDlg* form) {
            form->Code()->setText("g030");
            form->accept();
        });
        card.GoTo()->click();
        QCOMPARE(Code(card), QStringLiteral("G030"));
        card.Navigate(Navigation::PrevPage);
        QCOMPARE(Code(card), QStringLiteral("G001"));
    }

    void emptyStoreAndAnUnknownCode() {
        FakeServices services;
        CPageProhlizeni card(services);
        card.OnShow();
        QCOMPARE(Code(card), QString());
        QVERIFY(!card.CanNavigate(Navigation::Next));
        CGoodsCodeDlg form(services);
        form.Code()->setText("X*");
        form.accept();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(98)));
        form.Code()->setText("nic");
        form.accept();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(79)));
        QVERIFY(form.result() != QDialog::Accepted);
        form.show();
        GrabIfAsked(&form, "browse-goto");
    }

    void historyButtonsOpenThePeriodFormAndTheIssueList() {
        FakeServices services;
        Database& db = services.Doc().Db();
        AddLot(db, Store(services), 1, "A", 0, 20070101, 10, 100, 6);
        AddLot(db, Store(services), 1, "A", 1, 20070201, 10, 100, 10);
        AddClientRow(db, Store(services), 0, "K1");
        AddIssueLine(db, Store(services), 0, 1, 0, 0, 20070301, 4, 4);
        AddIssueLine(db, Store(services), 1, 1, 1, 0, 20070302, 1, 1);
        CPageProhlizeni card(services);
        card.OnShow();
        card.Display()->Lots()->clearSelection();
        card.Display()->HistoryLot()->click();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(43)));
        int listed = -1;
        WhenOpened<CIssuePeriodDlg>([&listed](CIssuePeriodDlg* period) {
            GrabIfAsked(period, "browse-period");
            period->From()->setText("1.2.2007");
            period->Client()->setText("k1");
            WhenOpened<CIssueHistoryDlg>([&listed](CIssueHistoryDlg* history) {
                listed = history->List()->rowCount();
                QCOMPARE(history->List()->item(0, 2)->text(), QStringLiteral("K1  (Jan Novák)"));
                GrabIfAsked(history, "browse-history");
                history->accept();
            });
            period->accept();
        });
        card.Display()->HistoryAll()->click();
        QCOMPARE(listed, 2);
    }
};

QTEST_MAIN(BrowseTest)
#include "browse_test.moc"
