#include <QtTest>

#include "common/TestRows.h"
#include "core/backup/BackupTexts.h"
#include "core/backup/FullBackup.h"
#include "core/codelists/Stores.h"
#include "gui/app/CMainFrame.h"
#include "gui/backup/BackupDialogs.h"
#include "gui/backup/BackupLabels.h"
#include "gui/codelists/StoreForms.h"
#include "gui/ui/FormParts.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;
namespace texts = vemoly::backup_texts;

namespace {

// Presses "Start" and waits until the run has ended and shown its end.
void RunToTheEnd(CFullCopyDialog& dialog) {
    QEventLoop loop;
    QObject::connect(&dialog, &CFullCopyDialog::runEnded, &loop, &QEventLoop::quit);
    test::ButtonWithText(&dialog, QStringLiteral("&Start"))->click();
    if (dialog.Running()) loop.exec();
}

std::vector<std::string> StoreNames(test::FakeServices& services) {
    std::vector<StoreEntry> stores;
    ListStores(services.Doc().Db(), stores);
    std::vector<std::string> names;
    for (const StoreEntry& store : stores) names.push_back(store.name);
    return names;
}

// A running main window on a database with two stores, the first one open.
struct RunningProgram {
    RunningProgram() : doc(dir.path().toStdString()) {
        StoreEntry created;
        CreateStore(doc.Db(), {"Hlavní sklad", "", true}, created);
        CreateStore(doc.Db(), {"Dílna", "", false}, created);
        frame = std::make_unique<CMainFrame>(doc, settings, dir.path().toStdString());
        frame->show();
        frame->OpenStartStore();
    }

    QTemporaryDir dir;
    CVemolDoc doc;
    Settings settings;
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace

class BackupTest : public QObject {
    Q_OBJECT
private slots:
    void exportThenRestoreBringsTheDatabaseBack() {
        test::FakeServices services;
        CDlgExportVsech exporter(services);
        exporter.show();
        auto* path = exporter.findChildren<CQVEdit*>().at(0);
        QCOMPARE(path->text(), services.Dir() + "/Export/Zaloha.vml");
        QVERIFY(path->isReadOnly());
        test::GrabIfAsked(&exporter, "export-all");
        RunToTheEnd(exporter);
        QCOMPARE(exporter.result(), int(QDialog::Accepted));
        QCOMPARE(services.LastShown(), QString::fromUtf8(texts::kExportDone));
        QVERIFY(services.Doc().Db().IsOpen());
        QVERIFY(QFile::exists(path->text()));

        StoreEntry added;
        QVERIFY(!CreateStore(services.Doc().Db(), {"Po záloze", "", false}, added));
        CDlgImportVsech importer(services);
        importer.show();
        QCOMPARE(importer.findChild<CQVEdit*>()->text(), path->text());
        test::GrabIfAsked(&importer, "import-all");
        services.ui.answers = {MsgResult::Yes};
        RunToTheEnd(importer);
        QCOMPARE(importer.result(), int(QDialog::Accepted));
        QVERIFY(services.ui.shown.at(services.ui.shown.size() - 2)
                    .text.find("Chcete skutečně provést kompletní") != std::string::npos);
        QCOMPARE(services.LastShown(), QString::fromUtf8(texts::kImportDone));
        QCOMPARE(services.storeChoices, 1);
        QCOMPARE(StoreNames(services), std::vector<std::string>{"Hlavní sklad"});
    }

    void declinedRestoreKeepsTheDialogOpenForAnotherTry() {
        test::FakeServices services;
        CDlgExportVsech exporter(services);
        RunToTheEnd(exporter);
        CDlgImportVsech importer(services);
        importer.show();
        services.ui.answers = {MsgResult::No};
        RunToTheEnd(importer);
        QVERIFY(importer.isVisible());
        QCOMPARE(services.LastShown(), QString::fromUtf8(texts::kImportCancelled));
        QVERIFY(test::ButtonWithText(&importer, QStringLiteral("&Start"))->isEnabled());
        QVERIFY(importer.findChild<QLabel*>(QString(), Qt::FindChildrenRecursively) != nullptr);
        QCOMPARE(services.storeChoices, 0);
        QVERIFY(services.Doc().Db().IsOpen());
    }

    void enterOnTheFocusedStornoCancelsInsteadOfStarting() {
        test::FakeServices services;
        CDlgExportVsech exporter(services);
        exporter.show();
        QVERIFY(QTest::qWaitForWindowActive(&exporter));
        QPushButton* cancel = test::ButtonWithText(&exporter, QString::fromUtf8(backup_labels::kCancel));
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        QVERIFY(!exporter.Running());
        QCOMPARE(exporter.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(services.Dir() + "/Export/Zaloha.vml"));
    }

    void theTwoModesActAsOneChoice() {
        test::FakeServices services;
        CDlgExportVsech exporter(services);
        exporter.show();
        auto* file = exporter.findChildren<QCheckBox*>().at(0);
        auto* removable = exporter.findChildren<QCheckBox*>().at(1);
        auto* path = exporter.findChild<CQVEdit*>();
        QVERIFY(file->isChecked() && !removable->isChecked());
        removable->click();
        QVERIFY(!file->isChecked() && removable->isChecked());
        QCOMPARE(path->text().toStdString(), DefaultMediaFolder(services.Doc()));
        test::GrabIfAsked(&exporter, "export-all-removable");
        removable->click();  // unchecking the one checks the other
        QVERIFY(file->isChecked() && !removable->isChecked());
        QCOMPARE(path->text(), services.Dir() + "/Export/Zaloha.vml");
        file->click();
        QVERIFY(!file->isChecked() && removable->isChecked());
    }

    // After a restore the store chooser comes back until the user picks a store or
    // agrees to end the program.
    void storeChooserAfterARestoreAsksBeforeTheProgramEnds() {
        RunningProgram program;
        QStringList questions;
        bool chooserShown = false;
        test::ModalDriver driver({
            [&chooserShown](QWidget* chooser) {
                chooserShown = qobject_cast<CDlgVyberVemolu*>(chooser) != nullptr;
                test::ClickButton(chooser, "Storno");
            },
            test::PressInBox("&Ne", &questions),
            [](QWidget* chooser) {
                auto* list = chooser->findChild<CStoreList*>();
                list->selectRow(0);  // "Dílna", the lists show the newest store first
                test::ClickButton(chooser, "OK");
            },
        });
        program.frame->OpenStoreAfterReplace();
        QVERIFY(chooserShown);
        QCOMPARE(driver.Pending(), size_t{0});
        QCOMPARE(questions, QStringList{QString::fromUtf8(texts::kQuitNow)});
        QCOMPARE(program.frame->windowTitle(), QStringLiteral("Vemoly 1.5C - Dílna"));
        QCOMPARE(program.doc.Active().name, std::string("Dílna"));

        test::ModalDriver ending({
            [](QWidget* chooser) { test::ClickButton(chooser, "Storno"); },
            test::PressInBox("&Ano"),
        });
        program.frame->OpenStoreAfterReplace();
        QVERIFY(!program.frame->isVisible());
    }

    // The browse card holds the store's lots open; the backup leaves it for the first card
    // before the database is closed, so that the database opens again afterwards.
    void backupFromTheBrowseCardChangesToTheFirstCard() {
        RunningProgram program;
        test::AddRow(program.doc, test::TestLot{.date = 20070305, .code = "K1"});
        auto* sheet = program.frame->InputView()->findChild<QTabWidget*>();
        sheet->setCurrentIndex(4);
        QCOMPARE(program.frame->InputView()->ActiveIndex(), 4);
        QStringList notices;
        test::ModalDriver driver({
            [](QWidget* dialog) { test::ClickButton(dialog, "&Start"); },
            test::PressInBox("OK", &notices),
        });
        program.frame->RunCommand(CommandId::ExportAll);
        QCOMPARE(driver.Pending(), size_t{0});
        QCOMPARE(notices, QStringList{QString::fromUtf8(texts::kExportDone)});
        QCOMPARE(program.frame->InputView()->ActiveIndex(), 0);
        QVERIFY(program.doc.Db().IsOpen());
    }

    void workingNoticeIsShownWhileItLives() {
        QWidget owner;
        owner.show();
        QPointer<QDialog> window;
        {
            WorkingNotice notice(&owner);
            window = owner.findChild<QDialog*>();
            QVERIFY(window);
            QVERIFY(window->isVisible());
            QVERIFY(!window->isModal());
            QCOMPARE(window->findChild<QLabel*>()->text(), QStringLiteral("Pracuji, prosím čekejte..."));
            test::GrabIfAsked(window, "working-notice");
        }
        QVERIFY(window.isNull());
    }

    void optimizeRebuildsAndTellsTheSizes() {
        test::FakeServices services;
        CDlgOptimalizace form(services);
        form.show();
        test::GrabIfAsked(&form, "optimize");
        test::ButtonWithText(&form, QStringLiteral("&Start"))->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(services.LastShown().startsWith(QString::fromUtf8(texts::kOptimizeDone)));
        QVERIFY(services.LastShown().contains("KB"));
        QCOMPARE(StoreNames(services), std::vector<std::string>{"Hlavní sklad"});
    }
};

QTEST_MAIN(BackupTest)
#include "backup_test.moc"
