#include <QTimer>
#include <QtTest>

#include "common/TestRows.h"
#include "gui/stock/Choosers.h"
#include "gui/stock/MovementListForms.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;
using vemoly::test::AddRow;
using vemoly::test::FakeServices;
using vemoly::test::GrabIfAsked;
using vemoly::test::ModalDriver;
using vemoly::test::TestClient;
using vemoly::test::TestIssueLine;
using vemoly::test::TestLot;

class MovementListsTest : public QObject {
    Q_OBJECT

    // Receipts 0 (two lots on two days) and 1; issue 0 of both lots of receipt 0.
    static void AddMovements(FakeServices& services) {
        CVemolDoc& doc = services.Doc();
        int32_t store = services.Doc().ActiveStoreId();
        AddRow(doc, TestLot{.store = store,
                            .goodsId = 1,
                            .receipt = 0,
                            .date = 20070105,
                            .bought = 4,
                            .remaining = 0,
                            .code = "A",
                            .total = 40,
                            .document = "D-5"});
        AddRow(doc, TestLot{.store = store,
                            .goodsId = 2,
                            .receipt = 0,
                            .date = 20070110,
                            .bought = 2,
                            .remaining = 1,
                            .code = "B",
                            .total = 10,
                            .document = "D-10"});
        AddRow(doc, TestLot{.store = store,
                            .goodsId = 3,
                            .receipt = 1,
                            .date = 20070201,
                            .bought = 1,
                            .code = "C",
                            .total = 3,
                            .document = "D-20"});
        AddRow(doc, TestClient{.store = store, .id = 0, .code = "K1"});
        AddRow(doc,
               TestIssueLine{
                   .lot = {store, 1, 0}, .number = 0, .client = 0, .date = 20070301, .out = 0, .issued = 4});
        AddRow(doc,
               TestIssueLine{
                   .lot = {store, 2, 0}, .number = 0, .client = 0, .date = 20070301, .out = 1, .issued = 1});
    }

    static void OpenRange(CMovementListDlg& form) {
        form.From()->clear();
        form.To()->clear();
        form.Fill();
    }

private slots:
    void receiptListGroupsByNumberShownOneHigher() {
        FakeServices services;
        AddMovements(services);
        CMovementListDlg form(services, MovementList::ReceiptToEdit);
        // Today's range holds nothing.
        QCOMPARE(services.ui.shown.back().text,
                 std::string("V zadaném období nebylo do vemolu přijato žádné zboží."));
        OpenRange(form);
        QCOMPARE(form.List()->rowCount(), 2);
        QCOMPARE(form.List()->item(1, 0)->text(), QStringLiteral("1"));
        QCOMPARE(form.List()->item(1, 1)->text(), QStringLiteral("10. 1.2007"));
        QCOMPARE(form.List()->item(1, 2)->text(), QStringLiteral("D-10"));
        form.show();
        GrabIfAsked(&form, "list-receipts");
        form.List()->selectRow(1);
        form.accept();
        QVERIFY(form.Chosen());
        QCOMPARE(form.Chosen()->number, 0);
    }

    void badDatesAndNoSelection() {
        FakeServices services;
        AddMovements(services);
        CMovementListDlg form(services, MovementList::IssueSlip);
        form.From()->setText("31.2.2007");
        form.Fill();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(101)));
        QCOMPARE(form.focusWidget(), form.From());
        QCOMPARE(form.List()->rowCount(), 0);
        form.accept();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(106)));
        QVERIFY(form.result() != QDialog::Accepted);
    }

    void issueDetailsShowWhatWasIssued() {
        FakeServices services;
        AddMovements(services);
        CMovementDetailsDlg details(services, MovementList::IssueSlip, 0);
        QCOMPARE(details.List()->rowCount(), 2);
        QList<QTableWidgetItem*> a = details.List()->findItems("A", Qt::MatchExactly);
        QCOMPARE(a.size(), 1);
        QCOMPARE(details.List()->item(a[0]->row(), 2)->text(), QStringLiteral("4.00"));
        QCOMPARE(details.List()->item(a[0]->row(), 3)->text(), QStringLiteral("40.00"));
        details.show();
        GrabIfAsked(&details, "details-issue");
        CMovementDetailsDlg receipt(services, MovementList::ReceiptSlip, 0);
        QCOMPARE(receipt.List()->item(0, 0)->text(), QStringLiteral("A"));
        receipt.show();
        GrabIfAsked(&receipt, "details-receipt");
    }

    // Mode "show" closes on "OK" whatever is selected; mode "cancel" wants a line, asks, and
    // hands the line on only after Yes.
    void receiptDetailsInModesShowAndCancel() {
        FakeServices services;
        AddMovements(services);
        CMovementDetailsDlg shown(services, MovementList::ReceiptSlip, 0);
        shown.List()->clearSelection();
        shown.accept();
        QCOMPARE(shown.result(), int(QDialog::Accepted));
        QVERIFY(services.ui.shown.empty());
        std::vector<std::pair<int32_t, int32_t>> handed;
        CMovementDetailsDlg cancel(services, MovementList::CancelReceipt, 0,
                                   [&](int32_t goodsId, int32_t receipt) {
                                       handed.emplace_back(goodsId, receipt);
                                       return true;
                                   });
        cancel.List()->clearSelection();
        cancel.accept();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(116)));
        cancel.List()->selectRow(1);
        cancel.accept();  // the scripted answer is No
        QCOMPARE(services.ui.shown.back().text,
                 std::string("Pozor, skutečně si přejete stornovat příjem vybraného zboží?"));
        QVERIFY(handed.empty());
        QVERIFY(cancel.result() != QDialog::Accepted);
        services.ui.answers = {MsgResult::Yes};
        cancel.accept();
        QCOMPARE(handed, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}}));
        QCOMPARE(cancel.result(), int(QDialog::Accepted));
    }

    void cancelFormsHandTheirChoiceToTheHandlers() {
        FakeServices services;
        AddMovements(services);
        std::vector<std::optional<int32_t>> wholes;
        std::vector<std::tuple<int32_t, int32_t, int32_t>> lines;
        CancelHandlers handlers{[&](std::optional<int32_t> number) {
                                    wholes.push_back(number);
                                    return number.has_value();
                                },
                                [&](int32_t number, int32_t goodsId, int32_t receipt) {
                                    lines.emplace_back(number, goodsId, receipt);
                                    return true;
                                }};
        CMovementListDlg form(services, MovementList::CancelIssue, handlers);
        form.accept();  // nothing listed today
        QCOMPARE(wholes.size(), size_t(1));
        QVERIFY(!wholes[0]);
        OpenRange(form);
        QCOMPARE(form.List()->item(0, 2)->text(), QStringLiteral("K1 (Jan Novák)"));
        form.show();
        GrabIfAsked(&form, "list-cancel-issue");
        QTimer::singleShot(0, [&services] {
            test::CloseOnFailure guard;
            auto* details = qobject_cast<CMovementDetailsDlg*>(QApplication::activeModalWidget());
            QVERIFY(details);
            details->List()->clearSelection();
            details->accept();
            QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(113)));
            details->List()->selectRow(0);
            services.ui.answers = {MsgResult::Yes};
            details->accept();
        });
        form.Details()->click();
        QVERIFY(test::StepsPassed());
        QCOMPARE(services.ui.shown.back().text,
                 std::string("Pozor, skutečně si přejete stornovat výdej vybraného zboží?"));
        QCOMPARE(services.ui.shown.back().buttons, MsgButtons::YesNoDefaultNo);
        QCOMPARE(lines.size(), size_t(1));
        QCOMPARE(std::get<0>(lines[0]), 0);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    // After "Detaily" closes, Enter is the form's "OK" (which asks first), not the details again.
    void enterAfterTheDetailsIsTheFormsOk() {
        FakeServices services;
        AddMovements(services);
        int wholes = 0;
        CancelHandlers handlers{[&](std::optional<int32_t>) {
                                    ++wholes;
                                    return false;
                                },
                                [](int32_t, int32_t, int32_t) { return false; }};
        CMovementListDlg form(services, MovementList::CancelIssue, handlers);
        OpenRange(form);
        form.show();
        QCOMPARE(test::WindowsOpenedByDetailsThenEnter(&form, form.Details()),
                 QStringList{"vemoly::gui::CMovementDetailsDlg"});
        QCOMPARE(wholes, 1);
    }
};

QTEST_MAIN(MovementListsTest)
#include "movementlists_test.moc"
