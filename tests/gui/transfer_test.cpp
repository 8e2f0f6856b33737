#include <QCheckBox>
#include <QtTest>

#include "common/TestRows.h"
#include "core/store/RecordSets.h"
#include "gui/stock/StockCommands.h"
#include "gui/stock/TransferForms.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;

class TransferFormsTest : public QObject {
    Q_OBJECT
private:
    // The form the step expects, or nullptr after noting the failure and closing the window.
    template <typename Form>
    static Form* Expect(QWidget* modal, QStringList& failures) {
        auto* form = qobject_cast<Form*>(modal);
        if (!form) {
            failures << QStringLiteral("unexpected window %1").arg(modal->windowTitle());
            modal->close();
        }
        return form;
    }

    static void SelectRow(CListTable* table, int row) {
        table->clearSelection();
        table->selectRow(row);
    }

    static QString Cell(CListTable* table, int row, int column) { return table->item(row, column)->text(); }

    static QString Lot(test::FakeServices& services, int32_t store, int32_t goods) {
        QString values;
        services.Doc().Db().Query(
            "SELECT KOUPENO_KUSU, ZUSTATEK, CENA_CELKEM FROM VECI WHERE ID_VECI_VEMOL = ? AND ID_VECI_VECI = "
            "?",
            {store, goods}, [&](const Statement& row) {
                values = QStringLiteral("%1/%2/%3")
                             .arg(row.ColumnDouble(0))
                             .arg(row.ColumnDouble(1))
                             .arg(row.ColumnDouble(2));
            });
        return values;
    }

private slots:
    void movesAPartAndAWholeLotThroughBothSteps() {
        test::FakeServices services;
        services.Doc().Db().Execute(
            "INSERT INTO VEMOL (ID_VEMOL_VEMOL, NAZEV, POZNAMKA) VALUES (1, 'Dílna', 'dvůr')");
        services.Doc().Db().Execute("UPDATE IDS SET ID_VEMOL_FF = 2");
        test::AddRow(services.Doc(), test::TestLot{.goodsId = 0,
                                                   .receipt = 0,
                                                   .date = 20070310,
                                                   .bought = 10,
                                                   .remaining = 5,
                                                   .code = "KLADIVO",
                                                   .name = "Kladivo",
                                                   .total = 100,
                                                   .document = "FA-2007/15"});
        test::AddRow(services.Doc(),
                     test::TestClient{.id = 0, .code = "NOVAK", .firstName = "Jan", .surname = "Novák"});
        test::AddRow(
            services.Doc(),
            test::TestIssueLine{
                .lot = {-1, 0, 0}, .number = 0, .client = 0, .date = 20070312, .out = 5, .issued = 5});
        test::AddRow(services.Doc(), test::TestLot{.goodsId = 1,
                                                   .receipt = 1,
                                                   .date = 20070310,
                                                   .bought = 2,
                                                   .remaining = 2,
                                                   .code = "PILA",
                                                   .name = "Pila",
                                                   .total = 60,
                                                   .document = "FA-2007/15"});
        test::AddRow(services.Doc(), test::TestLot{.goodsId = 2,
                                                   .receipt = 2,
                                                   .date = 20070310,
                                                   .bought = 1,
                                                   .remaining = 0,
                                                   .code = "DLATO",
                                                   .name = "Dláto",
                                                   .total = 10,
                                                   .document = "FA-2007/15"});
        InstallStockCommands(services);
        QVERIFY(services.enablers.at(CommandId::TransferGoods)());

        QStringList failures;
        test::ModalDriver driver({
            [&](QWidget* modal) {
                auto* form = Expect<CDlgPrevodZbozi>(modal, failures);
                if (!form) return;
                if (form->Source()->rowCount() != 2) failures << "lots without pieces are listed";
                form->ShowEmptyLots()->setChecked(true);
                if (form->Source()->rowCount() != 3) failures << "lots without pieces stay hidden";
                form->Limited()->setChecked(true);
                QTest::keyClicks(form->Count(), "3");
                SelectRow(form->Source(), 1);  // 2 saws: too few
                form->AddButton()->click();
                if (services.ui.shown.empty() || services.ui.shown.back().text != CatalogueText(148))
                    failures << "3 of 2 saws accepted";
                SelectRow(form->Source(), 0);
                form->AddButton()->click();
                form->Limited()->setChecked(false);
                SelectRow(form->Source(), 0);  // the saws, whole, after the hammers left the list
                form->AddButton()->click();
                if (form->Chosen()->rowCount() != 2 || Cell(form->Chosen(), 0, 4) != "3.00" ||
                    Cell(form->Chosen(), 0, 5) != "2.00" || !Cell(form->Chosen(), 1, 4).isEmpty())
                    failures << "transfer list wrong";
                test::GrabIfAsked(form, "transfer_goods");
                test::ClickButton(form, QString::fromUtf8("     Po&kračovat..."));
            },
            [&](QWidget* modal) {
                auto* form = Expect<CDlgPrevodCil>(modal, failures);
                if (!form) return;
                if (form->Stores()->rowCount() != 1 ||
                    Cell(form->Stores(), 0, 0) != QString::fromUtf8("Dílna"))
                    failures << "target stores wrong";
                test::GrabIfAsked(form, "transfer_store");
                test::ClickButton(form, "OK");
                if (form->isVisible()) form->reject();
            },
        });
        services.RunCommand(CommandId::TransferGoods);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
        QCOMPARE(driver.Pending(), size_t{0});
        QCOMPARE(services.firstCardShown, 1);
        QCOMPARE(Lot(services, 0, 0), QStringLiteral("7/2/70"));
        QCOMPARE(Lot(services, 1, 0), QStringLiteral("3/3/30"));
        QCOMPARE(Lot(services, 1, 1), QStringLiteral("2/2/60"));
        QCOMPARE(Lot(services, 0, 1), QString());
    }

    void emptyListAndNoTargetAreRefused() {
        test::FakeServices services;
        test::AddRow(services.Doc(), test::TestLot{.goodsId = 0,
                                                   .receipt = 0,
                                                   .date = 20070310,
                                                   .bought = 10,
                                                   .remaining = 10,
                                                   .code = "KLADIVO",
                                                   .name = "Kladivo",
                                                   .total = 100,
                                                   .document = "FA-2007/15"});
        GoodsTransfer transfer(services.Doc());
        CDlgPrevodZbozi goods(services, transfer);
        goods.accept();
        QVERIFY(goods.result() != QDialog::Accepted);
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(149)));
        goods.Source()->selectRow(0);
        goods.AddButton()->click();
        CDlgPrevodCil store(services, transfer);
        QCOMPARE(store.Stores()->rowCount(), 0);
        store.accept();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(16)));
        QCOMPARE(Lot(services, 0, 0), QStringLiteral("10/10/100"));
    }
};

QTEST_MAIN(TransferFormsTest)
#include "transfer_test.moc"
