#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "common/TestRows.h"
#include "gui/app/CVemolView.h"
#include "gui/codelists/ClientForms.h"
#include "gui/stock/CPageVraceni.h"
#include "gui/stock/GoodsForms.h"
#include "gui/stock/MovementListForms.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"

using namespace vemoly;
using namespace vemoly::gui;
using vemoly::test::AddRow;
using vemoly::test::CutPartOf;
using vemoly::test::FakeServices;
using vemoly::test::GrabIfAsked;

namespace {

constexpr int kRows = 30;  // enough for the vertical scroll bar
constexpr int32_t kManyLotsGoods = 100;

// A store whose lists hold longer values than the lists' first widths: 30 goods, each
// bought under its own receipt and issued to its own client, and one goods bought 30 times.
// The names are long enough to leave the return card short of room.
void FillStore(FakeServices& services) {
    CVemolDoc& doc = services.Doc();
    doc.Db().BeginTrans();
    for (int i = 0; i < kRows; ++i) {
        std::string number = std::to_string(10 + i);
        test::TestLot lot{.goodsId = i,
                          .receipt = i,
                          .date = 20071201 + i % 28,
                          .bought = 12345.75,
                          .code = "ŠROUBOVÁK-" + number,
                          .name = "Šroubovák plochý s izolovanou rukojetí ŠROUBOVÁK-" + number,
                          .total = 98765.43,
                          .document = "DL 2007/1234" + number};
        LotKey issued = AddRow(doc, lot);
        AddRow(doc, test::TestLot{.goodsId = kManyLotsGoods,
                                  .receipt = kRows + i,
                                  .date = lot.date,
                                  .bought = lot.bought,
                                  .code = "VRTÁK",
                                  .total = lot.total,
                                  .document = lot.document});
        int32_t client = AddRow(doc, test::TestClient{.id = i, .code = "NOVÁKOVÁ-" + number});
        AddRow(doc, test::TestIssueLine{
                        .lot = issued, .number = i, .client = client, .date = 20071224, .issued = 12345.5});
    }
    doc.Db().CommitTrans();
}

QString ShownAndCut(QWidget* form, const CListTable* list, const QString& picture) {
    form->show();
    GrabIfAsked(form, picture);
    return CutPartOf(list);
}

}  // namespace

class ListsTest : public QObject {
    Q_OBJECT
private slots:
    // Tab leaves a list for the next control, as it does every other field: the rows are
    // chosen with the arrow keys.
    void tabLeavesTheList() {
        QWidget form;
        auto* list =
            new CListTable({{QStringLiteral("Kód"), 80}, {QStringLiteral("Název"), 120}}, false, &form);
        auto* after = new QLineEdit(&form);
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(list);
        layout->addWidget(after);
        list->AddRow(0, {TextCell("A"), TextCell("Alfa")});
        list->AddRow(1, {TextCell("B"), TextCell("Beta")});
        form.show();
        QApplication::setActiveWindow(&form);
        list->setFocus();
        list->SelectFirst();
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(after->hasFocus());
    }

    // A long list shows its first rows and the next ones as it is scrolled to its end; a
    // header click sorts every row, shown or not.
    void longListFillsOnDemand() {
        CListTable list({{QStringLiteral("Číslo"), 80}}, true);
        const int total = 3 * CListTable::kRowsAtOnce;
        for (int key = 0; key < total; ++key)
            list.AddRow(key, {ListCell{QString::number(key), double(total - key)}});
        list.resize(200, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.rowCount(), CListTable::kRowsAtOnce);
        QVERIFY(list.HasMoreRows());
        QCOMPARE(list.KeysInOrder().size(), size_t(total));
        list.scrollToBottom();
        QCOMPARE(list.rowCount(), 2 * CListTable::kRowsAtOnce);
        list.horizontalHeader()->sectionClicked(0);
        QCOMPARE(list.rowCount(), total);
        QCOMPARE(list.KeysInOrder().front(), total - 1);
        list.Clear();
        list.AddRow(0, {TextCell("0")});
        QCOMPARE(list.KeysInOrder(), std::vector<int>{0});
    }

    // A row whose cells are made later makes them only when it is shown.
    void rowsMadeLaterMakeTheirCellsWhenShown() {
        CListTable list({{QStringLiteral("Číslo"), 80}}, false);
        const int total = 2 * CListTable::kRowsAtOnce;
        int made = 0;
        for (int key = 0; key < total; ++key) {
            list.AddRowMadeLater(key, [key, &made] {
                ++made;
                return std::vector<ListCell>{TextCell(std::to_string(key))};
            });
        }
        QCOMPARE(made, CListTable::kRowsAtOnce);
        QCOMPARE(list.KeysInOrder().size(), size_t(total));
        list.ShowAllRows();
        QCOMPARE(made, total);
        QCOMPARE(list.item(total - 1, 0)->text(), QString::number(total - 1));
    }

    // Every key column of a list is as wide as its title and its longest text, with room
    // kept for the vertical scroll bar; the free texts take what is left.
    void goodsChooserAndDetails() {
        FakeServices services;
        FillStore(services);
        CGoodsChooserDlg chooser(services, false);
        QCOMPARE(ShownAndCut(&chooser, chooser.List(), "columns-goods-chooser"), QString());
        CGoodsDetailsDlg details(services, kManyLotsGoods);
        QCOMPARE(ShownAndCut(&details, details.Display()->Lots(), "columns-goods-details"), QString());
    }

    void receiptListAndDetails() {
        FakeServices services;
        FillStore(services);
        CMovementListDlg receipts(services, MovementList::ReceiptToEdit);
        receipts.From()->clear();
        receipts.Fill();
        QCOMPARE(ShownAndCut(&receipts, receipts.List(), "columns-receipt-list"), QString());
        CMovementDetailsDlg issue(services, MovementList::IssueSlip, 0);
        QCOMPARE(ShownAndCut(&issue, issue.List(), "columns-issue-details"), QString());
    }

    void clientLists() {
        FakeServices services;
        FillStore(services);
        CClientListDlg list(services);
        QCOMPARE(ShownAndCut(&list, list.List(), "columns-client-list"), QString());
        CChangeClientDlg change(services);
        QCOMPARE(ShownAndCut(&change, change.List(), "columns-client-change"), QString());
    }

    // The return card in the input view's sheet, the size it has in the main window; the
    // room the lists keep for their scroll bars leaves the sheet at the size that fits the
    // main window's first size.
    void returnCardInTheSheet() {
        FakeServices services;
        FillStore(services);
        CVemolView view(services);
        QCOMPARE(view.Sheet()->size(), QSize(770, 500));
        view.resize(800, 560);
        view.Sheet()->setCurrentIndex(2);
        auto* card = qobject_cast<CPageVraceni*>(view.ActiveCard());
        QVERIFY(card);
        view.show();
        card->Search();
        CListTable* issued = card->findChildren<CListTable*>().at(0);
        QCOMPARE(ShownAndCut(&view, issued, "columns-return-card"), QString());
        // The name gave way, down to no less than its title.
        QVERIFY(issued->columnWidth(1) < issued->fontMetrics().horizontalAdvance(issued->item(0, 1)->text()));
        QVERIFY(issued->columnWidth(1) >= issued->horizontalHeader()->sectionSizeHint(1));
    }
};

QTEST_MAIN(ListsTest)
#include "lists_test.moc"
