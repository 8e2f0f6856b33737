#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "common/TestRows.h"
#include "core/app/Settings.h"
#include "core/codelists/Stores.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/CVemolView.h"
#include "gui/stock/CPageProhlizeni.h"
#include "gui/stock/GoodsForms.h"
#include "gui/stock/InputCards.h"
#include "gui/stock/IssueHistoryForms.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;
using vemoly::test::AddNumberedGoods;
using vemoly::test::AddRow;
using vemoly::test::FakeServices;
using vemoly::test::GrabIfAsked;
using vemoly::test::TestClient;
using vemoly::test::TestIssueLine;
using vemoly::test::TestLot;

class BrowseTest : public QObject {
    Q_OBJECT

    static int32_t Store(FakeServices& services) { return services.Doc().ActiveStoreId(); }

    static QString Code(const CPageProhlizeni& card) { return card.Display()->Code()->text(); }

    // Runs `drive` on the modal dialog that the next step opens.
    template <typename Dialog>
    static void WhenOpened(std::function<void(Dialog*)> drive) {
        QTimer::singleShot(0, [drive] {
            test::CloseOnFailure guard;
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            drive(dialog);
        });
    }

private slots:
    void stepsThroughGoodsAndShowsTheirLots() {
        FakeServices services;
        CVemolDoc& doc = services.Doc();
        AddRow(doc,
               TestLot{.goodsId = 3, .receipt = 0, .date = 20070101, .bought = 1, .code = "C", .total = 10});
        AddRow(doc, TestLot{.goodsId = 1,
                            .receipt = 0,
                            .date = 20070101,
                            .bought = 10,
                            .remaining = 4,
                            .code = "A",
                            .total = 100,
                            .document = "F-1"});
        for (int lot = 1; lot <= 3; ++lot) {
            AddRow(doc, TestLot{.goodsId = 2,
                                .receipt = lot,
                                .date = 20070100 + lot,
                                .bought = 2,
                                .remaining = 1,
                                .code = "B",
                                .total = 10.0 * lot,
                                .document = "F-" + std::to_string(lot)});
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
        AddNumberedGoods(services.Doc(), Store(services), 100);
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

    // A receipt cancelled (from the menu) while the card is open takes lots out of its set;
    // going to goods after it must still find them, not a deleted row (message 77).
    void goesToGoodsAfterAReceiptWasCancelled() {
        FakeServices services;
        AddRow(services.Doc(), TestLot{.goodsId = 1, .receipt = 0, .code = "A"});
        AddRow(services.Doc(), TestLot{.goodsId = 2, .receipt = 1, .code = "B"});
        AddRow(services.Doc(), TestLot{.goodsId = 3, .receipt = 1, .code = "C"});
        CPageProhlizeni card(services);
        card.OnShow();
        services.Doc().Db().Execute("DELETE FROM VECI WHERE ID_VECI_NAKUP = 0");
        WhenOpened<CGoodsCodeDlg>([](CGoodsCodeDlg* form) {
            form->Code()->setText("B");
            form->accept();
        });
        card.GoTo()->click();
        QCOMPARE(Code(card), QStringLiteral("B"));
        QVERIFY(services.ui.shown.empty());
        card.Navigate(Navigation::Next);
        QCOMPARE(Code(card), QStringLiteral("C"));
    }

    // The main window's menu entries move the way their operations go, whatever the
    // wording: "O &stránku vzad" pages toward the end, "O stránku &vpřed" toward the start.
    void mainWindowNavigationOnTheBrowseCard() {
        QTemporaryDir dir;
        CVemolDoc doc(dir.path().toStdString());
        StoreEntry store;
        QVERIFY(!CreateStore(doc.Db(), {"Hlavní sklad", "", true}, store));
        AddNumberedGoods(doc, store.id, 100);
        Settings settings;
        CMainFrame frame(doc, settings, dir.path().toStdString());
        frame.show();
        QVERIFY(frame.OpenStartStore());
        frame.InputView()->Sheet()->setCurrentIndex(4);
        auto* card = qobject_cast<CPageProhlizeni*>(frame.InputView()->ActiveCard());
        QVERIFY(card);
        std::map<QString, QAction*> menu;
        for (QAction* entry : frame.menuBar()->actions()) {
            if (entry->text() != QStringLiteral("&Navigace")) continue;
            for (QAction* command : entry->menu()->actions()) menu[command->text()] = command;
        }
        const QStringList back{"Skok na &začátek", "O stránku &vpřed", "&Předchozí záznam"};
        const QStringList forward{"Skok na &konec", "O &stránku vzad", "&Další záznam"};
        struct Step {
            const char* command;  // nullptr: the card as it opens
            const char* shown;
            bool canBack, canForward;
        };
        const Step steps[] = {
            {nullptr, "G001", false, true},
            {"O &stránku vzad", "G041", true, true},
            {"&Další záznam", "G042", true, true},
            {"O stránku &vpřed", "G002", true, true},
            {"&Předchozí záznam", "G001", false, true},
            {"Skok na &konec", "G100", true, false},
            {"&Předchozí záznam", "G099", true, true},
            {"Skok na &začátek", "G001", false, true},
        };
        for (const Step& step : steps) {
            if (step.command) {
                QVERIFY2(menu.count(step.command), step.command);
                menu[step.command]->trigger();
            }
            QCOMPARE(Code(*card), QString(step.shown));
            frame.RefreshCommands();
            for (const QString& text : back) QCOMPARE(menu.at(text)->isEnabled(), step.canBack);
            for (const QString& text : forward) QCOMPARE(menu.at(text)->isEnabled(), step.canForward);
        }
        GrabIfAsked(&frame, "main-window-browse");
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
        CVemolDoc& doc = services.Doc();
        AddRow(doc, TestLot{.goodsId = 1,
                            .receipt = 0,
                            .date = 20070101,
                            .bought = 10,
                            .remaining = 6,
                            .code = "A",
                            .total = 100});
        AddRow(
            doc,
            TestLot{.goodsId = 1, .receipt = 1, .date = 20070201, .bought = 10, .code = "A", .total = 100});
        AddRow(doc, TestClient{.store = Store(services), .id = 0, .code = "K1"});
        AddRow(doc, TestIssueLine{.lot = {Store(services), 1, 0},
                                  .number = 0,
                                  .client = 0,
                                  .date = 20070301,
                                  .out = 4,
                                  .issued = 4});
        AddRow(doc, TestIssueLine{.lot = {Store(services), 1, 1},
                                  .number = 1,
                                  .client = 0,
                                  .date = 20070302,
                                  .out = 1,
                                  .issued = 1});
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
