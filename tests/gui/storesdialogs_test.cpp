#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "core/backup/StoresTexts.h"
#include "gui/backup/BackupCommands.h"
#include "gui/backup/StoresDialogs.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

using namespace vemoly;
using namespace vemoly::gui;

class StoresDialogsTest : public QObject {
    Q_OBJECT
private:
    static void AddStore(test::FakeServices& services, int32_t id, const char* name) {
        services.Doc().Db().Execute(
            "INSERT INTO VEMOL (ID_VEMOL_VEMOL, NAZEV, POZNAMKA) VALUES (?, ?, 'pozn.')",
            {id, std::string(name)});
    }

    static bool Shown(test::FakeServices& services, const std::string& text) {
        for (const auto& box : services.ui.shown)
            if (box.text == text) return true;
        return false;
    }

private slots:
    void exportsTheChosenStoresAndImportsThemBack() {
        test::FakeServices services;
        AddStore(services, 1, "Dílna");
        InstallStoresCommands(services);
        QVERIFY(services.enablers.at(CommandId::ExportStores)());

        CDlgExportVybranych exporter(services);
        QCOMPARE(exporter.Existing()->rowCount(), 2);
        QCOMPARE(exporter.Existing()->item(0, 0)->text(), QString::fromUtf8("Dílna"));
        QVERIFY(exporter.Path()->text().endsWith("/Export/Zaloha.vms"));
        QVERIFY(!exporter.AddButton()->isEnabled());
        exporter.Existing()->selectRow(1);
        QVERIFY(exporter.AddButton()->isEnabled());
        exporter.AddButton()->click();
        QCOMPARE(exporter.Exported()->rowCount(), 1);
        QCOMPARE(exporter.Exported()->item(0, 0)->text(), QString::fromUtf8("Hlavní sklad"));
        test::GrabIfAsked(&exporter, "stores_export");
        exporter.StartButton()->click();
        QCOMPARE(exporter.result(), int(QDialog::Accepted));
        QVERIFY(Shown(services, stores_texts::kExportDone));
        std::string file = exporter.Path()->Text();
        QVERIFY(std::filesystem::exists(file));

        services.ui.answers.push_back(MsgResult::Yes);
        CDlgImportVybranych importer(services);
        QCOMPARE(importer.Path()->Text(), file);
        test::GrabIfAsked(&importer, "stores_import");
        importer.StartButton()->click();
        QCOMPARE(importer.result(), int(QDialog::Accepted));
        QCOMPARE(services.storeChoices, 1);
        int stores = 0;
        services.Doc().Db().Query("SELECT COUNT(*) FROM VEMOL", {},
                                  [&](const Statement& row) { stores = row.ColumnInt(0); });
        QCOMPARE(stores, 2);
    }

    void refusalsAndStornoKeepTheDialogOpen() {
        test::FakeServices services;
        CDlgExportVybranych exporter(services);
        exporter.show();
        exporter.StartButton()->click();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(93)));
        QVERIFY(exporter.isVisible());
        QVERIFY(exporter.StartButton()->isEnabled());

        exporter.Existing()->selectRow(0);
        exporter.AddButton()->click();
        // "Storno" pressed while the first record is written cancels the run.
        QTimer::singleShot(0, &exporter, [&exporter] { exporter.reject(); });
        exporter.StartButton()->click();
        QCOMPARE(services.ui.shown.back().text, std::string(stores_texts::kExportCancelled));
        QVERIFY(exporter.isVisible());
        QVERIFY(!std::filesystem::exists(exporter.Path()->Text()));
        exporter.reject();
        QVERIFY(!exporter.isVisible());
    }
};

QTEST_MAIN(StoresDialogsTest)
#include "storesdialogs_test.moc"
