#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/codelists/Stores.h"
#include "core/stock/ReceiptIssueTexts.h"
#include "gui/app/CMainFrame.h"
#include "gui/codelists/ClientForms.h"
#include "gui/stock/CPageNovy.h"
#include "gui/stock/CPageVydej.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;
using vemoly::test::ClickButton;
using vemoly::test::ModalDriver;
using vemoly::test::PressInBox;

// The receipt and issue cards as the main window hosts them: its Edit menu, its leave
// questions and its client commands.
class ReceiptIssueWindowTest : public QObject {
    Q_OBJECT
private:
    static CQVEdit* Field(QWidget* card, const char* name) { return card->findChild<CQVEdit*>(name); }

private slots:
    void cardsWorkInsideTheMainWindow() {
        QTemporaryDir dir;
        CVemolDoc doc(dir.path().toStdString());
        StoreEntry created;
        CreateStore(doc.Db(), {"Hlavní sklad", "", true}, created);
        Settings settings;
        CMainFrame frame(doc, settings, dir.path().toStdString());
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QVERIFY(frame.OpenStartStore());
        auto* sheet = frame.findChild<QTabWidget*>();
        auto* receipt = frame.findChild<CPageNovy*>();
        auto* issue = frame.findChild<CPageVydej*>();
        QAction* insertHistory = frame.Action(CommandId::InsertFieldHistory);

        // "Vložit historii pole" from the Edit menu, only where the focused field has one.
        Field(receipt, "code")->setText("K1");
        Field(receipt, "name")->setText("Kladivo");
        Field(receipt, "price")->setText("10");
        Field(receipt, "count")->setText("2");
        Field(receipt, "document")->setText("FA 1");
        test::ButtonWithText(receipt, "  Přidat")->click();
        QCOMPARE(receipt->List()->rowCount(), 1);
        for (const char* name : {"code", "name", "price", "count", "document"}) {
            Field(receipt, name)->setFocus();
            frame.RefreshCommands();
            // The document is read-only while the list holds entries.
            QCOMPARE(insertHistory->isEnabled(), std::string(name) != "document");
        }
        Field(receipt, "count")->setFocus();
        frame.RefreshCommands();
        insertHistory->trigger();
        QCOMPARE(Field(receipt, "count")->text(), QStringLiteral("2.00"));
        Field(receipt, "note")->setFocus();  // the entry had no note
        frame.RefreshCommands();
        QVERIFY(!insertHistory->isEnabled());

        // Leaving the card or the view with unsaved entries asks first.
        QStringList boxes;
        {
            ModalDriver driver({PressInBox("&Ne", &boxes)});
            sheet->setCurrentIndex(1);
        }
        QCOMPARE(sheet->currentIndex(), 0);
        QCOMPARE(receipt->List()->rowCount(), 1);
        {
            ModalDriver driver({PressInBox("&Ano", &boxes)});
            frame.RunCommand(CommandId::ViewSearch);
        }
        QCOMPARE(boxes, QStringList(2, QString::fromUtf8(texts::kReceiptLeaveQuestion)));
        QCOMPARE(frame.ShownView(), CMainFrame::ViewKind::Search);
        QCOMPARE(receipt->List()->rowCount(), 0);
        frame.RunCommand(CommandId::ViewInput);
        QCOMPARE(frame.focusWidget(), Field(receipt, "code"));

        // "Nový..." on the issue card: the new client comes back into the client field.
        sheet->setCurrentIndex(1);
        QCOMPARE(sheet->currentIndex(), 1);
        QCOMPARE(frame.focusWidget(), Field(issue, "code"));
        {
            ModalDriver driver({[](QWidget* form) {
                auto* newClient = qobject_cast<CNewClientDlg*>(form);
                QVERIFY(newClient);
                newClient->Edits().code->setText("MAL");
                newClient->Edits().firstName->setText(QStringLiteral("Eva"));
                newClient->Edits().surname->setText(QStringLiteral("Malá"));
                ClickButton(form, "OK");
            }});
            test::ButtonWithText(issue, "Nový...")->click();
            QCOMPARE(driver.Pending(), size_t(0));
        }
        QCOMPARE(Field(issue, "client")->text(), QStringLiteral("MAL [Eva Malá]"));
        test::GrabIfAsked(&frame, "issue-card-in-window");
    }
};

QTEST_MAIN(ReceiptIssueWindowTest)
#include "receipt_issue_window_test.moc"
