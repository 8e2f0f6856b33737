#include <QCheckBox>
#include <QFontDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QtTest>

#include "common/TestRows.h"
#include "core/printing/PrintTexts.h"
#include "core/store/DateValue.h"
#include "gui/app/CommandTable.h"
#include "gui/codelists/ClientForms.h"
#include "gui/printing/CCardChooserDlg.h"
#include "gui/printing/CReportPrintDlg.h"
#include "gui/ui/CQVEdit.h"
#include "gui/printing/PrintCommands.h"
#include "gui/reports/CSestavaView.h"
#include "paint/printing/PdfOutput.h"
#include "paint/printing/Printouts.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"
#include "support/RunningProgram.h"

using namespace vemoly;
using namespace vemoly::gui;

namespace {

// The standard current-stock report of three lots, as its view shows it.
std::unique_ptr<CSestavaView> StockReport(test::FakeServices& services) {
    for (int32_t id = 0; id < 3; ++id) {
        test::AddRow(services.Doc(), test::TestLot{.date = 20070301,
                                                   .bought = 2,
                                                   .remaining = 1,
                                                   .code = "K" + std::to_string(id),
                                                   .name = "Šroub " + std::to_string(id),
                                                   .total = 10});
    }
    std::unique_ptr<CSestavaView> view(CreateReportView(services, 8, nullptr));
    view->RunReport({8, kInputViewKind, {}});
    return view;
}

// Records the preview's page count and a picture of it, then closes it.
test::ModalStep ClosePreview(int* pages, const QString& picture) {
    return [pages, picture](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        if (preview == nullptr) return;
        auto* pagesShown = preview->findChild<QPrintPreviewWidget*>();
        if (pagesShown != nullptr) {
            pagesShown->updatePreview();
            *pages = pagesShown->pageCount();
        }
        preview->resize(900, 1000);
        test::GrabIfAsked(preview, picture);
        preview->reject();
    };
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void reportDialogTakesTheTicksTitleAndFonts() {
        test::FakeServices services;
        std::unique_ptr<CSestavaView> shown = StockReport(services);
        const CSestavaView& view = *shown;
        CReportPrintDlg dialog(view.PrintColumns(), view.Report().title, StandardPrintFonts());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tisk sestavy"));
        QCOMPARE(dialog.Boxes().size(), size_t(view.ViewClass()));
        QCOMPARE(dialog.Boxes()[0]->text(), QString::fromStdString(view.Report().columns[0].printLabel));
        QVERIFY(dialog.Boxes()[2]->isChecked());
        QCOMPARE(dialog.Title()->text(), QString::fromStdString(view.Report().title));
        QCOMPARE(dialog.RowSample()->text(), QStringLiteral("Žluťoučký kůň"));

        test::ModalDriver fonts({[](QWidget* modal) {
            auto* chooser = qobject_cast<QFontDialog*>(modal);
            if (chooser == nullptr) return;
            chooser->setCurrentFont(QFont(QStringLiteral("Liberation Sans"), 14));
            chooser->accept();
        }});
        QTest::mouseClick(dialog.RowFontButton(), Qt::LeftButton);
        QCOMPARE(fonts.Pending(), size_t(0));
        QCOMPARE(dialog.RowSample()->font().pointSize(), 14);
        test::GrabIfAsked(&dialog, "report-print-dialog");

        dialog.Boxes()[0]->setChecked(false);
        dialog.Title()->setText(QStringLiteral("Stav k inventuře"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.Result());
        const ReportPrintSettings& settings = *dialog.Result();
        QCOMPARE(settings.title, std::string("Stav k inventuře"));
        QVERIFY(!settings.columnChosen[0] && settings.columnChosen[1]);
        QVERIFY(!settings.columnChosen[dialog.Boxes().size()]);
        QCOMPARE(settings.fonts.body.family, std::string("Liberation Sans"));
        QCOMPARE(settings.fonts.body.tenthsOfPoint, 140);
        QVERIFY(settings.fonts.header == StandardPrintFonts().header);
        QVERIFY(settings.fonts.title == StandardPrintFonts().title);
    }

    void reportDialogWithNothingTickedPrintsNothing() {
        test::FakeServices services;
        std::unique_ptr<CSestavaView> view = StockReport(services);
        InstallPrintCommands(services, [&view] { return view.get(); });
        test::ModalDriver driver({[](QWidget* modal) {
            for (QCheckBox* box : modal->findChildren<QCheckBox*>()) box->setChecked(false);
            test::ClickButton(modal, QStringLiteral("OK"));
        }});
        services.RunCommand(CommandId::PrintReport);
        QCOMPARE(driver.Pending(), size_t(0));
        QVERIFY(!QFile::exists(services.PrintedPdf()));
    }

    void reportPrintsThroughItsDialogAndThePrintDialog() {
        test::FakeServices services;
        services.settings.userName = "Jana Skladová";
        std::unique_ptr<CSestavaView> view = StockReport(services);
        CSestavaView* shown = nullptr;
        InstallPrintCommands(services, [&shown] { return shown; });
        QVERIFY(!services.enablers[CommandId::PrintReport]());
        shown = view.get();
        QVERIFY(services.enablers[CommandId::PreviewReport]());
        test::ModalDriver driver({test::AcceptForm(), test::AcceptForm()});
        services.RunCommand(CommandId::PrintReport);
        QCOMPARE(driver.Pending(), size_t(0));
        QString text = services.PrintedText();
        for (const char* expected :
             {"Jana Skladová", "Aktuální stav vemolu", "K1 Šroub 1 2.00 10.00 1.00 5.00",
              "nalezeno záznamů: 3", "strana 1 / 1"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));

        int pages = 0;
        test::ModalDriver preview({test::AcceptForm(), ClosePreview(&pages, "preview-report")});
        services.RunCommand(CommandId::PreviewReport);
        QCOMPARE(preview.Pending(), size_t(0));
        QCOMPARE(pages, 1);
    }

    // A report read in parts prints the pages of the whole report, its rows read as the
    // pages come; rows that cannot be read any more write no file.
    void aReportReadInPartsPrintsThePagesOfTheWholeReport() {
        test::FakeServices services;
        CVemolDoc& doc = services.Doc();
        test::AddNumberedGoods(doc, doc.ActiveStoreId(), 150);
        const ReportRequest request{4, kInputViewKind, PeriodParameters{}};
        FillAnswer filled = FillReport(doc.Db(), doc.ActiveStoreId(), request);
        QVERIFY(!filled.refusal);
        QTemporaryDir folder;
        auto print = [&](ReportWalk& walk, const QString& name) {
            std::vector<int> widths;
            for (const ReportColumn& column : walk.Report().columns) widths.push_back(column.defaultWidth);
            ReportPrintSettings settings;
            settings.title = walk.Report().title;
            settings.fonts = StandardPrintFonts();
            settings.columnChosen.fill(true);
            std::unique_ptr<paint::PrintJob> job = paint::ReportJob(walk, widths, settings, "Jana Skladová");
            int pages = 0;
            std::optional<Refusal> refusal = paint::WritePdf(*job, folder.filePath(name).toStdString(),
                                                             paint::Paper::A5, pages);
            return std::pair{refusal, pages};
        };
        ReportWalk whole(filled.report);
        QCOMPARE(print(whole, "whole.pdf").second, 5);
        ReportWalk inParts;
        QVERIFY(!inParts.Read(doc.Db(), doc.ActiveStoreId(), request, {}, 0));
        QCOMPARE(print(inParts, "parts.pdf").second, 5);
        QVERIFY(inParts.Report().RowCount() < filled.report.RowCount());
        QCOMPARE(test::PdfText(folder.filePath("parts.pdf")), test::PdfText(folder.filePath("whole.pdf")));

        QVERIFY(!inParts.Read(doc.Db(), doc.ActiveStoreId(), request, {}, 0));
        doc.Db().Execute("DELETE FROM VECI WHERE KOD = 'G150'", {});
        auto [refusal, pages] = print(inParts, "gone.pdf");
        QVERIFY(refusal);
        QCOMPARE(refusal->number, 85);
        QVERIFY(!QFile::exists(folder.filePath("gone.pdf")));
    }

    void receiptSlipThroughItsChooser() {
        test::FakeServices services;
        test::AddRow(services.Doc(), test::TestLot{.date = TodayValue(), .code = "K1", .total = 600});
        InstallPrintCommands(services, [] { return nullptr; });
        test::ModalDriver driver({test::AcceptForm(), test::AcceptForm()});
        services.RunCommand(CommandId::PrintReceipt);
        QCOMPARE(driver.Pending(), size_t(0));
        QString text = services.PrintedText();
        QVERIFY2(text.contains(QStringLiteral("Č. příjemky : 1")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("K1 Kladivo 120.00 5.00 600.00")));
    }

    void cardChooserWantsALotAndPrintsTheChosenOnes() {
        test::FakeServices services;
        test::AddRow(services.Doc(), test::TestLot{.date = 20070301, .code = "K1", .total = 600});
        test::AddRow(
            services.Doc(),
            test::TestLot{.date = 20070302, .bought = 2, .code = "K2", .name = "Pila", .total = 160});
        InstallPrintCommands(services, [] { return nullptr; });
        bool refusedEmpty = false;
        int pages = 0;
        test::ModalDriver driver({[&](QWidget* modal) {
                                      auto* chooser = qobject_cast<CCardChooserDlg*>(modal);
                                      if (chooser == nullptr) return;
                                      chooser->resize(600, 560);
                                      chooser->accept();
                                      refusedEmpty = chooser->isVisible() && !services.ui.shown.empty() &&
                                                     services.ui.shown.back().text == CatalogueText(124);
                                      chooser->Received()->selectAll();
                                      test::ClickButton(chooser, QStringLiteral("Přidat"));
                                      test::ClickButton(chooser, QStringLiteral("Přidat"));  // no lot twice
                                      test::GrabIfAsked(chooser, "card-chooser");
                                      chooser->accept();
                                  },
                                  ClosePreview(&pages, "preview-cards")});
        services.RunCommand(CommandId::PreviewCardsFilled);
        QCOMPARE(driver.Pending(), size_t(0));
        QVERIFY(refusedEmpty);
        QCOMPARE(pages, 1);  // two cards fit one page
    }

    void cardChooserRefusesADateItCannotRead() {
        test::FakeServices services;
        CCardChooserDlg chooser(services);
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(122)));
        test::AddRow(services.Doc(), test::TestLot{.date = 20070301, .code = "K1", .total = 600});
        chooser.show();
        chooser.To()->setText(QStringLiteral("31.2.2007"));
        chooser.Fill();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(121)));
        QCOMPARE(chooser.Received()->rowCount(), 0);
        chooser.To()->clear();
        chooser.Fill();
        QCOMPARE(chooser.Received()->rowCount(), 1);
    }

    void enterOnAFocusedButtonOfTheCardChooserPressesIt() {
        test::FakeServices services;
        test::AddRow(services.Doc(), test::TestLot{.date = 20070301, .code = "K1", .total = 600});
        CCardChooserDlg chooser(services);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        QPushButton* add = test::ButtonWithText(&chooser, QString::fromUtf8(print_texts::kCardChooserAdd));
        add->setFocus();
        QTest::keyClick(add, Qt::Key_Return);
        QCOMPARE(chooser.ChosenList()->rowCount(), 1);
        QVERIFY(chooser.isVisible());
    }

    void mainWindowOffersThePrintCommandsWhereTheyApply() {
        test::RunningProgram program;
        QVERIFY(program.started);
        using enum CommandId;
        for (CommandId id : {PrintReceipt, PreviewReceipt, PrintIssue, PreviewIssue, PrintCardsFilled,
                             PreviewCardsHeaders, PrintCardsEmpty, PreviewCardsEmpty})
            QVERIFY(program.Enabled(id));
        QVERIFY(!program.Enabled(PrintReport));
        QVERIFY(!program.Enabled(PreviewReport));

        // The standard current stock, opened from its menu entry, previews through its dialog.
        const std::vector<ReportEntry>& entries = ReportEntries();
        auto standardStock =
            std::find_if(entries.begin(), entries.end(), [](auto& e) { return e.kind == 8; });
        program.frame->ReportActions().at(static_cast<size_t>(standardStock - entries.begin()))->trigger();
        QVERIFY(program.Enabled(PreviewReport));
        int pages = 0;
        test::ModalDriver driver({test::AcceptForm(), ClosePreview(&pages, "preview-empty-report")});
        program.frame->RunCommand(PreviewReport);
        QCOMPARE(driver.Pending(), size_t(0));
        QCOMPARE(pages, 1);
    }

    // The overdue report's day goes into the reminder form, whose letters print per client.
    void remindersFromTheOverdueReport() {
        test::FakeServices services;
        services.settings.userName = "Jana Skladová";
        int32_t client = test::AddRow(services.Doc(), test::TestClient{.code = "NOV"});
        LotKey lot = test::AddRow(services.Doc(), test::TestLot{.date = 20070301, .code = "K1"});
        test::AddRow(services.Doc(),
                     test::TestIssueLine{.lot = lot, .client = client, .date = 20070302, .returnBy = 20070310});
        std::unique_ptr<CSestavaView> stock = StockReport(services);
        std::unique_ptr<CSestavaView> overdue(CreateReportView(services, 21, nullptr));
        overdue->RunReport({21, kInputViewKind, OverdueParameters{20070320}});
        CSestavaView* shown = stock.get();
        InstallPrintCommands(services, [&shown] { return shown; });
        QVERIFY(!services.enablers[CommandId::PrintReminders]());
        shown = overdue.get();
        QVERIFY(services.enablers[CommandId::PrintReminders]());

        QString dateShown;
        test::ModalDriver driver({[&](QWidget* modal) {
                                      test::CloseOnFailure guard(modal);
                                      dateShown = modal->findChild<CQVEdit*>("date")->text();
                                      test::GrabIfAsked(modal, "reminder-form");
                                      QMetaObject::invokeMethod(test::ButtonWithText(modal, QStringLiteral("&Tisk")),
                                                                "click", Qt::QueuedConnection);
                                  },
                                  test::AcceptForm()});
        services.RunCommand(CommandId::PrintReminders);
        QCOMPARE(driver.Pending(), size_t(0));
        QCOMPARE(dateShown, QStringLiteral("20. 3.2007"));
        QString text = services.PrintedText();
        for (const char* expected : {"Upomínka vrácení zboží do vemolu", "NOV (Jan Novák)", "Jana Skladová",
                                     "Ke dni : 20. 3.2007", "K1 Kladivo 1. 3.2007 1.00 100.00 2. 3.2007 10. 3.2007 10"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
    }

    // From the client list the form names the selected client; a day it cannot read is refused.
    void remindersFromTheClientList() {
        test::FakeServices services;
        test::AddRow(services.Doc(), test::TestClient{.id = 0, .code = "NOV"});
        CClientListDlg list(services);
        list.show();
        list.List()->selectRow(0);
        test::GrabIfAsked(&list, "client-list");
        QString clientShown;
        test::ModalDriver driver({[&](QWidget* modal) {
            test::CloseOnFailure guard(modal);
            clientShown = modal->findChild<CQVEdit*>("client")->text();
            modal->findChild<CQVEdit*>("date")->setText(QStringLiteral("31.2.2007"));
            QTest::mouseClick(test::ButtonWithText(modal, QStringLiteral("&Náhled")), Qt::LeftButton);
            qobject_cast<QDialog*>(modal)->reject();
        }});
        QTest::mouseClick(test::ButtonWithText(&list, QStringLiteral("&Upomínka...")), Qt::LeftButton);
        QCOMPARE(driver.Pending(), size_t(0));
        QCOMPARE(clientShown, QStringLiteral("NOV"));
        QCOMPARE(services.LastShown(), QString::fromUtf8(CatalogueText(154)));
    }

    void clientListPreviewsItsRows() {
        test::FakeServices services;
        test::AddRow(services.Doc(),
                     test::TestClient{.id = 0, .code = "NOV", .firstName = "Jan", .surname = "Novák"});
        CClientListDlg list(services);
        list.show();
        int pages = 0;
        test::ModalDriver driver({ClosePreview(&pages, "preview-client-list")});
        QTest::mouseClick(test::ButtonWithText(&list, QStringLiteral("Náhled")), Qt::LeftButton);
        QCOMPARE(driver.Pending(), size_t(0));
        QCOMPARE(pages, 1);
        test::ModalDriver print({test::AcceptForm()});
        QTest::mouseClick(test::ButtonWithText(&list, QStringLiteral("Tisk...")), Qt::LeftButton);
        QVERIFY(services.PrintedText().contains(QStringLiteral("NOV Jan Novák")));
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
