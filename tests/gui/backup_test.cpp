#include <QtTest>

#include "core/backup/BackupTexts.h"
#include "core/backup/FullBackup.h"
#include "core/codelists/Stores.h"
#include "gui/backup/BackupDialogs.h"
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

QString LastShown(const test::FakeServices& services) {
    return services.ui.shown.empty() ? QString() : QString::fromStdString(services.ui.shown.back().text);
}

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
        QCOMPARE(LastShown(services), QString::fromUtf8(texts::kExportDone));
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
        QCOMPARE(LastShown(services), QString::fromUtf8(texts::kImportDone));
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
        QCOMPARE(LastShown(services), QString::fromUtf8(texts::kImportCancelled));
        QVERIFY(test::ButtonWithText(&importer, QStringLiteral("&Start"))->isEnabled());
        QVERIFY(importer.findChild<QLabel*>(QString(), Qt::FindChildrenRecursively) != nullptr);
        QCOMPARE(services.storeChoices, 0);
        QVERIFY(services.Doc().Db().IsOpen());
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

    void optimizeRebuildsAndTellsTheSizes() {
        test::FakeServices services;
        CDlgOptimalizace form(services);
        form.show();
        test::GrabIfAsked(&form, "optimize");
        test::ButtonWithText(&form, QStringLiteral("&Start"))->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(LastShown(services).startsWith(QString::fromUtf8(texts::kOptimizeDone)));
        QVERIFY(LastShown(services).contains("KB"));
        QCOMPARE(StoreNames(services), std::vector<std::string>{"Hlavní sklad"});
    }
};

QTEST_MAIN(BackupTest)
#include "backup_test.moc"
