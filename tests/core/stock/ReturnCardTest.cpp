#include "core/stock/ReturnCard.h"

#include "MovementFixture.h"
#include "core/stock/MovementLists.h"
#include "core/stock/MovementTexts.h"

namespace vemoly::test {
namespace {

class ReturnCardTest : public MovementTest {
protected:
    std::optional<size_t> Find(const ReturnCard& card, int32_t issue, const LotKey& lot) {
        for (size_t i = 0; i < card.Issued().size(); ++i) {
            const IssuedRow& row = card.Issued()[i];
            if (row.issue == issue && row.goodsId == lot.goodsId && row.receipt == lot.receipt) return i;
        }
        return std::nullopt;
    }

    // Searches without filters, puts `count` pieces of the line into the returned list and
    // carries the return out on `date`.
    std::optional<Refusal> Return(int32_t issue, const LotKey& lot, double count, const std::string& date) {
        ReturnCard card(*doc);
        EXPECT_EQ(card.Search({}, ui), std::nullopt);
        std::optional<size_t> row = Find(card, issue, lot);
        if (auto refusal = card.CheckAdd(row, date)) return refusal;
        card.Add(*row, count);
        return card.CarryOut();
    }

    // The issue numbers of the lines the card has read.
    static std::vector<int32_t> Issues(const ReturnCard& card) {
        std::vector<int32_t> issues;
        for (const IssuedRow& row : card.Issued()) issues.push_back(row.issue);
        return issues;
    }

    // The rowids of the lines the card has read, which tell every line from another.
    static std::vector<int64_t> Rowids(const ReturnCard& card) {
        std::vector<int64_t> rowids;
        for (const IssuedRow& row : card.Issued()) rowids.push_back(row.rowid);
        return rowids;
    }

    // Reads page after page to the end, at most `pages` of them.
    static void ReadToTheEnd(ReturnCard& card, size_t pages) {
        for (size_t page = 0; page < pages && card.HasMoreIssued(); ++page)
            ASSERT_EQ(card.FetchMore(), std::nullopt);
        EXPECT_FALSE(card.HasMoreIssued());
    }

    // 40 lines out, of lots and clients whose texts tie and differ in letter case and
    // Czech letters alone, on nine days in turn, so that every column has equal values
    // across the ends of small pages and the parts of a sorted list.
    void AddTiedLines() {
        const int32_t clients[] = {client, AddRow(*doc, TestClient{.code = "ČERNÝ"}),
                                   AddRow(*doc, TestClient{.code = "CERNY", .surname = "Černý"}),
                                   // The same text as NOVAK's: one place in the order.
                                   AddRow(*doc, TestClient{.code = "NOVAK"})};
        LotKey yoke =
            AddRow(*doc, TestLot{.bought = 100, .code = "CHOMOUT", .name = "Chomout", .total = 100});
        const LotKey lots[] = {
            yoke,
            AddRow(*doc, TestLot{.goodsId = yoke.goodsId, .bought = 100, .code = "CHOMOUT", .total = 300}),
            AddRow(*doc, TestLot{.bought = 100, .code = "ČEP", .name = "Čep", .total = 30}),
            // Another goods item of the same code and name.
            AddRow(*doc, TestLot{.bought = 100, .code = "ČEP", .name = "Čep", .total = 60}),
            AddRow(*doc, TestLot{.bought = 100, .code = "HŘEBÍK", .name = "hřebík", .total = 50}),
            AddRow(*doc, TestLot{.bought = 100, .code = "hřebík", .name = "Hřebík", .total = 50}),
            AddRow(*doc, TestLot{.bought = 100, .code = "CEP", .name = "Kladivo", .total = 100}),
        };
        for (int i = 0; i < 40; ++i) {
            AddIssueLine(lots[(i * 5) % std::size(lots)], clients[(i * 3) % std::size(clients)],
                         20070301 + (i * 4) % 9, 1 + (i % 4) * 0.5);
        }
    }
};

struct ReturnCase {
    const char* name;
    double issued;
    std::vector<std::pair<double, const char*>> returns;  // pieces and return date
    double pocetAfter;
    int32_t lastReturn;
    double remainingAfter;  // ZUSTATEK of the 5-piece lot
};

TEST_F(ReturnCardTest, ReturnsLowerTheLineAndRaiseTheLot) {
    const ReturnCase cases[] = {
        {"all four back", 4, {{4, "20.3.2007"}}, 0, 20070320, 5},
        {"two then one", 4, {{2, "20.3.2007"}, {1, "25.3.2007"}}, 1, 20070325, 4},
        // The residue goes back with the piece: the lot holds all five again.
        {"residue rounds to zero", 1.004, {{1, "20.3.2007"}}, 0, 20070320, 5},
        // A return dated before the previous one keeps the later day, so the pieces are
        // never counted as back on a day when they were not.
        {"earlier second return", 4, {{2, "25.3.2007"}, {1, "20.3.2007"}}, 1, 20070325, 4},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        LotKey lot = AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
        int32_t issue = AddIssueLine(lot, client, 20070312, c.issued);
        double expectedRemaining = 5 - c.issued;
        for (const auto& [count, date] : c.returns) {
            ASSERT_EQ(Return(issue, lot, count, date), std::nullopt);
            expectedRemaining += count;
            EXPECT_NEAR(Lot(lot).m_ZUSTATEK, expectedRemaining, 0.01);
        }
        CSetVydej& line = Line(issue, lot);
        EXPECT_NEAR(line.m_POCET, c.pocetAfter, 1e-12);
        EXPECT_DOUBLE_EQ(line.m_POCET_ORIG, c.issued);
        EXPECT_EQ(line.m_POSLEDNI_VRACENI, c.lastReturn);
        EXPECT_NEAR(Lot(lot).m_ZUSTATEK, c.remainingAfter, 1e-9);
    }
}

TEST_F(ReturnCardTest, LaterReturnDoesNotUncoverAnIssueThatCountedOnEarlierPieces) {
    LotKey lot = AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    int32_t first = AddIssueLine(lot, client, 20070310, 4);
    ASSERT_EQ(Return(first, lot, 3, "20.3.2007"), std::nullopt);
    AddIssueLine(lot, client, 20070322, 3);  // possible only with the three pieces back
    ASSERT_EQ(Return(first, lot, 1, "25.3.2007"), std::nullopt);
    // From 25 March on the model would count the first issue with all four pieces out
    // until then, and the issue of 22 March would have had nothing to take.
    EXPECT_EQ(Line(first, lot).m_POSLEDNI_VRACENI, 20070322);
    EXPECT_GE(StockOnDay(Db(), lot, 20070322).value_or(-1), 0);
    EXPECT_DOUBLE_EQ(Lot(lot).m_ZUSTATEK, 2);
}

TEST_F(ReturnCardTest, FullyReturnedLineIsNoLongerOffered) {
    LotKey lot = AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    int32_t issue = AddIssueLine(lot, client, 20070312, 4);
    ASSERT_EQ(Return(issue, lot, 4, "20.3.2007"), std::nullopt);
    ReturnCard card(*doc);
    EXPECT_EQ(card.Search({}, ui), std::nullopt);
    EXPECT_TRUE(card.Issued().empty());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, texts::kNoIssueFound);
    EXPECT_EQ(ui.shown[0].kind, MsgKind::Information);
}

TEST_F(ReturnCardTest, SearchListsNewestFirstAndFilters) {
    int32_t other = AddRow(*doc, TestClient{.code = "SVOBODA"});
    LotKey hammer = AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    LotKey saw =
        AddRow(*doc, TestLot{.date = 20070301, .bought = 3, .code = "PILA", .name = "Pila", .total = 90});
    int32_t first = AddIssueLine(hammer, client, 20070312, 1);
    int32_t second = AddIssueLine(saw, other, 20070315, 2);
    int32_t third = AddIssueLine(hammer, other, 20070314, 1);

    ReturnCard card(*doc);
    ASSERT_EQ(card.Search({}, ui), std::nullopt);
    ASSERT_EQ(card.Issued().size(), 3u);
    EXPECT_EQ(card.Issued()[0].issue, second);
    EXPECT_EQ(card.Issued()[1].issue, third);
    EXPECT_EQ(card.Issued()[2].issue, first);
    EXPECT_EQ(card.IssuedColumns(card.Issued()[0]),
              (std::vector<std::string>{"PILA", "Pila", "SVOBODA (Jan Novák)", "2.00", "60.00", "30.00",
                                        "15. 3.2007"}));

    struct FilterCase {
        ReturnFilters filters;
        std::vector<int32_t> issues;
    };
    const FilterCase filtered[] = {
        {{.goodsCode = "kladivo"}, {third, first}},
        {{.clientCode = "svoboda"}, {second, third}},
        {{.from = "14.3.2007"}, {second, third}},
        {{.to = "14.3.2007"}, {third, first}},
        {{.goodsCode = "KLADIVO", .clientCode = "SVOBODA", .from = "13.3.2007", .to = "14.3.2007"}, {third}},
    };
    for (const FilterCase& c : filtered) {
        ASSERT_EQ(card.Search(c.filters, ui), std::nullopt);
        std::vector<int32_t> issues;
        for (const IssuedRow& row : card.Issued()) issues.push_back(row.issue);
        EXPECT_EQ(issues, c.issues);
    }
}

// The lines handed over one by one are the list's rows after the same search, in its order.
TEST_F(ReturnCardTest, SearchEachHandsOverTheRowsOfTheList) {
    int32_t other = AddRow(*doc, TestClient{.code = "SVOBODA"});
    LotKey hammer = AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    LotKey saw =
        AddRow(*doc, TestLot{.date = 20070301, .bought = 3, .code = "PILA", .name = "Pila", .total = 90});
    AddIssueLine(hammer, client, 20070312, 1);
    AddIssueLine(saw, other, 20070315, 2);
    AddIssueLine(hammer, other, 20070314, 1);
    AddIssueLine(saw, client, 20070316, 0.5);

    using Rows = std::vector<std::vector<std::string>>;
    auto withIssue = [](std::vector<std::string> columns, const IssuedRow& row) {
        columns.insert(columns.begin(), std::to_string(row.issue));
        return columns;
    };
    ReturnCard listed(*doc), walked(*doc);
    auto walk = [&](const ReturnFilters& filters, Rows& rows) {
        return walked.SearchEach(
            filters, ui, [&](const IssuedRow& row, const ReturnLotInfo& lot, const ReturnClientInfo& client) {
                rows.push_back(withIssue(ReturnCard::IssuedColumns(row, lot, client), row));
            });
    };
    for (const ReturnFilters& filters : {ReturnFilters{}, ReturnFilters{.goodsCode = "pila"},
                                         ReturnFilters{.clientCode = "svoboda", .from = "14.3.2007"}}) {
        ASSERT_EQ(listed.Search(filters, ui), std::nullopt);
        Rows expected, rows;
        for (const IssuedRow& row : listed.Issued())
            expected.push_back(withIssue(listed.IssuedColumns(row), row));
        ASSERT_EQ(walk(filters, rows), std::nullopt);
        EXPECT_EQ(rows, expected) << filters.goodsCode << filters.clientCode;
        EXPECT_TRUE(walked.Issued().empty());
    }
    EXPECT_TRUE(ui.shown.empty());

    Rows none;
    EXPECT_EQ(MessageOf(walk({.goodsCode = "NIC"}, none)), 130);
    ASSERT_EQ(walk({.from = "17.3.2007"}, none), std::nullopt);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, texts::kNoIssueFound);
    // A line whose lot is gone stops the walk with the card's integrity error.
    Db().Execute("DELETE FROM VECI WHERE ID_VECI_VECI = ?", {saw.goodsId});
    EXPECT_EQ(MessageOf(walk({}, none)), 136);
    EXPECT_TRUE(none.empty());
}

TEST_F(ReturnCardTest, PagesReadTheWholeAnswerInItsOrder) {
    int32_t other = AddRow(*doc, TestClient{.code = "SVOBODA"});
    LotKey hammer = AddRow(*doc, TestLot{.date = 20070310, .bought = 20});
    LotKey saw = AddRow(*doc, TestLot{.date = 20070301, .bought = 20, .code = "PILA", .name = "Pila"});
    // Lines of one day run across the ends of the pages.
    const int32_t days[] = {20070312, 20070315, 20070315, 20070315, 20070314, 20070315, 20070312};
    for (size_t i = 0; i < std::size(days); ++i) {
        AddIssueLine(i % 2 == 0 ? hammer : saw, i % 3 == 0 ? client : other, days[i], 1);
    }
    const ReturnFilters filters[] = {
        {}, {.goodsCode = "KLADIVO"}, {.clientCode = "SVOBODA"}, {.from = "13.3.2007", .to = "15.3.2007"}};
    for (const ReturnFilters& filter : filters) {
        SCOPED_TRACE(filter.goodsCode + filter.clientCode + filter.from);
        ReturnCard whole(*doc);
        ASSERT_EQ(whole.Search(filter, ui), std::nullopt);
        EXPECT_FALSE(whole.HasMoreIssued());
        ReturnCard paged(*doc, 2);
        ASSERT_EQ(paged.Search(filter, ui), std::nullopt);
        EXPECT_EQ(paged.Issued().size(), 2u);
        // Bounded, so that pages that never end fail instead of running on.
        for (size_t page = 0; page < std::size(days) && paged.HasMoreIssued(); ++page)
            ASSERT_EQ(paged.FetchMore(), std::nullopt);
        EXPECT_EQ(Issues(paged), Issues(whole));
        ReturnCard rest(*doc, 2);
        ASSERT_EQ(rest.Search(filter, ui), std::nullopt);
        ASSERT_EQ(rest.FetchRest(), std::nullopt);
        EXPECT_FALSE(rest.HasMoreIssued());
        EXPECT_EQ(Issues(rest), Issues(whole));
    }
}

// A page goes on after the last line read, not after as many lines as were read: lines
// returned meanwhile ahead of it would otherwise push lines out of the list.
TEST_F(ReturnCardTest, LinesReturnedWhilePagedNeitherRepeatNorDropOthers) {
    LotKey lot = AddRow(*doc, TestLot{.date = 20070301, .bought = 20});
    std::vector<int32_t> lines;
    for (int32_t day = 20070310; day > 20070304; --day) lines.push_back(AddIssueLine(lot, client, day, 3));
    ReturnCard card(*doc, 2);
    ASSERT_EQ(card.Search({}, ui), std::nullopt);
    ASSERT_EQ(Issues(card), (std::vector<int32_t>{lines[0], lines[1]}));
    ASSERT_EQ(Return(lines[0], lot, 3, "20.3.2007"), std::nullopt);
    ASSERT_EQ(Return(lines[3], lot, 3, "20.3.2007"), std::nullopt);
    ASSERT_EQ(Return(lines[4], lot, 2, "20.3.2007"), std::nullopt);
    ASSERT_EQ(card.FetchMore(), std::nullopt);
    EXPECT_EQ(Issues(card), (std::vector<int32_t>{lines[0], lines[1], lines[2], lines[4]}));
    EXPECT_DOUBLE_EQ(card.Issued()[3].pocet, 1);
    ASSERT_EQ(card.FetchMore(), std::nullopt);
    EXPECT_EQ(Issues(card).back(), lines[5]);
    EXPECT_FALSE(card.HasMoreIssued());
}

TEST_F(ReturnCardTest, SortingOrdersEveryLineByTheColumn) {
    int32_t other = AddRow(*doc, TestClient{.code = "ČERNÝ"});
    LotKey yoke = AddRow(*doc, TestLot{.bought = 10, .code = "CHOMOUT", .name = "Chomout", .total = 100});
    LotKey pin = AddRow(*doc, TestLot{.bought = 10, .code = "ČEP", .name = "Čep", .total = 30});
    LotKey nail = AddRow(*doc, TestLot{.bought = 10, .code = "HŘEBÍK", .name = "Hřebík", .total = 50});
    // A later lot of the same goods: its code is no later in the order.
    LotKey laterYoke = AddRow(
        *doc,
        TestLot{.goodsId = yoke.goodsId, .bought = 10, .code = "CHOMOUT", .name = "Chomout", .total = 100});
    // Listed newest first: 1, 4, 3, 2.
    int32_t l1 = AddIssueLine(laterYoke, client, 20070315, 2);
    int32_t l2 = AddIssueLine(pin, other, 20070311, 5);
    int32_t l3 = AddIssueLine(nail, client, 20070313, 1);
    int32_t l4 = AddIssueLine(yoke, other, 20070314, 1);
    struct SortCase {
        IssuedColumn column;
        std::vector<int32_t> issues;
    };
    // Czech order: Č after C, CH after H; ties keep the order they had.
    const SortCase cases[] = {
        {kIssuedCode, {l2, l3, l1, l4}},   {kIssuedName, {l2, l3, l1, l4}},
        {kIssuedClient, {l4, l2, l1, l3}}, {kIssuedOut, {l4, l3, l1, l2}},
        {kIssuedValue, {l3, l4, l2, l1}},  {kIssuedUnitPrice, {l2, l3, l1, l4}},
        {kIssuedDay, {l2, l3, l4, l1}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.column);
        ReturnCard card(*doc, 1);
        ASSERT_EQ(card.Search({}, ui), std::nullopt);
        ASSERT_EQ(card.SortIssued(c.column), std::nullopt);
        ASSERT_EQ(card.FetchRest(), std::nullopt);
        EXPECT_EQ(Issues(card), c.issues);
    }
}

// A column that an index or the Czech order of its texts can give is read in its order a
// page at a time; read to the end, the pages hold the lines of the whole answer sorted in
// the card, ties included, whatever the list showed before.
TEST_F(ReturnCardTest, SortedPagesReadTheWholeSortedAnswer) {
    AddTiedLines();
    const IssuedColumn columns[] = {kIssuedCode,  kIssuedName,      kIssuedClient, kIssuedOut,
                                    kIssuedValue, kIssuedUnitPrice, kIssuedDay};
    const ReturnFilters filters[] = {{}, {.from = "3.3.2007", .to = "8.3.2007"}, {.clientCode = "ČERNÝ"}};
    for (const ReturnFilters& filter : filters) {
        for (IssuedColumn column : columns) {
            SCOPED_TRACE(filter.from + filter.clientCode + " column " + std::to_string(column));
            ReturnCard whole(*doc);
            ASSERT_EQ(whole.Search(filter, ui), std::nullopt);
            ASSERT_EQ(whole.SortIssued(column), std::nullopt);
            const size_t lines = whole.Issued().size();
            for (size_t pageSize : {1, 2}) {
                SCOPED_TRACE(pageSize);
                ReturnCard fresh(*doc, pageSize);
                ASSERT_EQ(fresh.Search(filter, ui), std::nullopt);
                ASSERT_EQ(fresh.SortIssued(column), std::nullopt);
                // A large answer by a column with an order shows its first page only.
                const bool onDemand =
                    column == kIssuedDay || (lines > 16 * pageSize && column <= kIssuedClient);
                EXPECT_EQ(fresh.Issued().size(), onDemand ? pageSize : lines);
                ReadToTheEnd(fresh, lines);
                EXPECT_EQ(Rowids(fresh), Rowids(whole));

                // Sorted after some pages in another order, then read with FetchRest.
                ReturnCard resorted(*doc, pageSize);
                ASSERT_EQ(resorted.Search(filter, ui), std::nullopt);
                ASSERT_EQ(resorted.SortIssued(column == kIssuedCode ? kIssuedDay : kIssuedCode),
                          std::nullopt);
                ASSERT_EQ(resorted.FetchMore(), std::nullopt);
                ASSERT_EQ(resorted.SortIssued(column), std::nullopt);
                ASSERT_EQ(resorted.FetchRest(), std::nullopt);
                EXPECT_EQ(Rowids(resorted), Rowids(whole));
            }
        }
    }
}

// As in the search's order, a sorted page goes on after the line read last: lines returned
// or issued meanwhile further on are read as they are then, and none repeats or drops out.
TEST_F(ReturnCardTest, LinesChangedWhileSortedPagesAreReadNeitherRepeatNorDropOthers) {
    AddTiedLines();
    for (IssuedColumn column : {kIssuedCode, kIssuedClient, kIssuedDay}) {
        SCOPED_TRACE(column);
        ReturnCard card(*doc, 2);
        ASSERT_EQ(card.Search({}, ui), std::nullopt);
        ASSERT_EQ(card.SortIssued(column), std::nullopt);
        ASSERT_EQ(card.Issued().size(), 2u);
        const std::vector<int64_t> shown = Rowids(card);
        ReturnCard before(*doc);
        ASSERT_EQ(before.Search({}, ui), std::nullopt);
        ASSERT_EQ(before.SortIssued(column), std::nullopt);
        const std::vector<IssuedRow> lines = before.Issued();
        auto lotOf = [&](const IssuedRow& row) { return LotKey{store, row.goodsId, row.receipt}; };
        // One line shown and one further on come back whole, another in part; a lot of a
        // line further on is issued again on that line's day.
        ASSERT_EQ(Return(lines[0].issue, lotOf(lines[0]), lines[0].pocet, "20.3.2007"), std::nullopt);
        ASSERT_EQ(Return(lines[9].issue, lotOf(lines[9]), lines[9].pocet, "20.3.2007"), std::nullopt);
        ASSERT_EQ(Return(lines[13].issue, lotOf(lines[13]), 0.5, "20.3.2007"), std::nullopt);
        AddIssueLine(lotOf(lines[20]), lines[20].clientId, lines[20].issueDay, 1);

        ReturnCard after(*doc);
        ASSERT_EQ(after.Search({}, ui), std::nullopt);
        ASSERT_EQ(after.SortIssued(column), std::nullopt);
        std::vector<int64_t> expected = shown;
        for (int64_t rowid : Rowids(after)) {
            if (std::find(shown.begin(), shown.end(), rowid) == shown.end()) expected.push_back(rowid);
        }
        ReadToTheEnd(card, lines.size());
        EXPECT_EQ(Rowids(card), expected);
        EXPECT_EQ(card.Issued().size(), lines.size());  // one gone, one new
        auto found = std::find_if(card.Issued().begin(), card.Issued().end(),
                                  [&](const IssuedRow& row) { return row.rowid == lines[13].rowid; });
        ASSERT_NE(found, card.Issued().end());
        EXPECT_DOUBLE_EQ(found->pocet, lines[13].pocet - 0.5);
    }
}

// A walk through the lots or clients passes by a line whose lot or client the store does
// not hold; at the walk's end the card refuses it as reading the line would.
TEST_F(ReturnCardTest, SortedPagesEndWithTheLineOfAMissingLotOrClient) {
    AddTiedLines();
    LotKey lot = AddRow(*doc, TestLot{.bought = 10, .code = "PILA"});
    const int32_t missing = 900;
    struct MissingCase {
        IssuedColumn column;
        TestIssueLine line;  // the oldest, read last in the search's order
    };
    const MissingCase cases[] = {
        {kIssuedCode, {.lot = {-1, missing, missing}, .client = client, .date = 20070228}},
        {kIssuedName, {.lot = {-1, missing, missing}, .client = client, .date = 20070228}},
        {kIssuedClient, {.lot = lot, .client = missing, .date = 20070228}},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.column);
        int32_t issue = AddRow(*doc, c.line);
        ReturnCard card(*doc, 1);
        ASSERT_EQ(card.Search({}, ui), std::nullopt);
        ASSERT_EQ(card.SortIssued(c.column), std::nullopt);
        std::optional<Refusal> refusal;
        for (size_t page = 0; page < 50 && !refusal && card.HasMoreIssued(); ++page)
            refusal = card.FetchMore();
        EXPECT_EQ(MessageOf(refusal), 136);
        EXPECT_TRUE(card.Issued().empty());
        EXPECT_FALSE(card.HasMoreIssued());
        Db().Execute("DELETE FROM VYDEJ WHERE ID_VYDEJ_VYDEJ = ?", {issue});
    }
}

// A lot written with no pieces bought has no unit price, and still a place in the order.
TEST_F(ReturnCardTest, LotWithoutPiecesBoughtSortsFirstByPrice) {
    LotKey priced = AddRow(*doc, TestLot{.bought = 10});
    LotKey unpriced = AddRow(*doc, TestLot{.bought = 0, .remaining = 0, .code = "VZOREK", .total = 0});
    int32_t newer = AddIssueLine(priced, client, 20070315, 1);
    int32_t older = AddIssueLine(unpriced, client, 20070312, 1);
    for (IssuedColumn column : {kIssuedValue, kIssuedUnitPrice}) {
        ReturnCard card(*doc);
        ASSERT_EQ(card.Search({}, ui), std::nullopt);
        ASSERT_EQ(card.SortIssued(column), std::nullopt);
        EXPECT_EQ(Issues(card), (std::vector<int32_t>{older, newer}));
    }
}

TEST_F(ReturnCardTest, LotMissingOnALaterPageEmptiesTheLists) {
    LotKey kept = AddRow(*doc, TestLot{.date = 20070301, .bought = 5});
    LotKey lost = AddRow(*doc, TestLot{.date = 20070301, .bought = 5, .code = "PILA"});
    AddIssueLine(kept, client, 20070312, 1);
    AddIssueLine(lost, client, 20070311, 1);
    ReturnCard card(*doc, 1);
    ASSERT_EQ(card.Search({}, ui), std::nullopt);
    Db().Execute("DELETE FROM VECI WHERE KOD = 'PILA'");
    EXPECT_EQ(MessageOf(card.FetchMore()), 136);
    EXPECT_TRUE(card.Issued().empty());
    EXPECT_FALSE(card.HasMoreIssued());
}

TEST_F(ReturnCardTest, SearchRefusals) {
    AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    struct RefusalCase {
        ReturnFilters filters;
        int message;
        int field;
    };
    const RefusalCase cases[] = {
        {{.from = "32.1.2007"}, 129, kReturnFrom},     {{.to = "x"}, 129, kReturnTo},
        {{.goodsCode = "A'B"}, 98, kReturnGoodsCode},  {{.clientCode = "[x]"}, 98, kReturnClientCode},
        {{.goodsCode = "NIC"}, 130, kReturnGoodsCode}, {{.clientCode = "NIKDO"}, 132, kReturnClientCode},
    };
    ReturnCard card(*doc);
    for (const RefusalCase& c : cases) {
        std::optional<Refusal> refusal = card.Search(c.filters, ui);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->number, c.message);
        EXPECT_EQ(refusal->field, c.field);
    }
}

TEST_F(ReturnCardTest, ReturnedPiecesAreRead) {
    struct CountCase {
        const char* text;
        int message;  // 0: accepted
    };
    const CountCase cases[] = {{"", 137},      {" ", 137},   {"abc", 138}, {"0", 138},  {"-1", 138},
                               {"1,234", 138}, {"4.5", 139}, {"4", 0},     {" 1,5 ", 0}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto result = ReadReturnCount(c.text, 4);
        if (c.message == 0) {
            EXPECT_TRUE(std::holds_alternative<double>(result));
        } else {
            ASSERT_TRUE(std::holds_alternative<Refusal>(result));
            EXPECT_EQ(std::get<Refusal>(result).number, c.message);
            EXPECT_EQ(std::get<Refusal>(result).field, kReturnCount);
        }
    }
}

TEST_F(ReturnCardTest, AddingChecksAndOneReturnDay) {
    LotKey lot = AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    int32_t early = AddIssueLine(lot, client, 20070312, 1);
    int32_t late = AddIssueLine(lot, client, 20070318, 1);
    ReturnCard card(*doc);
    ASSERT_EQ(card.Search({}, ui), std::nullopt);
    size_t lateRow = *Find(card, late, lot), earlyRow = *Find(card, early, lot);

    EXPECT_EQ(MessageOf(card.CheckAdd(lateRow, "31.2.2007")), 151);
    EXPECT_EQ(MessageOf(card.CheckAdd(std::nullopt, "15.3.2007")), 134);
    EXPECT_EQ(MessageOf(card.CheckAdd(lateRow, "15.3.2007")), 152);
    ASSERT_EQ(card.CheckAdd(earlyRow, "12.3.2007"), std::nullopt);  // the issue day itself
    card.Add(earlyRow, 1);
    EXPECT_TRUE(card.ReturnDayFixed());
    EXPECT_EQ(MessageOf(card.CheckAdd(earlyRow, "12.3.2007")), 140);
    // The day is fixed: the date text no longer counts.
    EXPECT_EQ(MessageOf(card.CheckAdd(lateRow, "20.3.2007")), 152);

    EXPECT_EQ(MessageOf(card.Remove(std::nullopt)), 135);
    ASSERT_EQ(card.Remove(0), std::nullopt);
    EXPECT_FALSE(card.ReturnDayFixed());
    ASSERT_EQ(card.CheckAdd(lateRow, "20.3.2007"), std::nullopt);
    card.Add(lateRow, 0.5);
    ASSERT_EQ(card.CheckAdd(earlyRow, "1.1.2000"), std::nullopt);
    card.Add(earlyRow, 1);
    EXPECT_EQ(
        card.ReturnedColumns(card.Returned()[0]),
        (std::vector<std::string>{"KLADIVO", "Kladivo", "NOVAK (Jan Novák)", "0.50", "50.00", "100.00"}));
    EXPECT_EQ(card.CarryOutNotice(),
              "Vráceno zboží z výdejek č. " + ShownNumber(early) + ", " + ShownNumber(late));
    ASSERT_EQ(card.CarryOut(), std::nullopt);
    EXPECT_EQ(Line(early, lot).m_POSLEDNI_VRACENI, 20070320);
    EXPECT_EQ(Line(late, lot).m_POSLEDNI_VRACENI, 20070320);
    EXPECT_DOUBLE_EQ(Lot(lot).m_ZUSTATEK, 4.5);
    EXPECT_TRUE(card.Returned().empty());
    EXPECT_EQ(MessageOf(card.CarryOut()), 141);
}

TEST_F(ReturnCardTest, LineGoneMeanwhileRollsEverythingBack) {
    LotKey lot = AddRow(*doc, TestLot{.date = 20070310, .bought = 5});
    int32_t kept = AddIssueLine(lot, client, 20070312, 1);
    int32_t gone = AddIssueLine(lot, client, 20070313, 1);
    ReturnCard card(*doc);
    ASSERT_EQ(card.Search({}, ui), std::nullopt);
    // The list is carried out from its last row, so the vanished line comes after a row
    // was written.
    for (int32_t issue : {gone, kept}) {
        size_t row = *Find(card, issue, lot);
        ASSERT_EQ(card.CheckAdd(row, "20.3.2007"), std::nullopt);
        card.Add(row, 1);
    }
    Db().Execute("DELETE FROM VYDEJ WHERE ID_VYDEJ_VYDEJ = ?", {gone});
    EXPECT_EQ(MessageOf(card.CarryOut()), 136);
    EXPECT_TRUE(card.Issued().empty());
    EXPECT_DOUBLE_EQ(Line(kept, lot).m_POCET, 1);
    EXPECT_DOUBLE_EQ(Lot(lot).m_ZUSTATEK, 3);
}

}  // namespace
}  // namespace vemoly::test
