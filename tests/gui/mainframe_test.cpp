#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "core/app/SettingsFile.h"
#include "core/codelists/Stores.h"
#include "common/FakeMedia.h"
#include "core/stock/ReceiptIssueTexts.h"
#include "gui/app/CAboutDlg.h"
#include "gui/app/CHelpWindow.h"
#include "gui/app/CMainFrame.h"
#include "gui/codelists/StoreForms.h"
#include "gui/stock/CPageNovy.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"
#include "support/RunningProgram.h"

using namespace vemoly;
using namespace vemoly::gui;
using vemoly::test::ClickButton;
using vemoly::test::ModalDriver;
using vemoly::test::PressInBox;
using vemoly::test::RunningProgram;

namespace {

// One unsaved entry in the receipt card's list.
void AddReceiptEntry(CPageNovy* card) {
    for (auto [field, text] :
         {std::pair{"code", "K1"}, {"name", "Kladivo"}, {"price", "120"}, {"count", "2"}})
        test::SetField(card, field, text);
    ClickButton(card, "  Přidat");
}

}  // namespace

class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    void menusToolbarAndStatusBar() {
        RunningProgram program;
        QVERIFY(program.started);
        QCOMPARE(program.frame->windowTitle(), QStringLiteral("Vemoly 1.5C - Hlavní sklad"));
        QStringList menus;
        for (QAction* menu : program.frame->menuBar()->actions()) menus << menu->text();
        QCOMPARE(menus,
                 (QStringList{"&Soubor", "Úpr&avy", "&Zobrazení", "Čís&elníky", "&Navigace", "Nápo&věda"}));
        // The file menu's access keys lead to one entry each.
        QSet<QChar> fileKeys;
        int fileEntries = 0;
        for (QAction* entry : program.frame->menuBar()->actions().at(0)->menu()->actions()) {
            if (entry->isSeparator()) continue;
            ++fileEntries;
            fileKeys.insert(entry->text().at(entry->text().indexOf('&') + 1).toLower());
        }
        QCOMPARE(fileKeys.size(), fileEntries);
        QStringList reportMenus;
        for (QAction* entry : program.frame->menuBar()->actions().at(2)->menu()->actions()) {
            if (entry->menu()) reportMenus << entry->text();
        }
        QCOMPARE(reportMenus, (QStringList{"&Podrobná Sestava", "&Standardní sestava", "&Stručná sestava"}));
        QStringList toolbar;
        for (QAction* action : program.frame->findChild<QToolBar*>()->actions()) toolbar << action->text();
        QCOMPARE(toolbar,
                 (QStringList{"&Sestava...", "&Zadávání", "&Vyhledávání", "&Uzamčení...", "",
                              "Skok na &začátek", "O stránku &vpřed", "&Předchozí záznam", "&Další záznam",
                              "O &stránku vzad", "Skok na &konec", "", "&Otevření vemolu...", "&Konec"}));
        QCOMPARE(program.frame->Action(CommandId::EditDelete)->shortcut(), QKeySequence("Ctrl+Del"));
        QCOMPARE(program.frame->Action(CommandId::NavNextPage)->statusTip(),
                 QStringLiteral("Přejde o 40 záznamů vzad"));
        QCOMPARE(program.frame->statusBar()->currentMessage(), QStringLiteral("Připraven"));
        program.frame->statusBar()->showMessage("Ukončí program");
        program.frame->statusBar()->clearMessage();
        QCOMPARE(program.frame->statusBar()->currentMessage(), QStringLiteral("Připraven"));
        QCOMPARE(program.frame->ReportActions().size(), size_t{19});
        for (QAction* report : program.frame->ReportActions()) QVERIFY(report->isEnabled() && !report->isCheckable());
        auto* sheet = program.frame->InputView()->Sheet();
        QCOMPARE(sheet->count(), 5);
        QCOMPARE(sheet->tabText(0), QStringLiteral("  Příjem zboží  "));
        QCOMPARE(sheet->tabText(4), QStringLiteral("  Prohlížení vemolu  "));
    }

    void enablingInEachView() {
        RunningProgram program;
        using enum CommandId;
        struct Expect {
            CommandId id;
            bool input, search;
        };
        const Expect table[] = {
            {NewStore, true, false},  {ChangeStore, true, false}, {DeleteStore, true, false},
            {OpenStore, true, true},  {StoreList, true, true},    {Settings, true, true},
            {ViewInput, true, true},  {ViewSearch, true, true},   {PrintReport, false, false},
            {Snake, true, true},      {NavFirst, false, false},   {InsertFieldHistory, false, false},
            {EditCopy, false, false}, {Lock, true, true},         {HelpIndex, true, true},
        };
        for (const Expect& expect : table) QCOMPARE(program.Enabled(expect.id), expect.input);
        QVERIFY(program.frame->Action(ViewInput)->isChecked());

        program.frame->InputView()->Sheet()->setCurrentIndex(2);
        program.frame->RunCommand(ViewSearch);
        QCOMPARE(program.frame->ShownView(), CMainFrame::ViewKind::Search);
        for (const Expect& expect : table) QCOMPARE(program.Enabled(expect.id), expect.search);
        QVERIFY(program.frame->Action(ViewSearch)->isChecked());
        test::GrabIfAsked(program.frame.get(), "main-window-search");

        // Back in the input view, on the first card, the same view object as before.
        QWidget* input = program.frame->InputView();
        program.frame->RunCommand(ViewInput);
        QCOMPARE(program.frame->ShownView(), CMainFrame::ViewKind::Input);
        QCOMPARE(program.frame->InputView(), input);
        QCOMPARE(program.frame->InputView()->ActiveIndex(), 0);
    }

    void leavingTheInputViewAsksForUnsavedEntries() {
        RunningProgram program;
        auto* card = qobject_cast<CPageNovy*>(program.frame->InputView()->ActiveCard());
        QVERIFY(card);
        AddReceiptEntry(card);
        QCOMPARE(card->List()->rowCount(), 1);

        QStringList questions;
        {
            ModalDriver driver({PressInBox("&Ne", &questions)});
            program.frame->RunCommand(CommandId::ViewSearch);
        }
        QCOMPARE(questions.size(), 1);
        QCOMPARE(program.frame->ShownView(), CMainFrame::ViewKind::Input);
        QCOMPARE(card->List()->rowCount(), 1);
        {
            ModalDriver driver({PressInBox("&Ano", &questions)});
            program.frame->RunCommand(CommandId::ViewSearch);
        }
        QCOMPARE(program.frame->ShownView(), CMainFrame::ViewKind::Search);
        QCOMPARE(card->List()->rowCount(), 0);
    }

    void closingWithUnsavedEntriesAsksFirst() {
        RunningProgram program;
        auto* card = qobject_cast<CPageNovy*>(program.frame->InputView()->ActiveCard());
        AddReceiptEntry(card);
        {
            ModalDriver driver({PressInBox("&Ne")});
            program.frame->RunCommand(CommandId::Exit);
        }
        QVERIFY(program.frame->isVisible());
        QCOMPARE(card->List()->rowCount(), 1);
        {
            ModalDriver driver({PressInBox("&Ano")});
            program.frame->RunCommand(CommandId::Exit);
        }
        QVERIFY(!program.frame->isVisible());
    }

    void editCommandsOnTheFocusedField() {
        RunningProgram program;
        auto* field = new QLineEdit(program.frame->InputView()->ActiveCard());
        field->show();
        QApplication::setActiveWindow(program.frame.get());
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        using enum CommandId;
        QVERIFY(!program.Enabled(EditSelectAll));
        field->setText("sklad");
        field->deselect();
        QVERIFY(program.Enabled(EditSelectAll));
        QVERIFY(!program.Enabled(EditCopy));
        program.frame->RunCommand(EditSelectAll);
        QVERIFY(!program.Enabled(EditSelectAll));
        QVERIFY(program.Enabled(EditCut));
        program.frame->RunCommand(EditCopy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("sklad"));
        field->setReadOnly(true);
        QVERIFY(!program.Enabled(EditCut));
        QVERIFY(!program.Enabled(EditPaste));
        QVERIFY(program.Enabled(EditCopy));
        field->setReadOnly(false);
        program.frame->RunCommand(EditDelete);
        QCOMPARE(field->text(), QString());
        QVERIFY(program.Enabled(EditUndo));
        program.frame->RunCommand(EditPaste);
        QCOMPARE(field->text(), QStringLiteral("sklad"));
    }

    void newStoreOpenedOnYes() {
        RunningProgram program;
        QStringList boxes;
        ModalDriver driver({
            [](QWidget* form) {
                test::SetField(form, "name", "Dílna");
                ClickButton(form, "OK");
            },
            PressInBox("&Ano", &boxes),
        });
        program.frame->RunCommand(CommandId::NewStore);
        QCOMPARE(boxes, QStringList{"Přejete si otevřít právě vytvořený vemol?"});
        QCOMPARE(program.frame->windowTitle(), QStringLiteral("Vemoly 1.5C - Dílna"));
    }

    void changedActiveStoreRenamesTheTitle() {
        RunningProgram program;
        ModalDriver driver({[](QWidget* form) {
            test::GrabIfAsked(form, "store-change");
            test::SetField(form, "name", "Sklad A");
            ClickButton(form, "OK");
        }});
        program.frame->RunCommand(CommandId::ChangeStore);
        QCOMPARE(program.frame->windowTitle(), QStringLiteral("Vemoly 1.5C - Sklad A"));
    }

    void openStoreFromTheSearchViewSwitchesToInput() {
        RunningProgram program({"Hlavní sklad", "Dílna"});
        program.frame->RunCommand(CommandId::ViewSearch);
        ModalDriver driver({[](QWidget* form) { ClickButton(form, "Storno"); }});
        program.frame->RunCommand(CommandId::OpenStore);
        QCOMPARE(program.frame->ShownView(), CMainFrame::ViewKind::Input);
        QCOMPARE(program.frame->windowTitle(), QStringLiteral("Vemoly 1.5C - Hlavní sklad"));
    }

    // A click on another tab leaves the card with unsaved entries in front until it is
    // answered; No keeps it, Yes shows the chosen card.
    void otherTabWaitsForTheLeaveAnswer() {
        RunningProgram program;
        QTabWidget* sheet = program.frame->InputView()->Sheet();
        auto* card = qobject_cast<CPageNovy*>(program.frame->InputView()->ActiveCard());
        QVERIFY(card);
        AddReceiptEntry(card);
        QList<QWidget*> inFront;
        auto answer = [&](const QString& button) {
            return [&inFront, sheet, button](QWidget* box) {
                inFront.append(sheet->currentWidget());
                PressInBox(button)(box);
            };
        };
        auto clickIssueTab = [sheet] {
            QTest::mouseClick(sheet->tabBar(), Qt::LeftButton, {}, sheet->tabBar()->tabRect(1).center());
        };
        {
            ModalDriver driver({answer("&Ne")});
            clickIssueTab();
        }
        QCOMPARE(sheet->currentWidget(), card);
        QCOMPARE(card->List()->rowCount(), 1);
        {
            ModalDriver driver({answer("&Ano")});
            clickIssueTab();
        }
        QCOMPARE(inFront, (QList<QWidget*>{card, card}));
        QCOMPARE(sheet->currentIndex(), 1);
        QCOMPARE(card->List()->rowCount(), 0);
    }

    // Opening another store drops the card's entries only after the card's own question.
    void openStoreAsksBeforeDroppingEntries() {
        RunningProgram program({"Hlavní sklad", "Dílna"});
        auto* card = qobject_cast<CPageNovy*>(program.frame->InputView()->ActiveCard());
        QVERIFY(card);
        AddReceiptEntry(card);
        auto chooseWorkshop = [](QWidget* form) {
            form->findChild<CStoreList*>()->selectRow(0);  // "Dílna", the newest
            ClickButton(form, "OK");
        };
        QStringList questions;
        {
            ModalDriver driver({chooseWorkshop, PressInBox("&Ne", &questions)});
            program.frame->RunCommand(CommandId::OpenStore);
        }
        QCOMPARE(questions, QStringList{QString::fromUtf8(texts::kReceiptLeaveQuestion)});
        QCOMPARE(card->List()->rowCount(), 1);
        QCOMPARE(program.frame->windowTitle(), QStringLiteral("Vemoly 1.5C - Hlavní sklad"));
        {
            ModalDriver driver({chooseWorkshop, PressInBox("&Ano", &questions)});
            program.frame->RunCommand(CommandId::OpenStore);
        }
        QCOMPARE(card->List()->rowCount(), 0);
        QCOMPARE(program.frame->windowTitle(), QStringLiteral("Vemoly 1.5C - Dílna"));
    }

    void deletingTheActiveStoreChoosesAnother() {
        RunningProgram program({"Hlavní sklad", "Dílna"});
        QStringList boxes;
        ModalDriver driver({
            [](QWidget* form) {
                test::GrabIfAsked(form, "store-delete");
                auto* list = form->findChild<CStoreList*>();
                list->selectRow(1);  // "Hlavní sklad", the active one
                ClickButton(form, "OK");
            },
            PressInBox("&Ano", &boxes),
            PressInBox("&Ano", &boxes),
            [](QWidget* choice) {
                QVERIFY(qobject_cast<CDlgVyberVemolu*>(choice));
                ClickButton(choice, "OK");
            },
        });
        program.frame->RunCommand(CommandId::DeleteStore);
        QCOMPARE(boxes.size(), 2);
        QVERIFY(boxes[0].endsWith("\n\nHlavní sklad"));
        QCOMPARE(program.frame->windowTitle(), QStringLiteral("Vemoly 1.5C - Dílna"));
    }

    void deletingTheLastStoreAndRefusingANewOneEnds() {
        RunningProgram program;
        ModalDriver driver({
            [](QWidget* form) { ClickButton(form, "OK"); },
            PressInBox("&Ano"),
            PressInBox("&Ano"),
            [](QWidget* welcome) {
                QVERIFY(qobject_cast<CDlgVitejte*>(welcome));
                ClickButton(welcome, "Storno");
            },
        });
        program.frame->RunCommand(CommandId::DeleteStore);
        QVERIFY(!program.frame->isVisible());
    }

    void storeListIsModeless() {
        RunningProgram program({"Beta", "alfa", "Čára"});
        program.frame->RunCommand(CommandId::StoreList);
        auto* list = program.frame->findChild<CDlgSeznamVemolu*>();
        QVERIFY(list && list->isVisible());
        QVERIFY(!list->isModal());
        QVERIFY(!program.frame->menuBar()->isEnabled());
        QVERIFY(!program.frame->centralWidget()->isEnabled());
        list->List()->horizontalHeader()->sectionClicked(0);
        QCOMPARE(list->List()->item(0, 0)->text(), QStringLiteral("alfa"));
        QCOMPARE(list->List()->item(2, 0)->text(), QStringLiteral("Čára"));
        test::GrabIfAsked(list, "store-list");
        ClickButton(list, "OK");
        QTRY_VERIFY(program.frame->findChild<CDlgSeznamVemolu*>() == nullptr);
        QVERIFY(program.frame->menuBar()->isEnabled());
        QVERIFY(program.frame->centralWidget()->isEnabled());
    }

    void lockOffInformsAndLockOnEndsOnKonec() {
        RunningProgram program;
        QStringList boxes;
        {
            ModalDriver driver({PressInBox("OK", &boxes)});
            program.frame->RunCommand(CommandId::Lock);
        }
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].startsWith("Funkce zabezpečení za běhu není aktivována."));
        QVERIFY(program.frame->isVisible());

        program.settings.allowLock = 1;
        program.settings.password = "abc";
        ModalDriver driver({
            [](QWidget* lock) {
                test::GrabIfAsked(lock, "lock");
                lock->close();  // closing is no way out
                QVERIFY(lock->isVisible());
                ClickButton(lock, "  Konec");
            },
        });
        program.frame->RunCommand(CommandId::Lock);
        QVERIFY(!program.frame->isVisible());
    }

    void settingsFormSavesFileAndDefaultStore() {
        RunningProgram program({"Hlavní sklad", "Dílna"});
        ModalDriver driver({[](QWidget* form) {
            test::GrabIfAsked(form, "settings");
            ClickButton(form, "Vždy na celou obrazovku");
            QRadioButton* none = test::FindChild<QRadioButton>(
                form, [](QRadioButton* radio) { return radio->text().startsWith("Není"); });
            none->click();
            ClickButton(form, "OK");
        }});
        program.frame->RunCommand(CommandId::Settings);
        QCOMPARE(program.settings.reportDisplay, 1);
        std::optional<Settings> written = ReadSettings(SettingsPath(program.dir.path().toStdString()));
        QVERIFY(written);
        QCOMPARE(written->reportDisplay, 1);
        StoreTableState state;
        QVERIFY(!ReadStoreTableState(program.doc.Db(), state));
        QCOMPARE(state.defaultStore, -1);
    }

    void helpTopicsAndContents() {
        RunningProgram program;
        program.frame->RunCommand(CommandId::HelpIndex);
        CHelpWindow* help = CHelpWindow::Instance();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->Browser()->source().fileName(), QStringLiteral("topic6.html"));
        test::GrabIfAsked(help, "help-topic6");
        program.frame->ShowHelp(99);  // no such page: the contents
        QString contents = help->Browser()->toPlainText();
        for (const char* title : {"Program Vemoly", "Vemoly (sklady)", "Nastavení programu"}) {
            QVERIFY2(contents.contains(QString::fromUtf8(title)), title);
        }
        help->close();
    }

    void aboutBoxScrolls() {
        test::FakeMedia audio;
        CAboutDlg about(nullptr, QDir::tempPath().toStdString(), audio);
        QCOMPARE(about.Text()->Top(), 290);
        about.Text()->Step();
        QCOMPARE(about.Text()->Top(), 289);
        for (int i = 0; i < 289 + 340; ++i) about.Text()->Step();
        QCOMPARE(about.Text()->Top(), -340);
        about.Text()->Step();
        QCOMPARE(about.Text()->Top(), 290);
        for (int i = 0; i < 200; ++i) about.Text()->Step();
        test::GrabIfAsked(&about, "about");
    }
};

QTEST_MAIN(MainFrameTest)
#include "mainframe_test.moc"
