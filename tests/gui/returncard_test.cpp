#include <QApplication>
#include <QHeaderView>
#include <QTimer>
#include <QtTest>

#include "common/TestRows.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "gui/stock/CPageVraceni.h"
#include "gui/stock/CReturnCountDialog.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;

class ReturnCardTest : public QObject {
    Q_OBJECT
private:
    // Answers the pieces form that the card is about to open: types `count`, confirms,
    // and cancels the form if it is still open after that.
    void AnswerCountForm(const QString& count, const QString& grabName = {}) {
        QTimer::singleShot(0, [count, grabName] {
            test::CloseOnFailure guard;
            auto* dialog = qobject_cast<CReturnCountDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // As a window manager does; the keys would go on reaching the card otherwise.
            QApplication::setActiveWindow(dialog);
            dialog->CountField()->setText(count);
            if (!grabName.isEmpty()) test::GrabIfAsked(dialog, grabName);
            QTest::keyClick(dialog->CountField(), Qt::Key_Return);
            if (dialog->isVisible()) dialog->reject();
        });
    }

    // One lot issued to NOVAK in `count` lines of 1, 2, ... pieces, five days in turn, so
    // that lines of one day run across the ends of small pages.
    static void AddLines(CVemolDoc& doc, int count) {
        test::AddRow(doc, test::TestLot{.goodsId = 0, .receipt = 0, .date = 20070301, .bought = 1000});
        test::AddRow(doc, test::TestClient{.id = 0});
        for (int line = 1; line <= count; ++line) {
            test::AddRow(
                doc,
                test::TestIssueLine{
                    .lot = {-1, 0, 0}, .client = 0, .date = 20070310 + line % 5, .issued = double(line)});
        }
    }

    // Shows the card as the main window does and answers its list of issued lines.
    static CListTable* ShownIssuedList(CPageVraceni& card) {
        card.resize(860, 560);
        card.show();
        card.OnShow();
        return card.findChild<CListTable*>("issued");
    }

    // The card shown on the lines of AddLines, reading `page` of them at a time.
    struct PagedCard {
        PagedCard(int lines, int page) : card(services, nullptr, page) {
            AddLines(services.Doc(), lines);
            issued = ShownIssuedList(card);
        }
        test::FakeServices services;
        CPageVraceni card;
        CListTable* issued = nullptr;
    };

    // The issued list's "Vydáno ks" texts, top to bottom.
    static QStringList OutCounts(const CListTable* list) {
        QStringList counts;
        for (int row = 0; row < list->rowCount(); ++row) counts << list->item(row, 3)->text();
        return counts;
    }

    // The same of a search with empty fields that reads everything at once, sorted by
    // `column` when given.
    static QStringList OutCountsOfWholeSearch(test::FakeServices& services,
                                              std::optional<IssuedColumn> column = std::nullopt) {
        ReturnCard whole(services.Doc());
        QStringList counts;
        if (whole.Search({}, services.ui) || (column && whole.SortIssued(*column))) return counts;
        for (const IssuedRow& row : whole.Issued()) counts << QString::fromStdString(FormatAmount(row.pocet));
        return counts;
    }

private slots:
    // The list reads a page of lines at a time: End, Page Down and scrolling to the end read
    // the next; a header click reads all that are left. A return carried out meanwhile
    // resets the card, and the next search lists the line's new count.
    void readsTheLinesAsTheListReachesItsEnd() {
        const int lines = 25, page = 4;
        PagedCard paged(lines, page);
        auto& [services, card, issued] = paged;
        QVERIFY(issued);

        card.Search();
        QCOMPARE(issued->rowCount(), page);
        QVERIFY(issued->HasMoreRows());
        QTest::keyClick(issued, Qt::Key_End);
        QCOMPARE(issued->currentRow(), page - 1);
        QCOMPARE(issued->rowCount(), 2 * page);
        QTest::keyClick(issued, Qt::Key_PageDown);
        QCOMPARE(issued->currentRow(), 2 * page - 1);
        QCOMPARE(issued->rowCount(), 3 * page);
        QTest::keyClick(issued, Qt::Key_Down);
        QCOMPARE(issued->currentRow(), 2 * page);
        test::GrabIfAsked(&card, QStringLiteral("return-card-paged"));
        QTest::keyClick(issued, Qt::Key_Home);
        QCOMPARE(issued->currentRow(), 0);
        // Each scroll to the end reads one page more, until there is none.
        for (int scrolls = 0; scrolls < lines && issued->HasMoreRows(); ++scrolls) {
            issued->scrollToBottom();
            QApplication::processEvents();
        }
        QCOMPARE(OutCounts(issued), OutCountsOfWholeSearch(services));

        const int picked = 21;
        issued->setCurrentCell(picked, 0);
        QString count = issued->item(picked, 3)->text();
        AnswerCountForm(count);
        card.AddSelected();
        QVERIFY(test::StepsPassed());
        card.CarryOut();
        QCOMPARE(issued->rowCount(), 0);
        QVERIFY(!issued->HasMoreRows());
        card.Search();
        QCOMPARE(issued->rowCount(), page);
        issued->horizontalHeader()->sectionClicked(3);
        QStringList expected = OutCountsOfWholeSearch(services);
        QCOMPARE(expected.size(), lines - 1);
        QVERIFY(!expected.contains(count));
        std::sort(expected.begin(), expected.end(),
                  [](const QString& a, const QString& b) { return a.toDouble() < b.toDouble(); });
        QCOMPARE(OutCounts(issued), expected);
    }

    // A click on the header of the issue day or the code shows the first page in that order,
    // and the list reads the next ones as the keyboard reaches its end.
    void sortedListReadsItsPagesAsItIsScrolled() {
        const int lines = 40, page = 2;
        PagedCard paged(lines, page);
        auto& [services, card, issued] = paged;
        QVERIFY(issued);
        for (IssuedColumn column : {kIssuedDay, kIssuedCode}) {
            card.Search();
            issued->horizontalHeader()->sectionClicked(column);
            QCOMPARE(issued->rowCount(), page);
            QVERIFY(issued->HasMoreRows());
            QCOMPARE(issued->currentRow(), 0);
            for (int end = 0; end < lines && issued->HasMoreRows(); ++end)
                QTest::keyClick(issued, Qt::Key_End);
            if (column == kIssuedDay) test::GrabIfAsked(&card, QStringLiteral("return-card-sorted-by-day"));
            QCOMPARE(OutCounts(issued), OutCountsOfWholeSearch(services, column));
        }
    }

    // A lot gone before its lines are read empties the lists with message 136, also when
    // the keyboard asked for the lines.
    void lotLostBeforeTheNextPageEmptiesTheLists() {
        test::FakeServices services;
        AddLines(services.Doc(), 8);
        CPageVraceni card(services, nullptr, 4);
        CListTable* issued = ShownIssuedList(card);
        QVERIFY(issued);
        card.Search();
        QCOMPARE(issued->rowCount(), 4);
        services.Doc().Db().Execute("DELETE FROM VECI");
        QTest::keyClick(issued, Qt::Key_End);
        QCOMPARE(issued->rowCount(), 0);
        QVERIFY(!issued->HasMoreRows());
        QCOMPARE(services.LastShown(),
                 QStringLiteral("Při operaci na kartě vracení došlo k porušení integrity dat!"));
    }

    void returnsPiecesThroughTheCard() {
        test::FakeServices services;
        test::AddIssuedHammers(services.Doc());
        test::AddRow(services.Doc(), test::TestLot{.goodsId = 1,
                                                   .receipt = 1,
                                                   .date = 20070301,
                                                   .bought = 2,
                                                   .remaining = 1,
                                                   .code = "PILA",
                                                   .name = "Pila ocaska",
                                                   .total = 60,
                                                   .document = "FA-2007/15"});
        test::AddRow(
            services.Doc(),
            test::TestIssueLine{.lot = {-1, 1, 1}, .number = 1, .client = 0, .date = 20070314, .issued = 1});

        CPageVraceni card(services);
        CListTable* issued = ShownIssuedList(card);
        auto* returned = card.findChild<CListTable*>("returned");
        QVERIFY(issued && returned);

        card.Search();
        QCOMPARE(issued->rowCount(), 2);
        QCOMPARE(issued->item(0, 0)->text(), QStringLiteral("PILA"));
        QCOMPARE(issued->item(1, 2)->text(), QStringLiteral("NOVAK (Jan Novák)"));
        QCOMPARE(issued->item(1, 6)->text(), QStringLiteral("12. 3.2007"));
        QVERIFY(issued->item(0, 0)->isSelected());

        issued->setCurrentCell(1, 0);
        AnswerCountForm(QStringLiteral("4,5"), QStringLiteral("return-count-form"));
        card.AddSelected();
        QVERIFY(test::StepsPassed());
        QCOMPARE(services.ui.shown.back().text,
                 std::string("Zadali jste větší počet vracených kusů než bylo vydáno, opravte ho!"));
        QCOMPARE(returned->rowCount(), 0);

        // Sorted by code, KLADIVO comes first; adding it keeps the order and the selection.
        issued->sortItems(0);
        issued->setCurrentCell(0, 0);
        AnswerCountForm(QStringLiteral("3"));
        card.AddSelected();
        QVERIFY(test::StepsPassed());
        QCOMPARE(issued->item(0, 0)->text(), QStringLiteral("KLADIVO"));
        QVERIFY(issued->item(0, 0)->isSelected());
        QCOMPARE(returned->rowCount(), 1);
        QCOMPARE(returned->item(0, 3)->text(), QStringLiteral("3.00"));
        QCOMPARE(returned->item(0, 4)->text(), QStringLiteral("300.00"));
        auto* returnDate = card.findChild<CQVEdit*>("returnDate");
        QVERIFY(returnDate);
        QVERIFY(returnDate->isReadOnly());
        test::GrabIfAsked(&card, QStringLiteral("return-card"));

        size_t shownBefore = services.ui.shown.size();
        card.RemoveSelected();  // nothing selected in the returned list
        QCOMPARE(services.ui.shown.size(), shownBefore + 1);
        QCOMPARE(services.ui.shown.back().text,
                 std::string("V seznamu vraceného zboží není žádné vybrané, vyberte si nějaké!"));

        card.CarryOut();
        QCOMPARE(services.statusLines, std::vector<std::string>{"Vráceno zboží z výdejky č. 1"});
        QCOMPARE(issued->rowCount(), 0);
        QCOMPARE(returned->rowCount(), 0);
        QVERIFY(!returnDate->isReadOnly());
        CSetVydej line(services.Doc().Db());
        line.Open("SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VYDEJ = 0");
        QCOMPARE(line.m_POCET, 1.0);
        CSetVeci lot(services.Doc().Db());
        lot.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_VECI = 0");
        QCOMPARE(lot.m_ZUSTATEK, 4.0);
    }
};

QTEST_MAIN(ReturnCardTest)
#include "returncard_test.moc"
