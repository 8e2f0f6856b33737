#include <gtest/gtest.h>

#include <algorithm>

#include "core/stock/IssueHistory.h"
#include "core/stock/MovementLists.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

class MovementListsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        store = AddRow(*doc, TestStore{.name = "Sklad"});
        // Receipt 0 with lots on two days, receipt 1 on one day.
        AddRow(*doc, TestLot{.store = store,
                             .goodsId = 1,
                             .receipt = 0,
                             .date = 20070105,
                             .bought = 4,
                             .code = "A",
                             .total = 40,
                             .document = "D-5"});
        AddRow(*doc, TestLot{.store = store,
                             .goodsId = 2,
                             .receipt = 0,
                             .date = 20070110,
                             .bought = 2,
                             .code = "B",
                             .total = 10,
                             .document = "D-10"});
        AddRow(*doc, TestLot{.store = store,
                             .goodsId = 3,
                             .receipt = 1,
                             .date = 20070201,
                             .bought = 1,
                             .code = "C",
                             .total = 3,
                             .document = "D-20"});
        AddRow(*doc, TestClient{.store = store, .id = 8, .code = "K8"});
    }

    MovementListFill Fill(MovementList list, const std::string& from = "", const std::string& to = "") {
        return FillMovementList(Db(), store, list, from, to);
    }

    int32_t store = -1;
};

TEST_F(MovementListsTest, ReceiptsAreGroupedByNumberWithTheLaterDayFirst) {
    MovementListFill fill = Fill(MovementList::ReceiptSlip);
    ASSERT_FALSE(fill.refusal);
    ASSERT_EQ(fill.rows.size(), 2u);
    EXPECT_EQ(fill.rows[0].number, 1);
    EXPECT_EQ(ShownNumber(fill.rows[1].number), "1");
    EXPECT_EQ(fill.rows[1].date, 20070110);
    EXPECT_EQ(fill.rows[1].document, "D-10");
    EXPECT_EQ(Fill(MovementList::CancelReceipt, "6.1.2007", "31.1.2007").rows.size(), 1u);
}

TEST_F(MovementListsTest, RangesAndNotices) {
    MovementListFill reversed = Fill(MovementList::ReceiptToEdit, "1.3.2007", "1.1.2007");
    EXPECT_TRUE(reversed.rows.empty());
    EXPECT_EQ(reversed.notice, "V zadaném období nebylo do vemolu přijato žádné zboží.");
    EXPECT_EQ(Fill(MovementList::IssueSlip).notice, "V zadaném období nebylo ze vemolu vydáno žádné zboží.");
    MovementListFill bad = Fill(MovementList::IssueSlip, "", "32.1.2007");
    EXPECT_EQ(bad.refusal->number, 101);
    EXPECT_EQ(bad.refusal->field, kListFieldTo);
}

TEST_F(MovementListsTest, IssuesShowTheirClientAndWhatWasIssued) {
    AddRow(*doc,
           TestIssueLine{
               .lot = {store, 1, 0}, .number = 0, .client = 8, .date = 20070301, .out = 0, .issued = 4});
    AddRow(*doc,
           TestIssueLine{
               .lot = {store, 2, 0}, .number = 0, .client = 8, .date = 20070301, .out = 1, .issued = 1});
    AddRow(*doc,
           TestIssueLine{
               .lot = {store, 3, 1}, .number = 3, .client = 8, .date = 20070302, .out = 1, .issued = 1});
    MovementListFill fill = Fill(MovementList::CancelIssue);
    ASSERT_EQ(fill.rows.size(), 2u);
    EXPECT_EQ(ShownNumber(fill.rows[0].number), "4");
    EXPECT_EQ(fill.rows[1].client, "K8 (Jan Novák)");
    MovementDetails details;
    ASSERT_FALSE(ReadMovementDetails(Db(), store, MovementList::IssueSlip, 0, details));
    EXPECT_EQ(details.party, "K8 (Jan Novák)");
    ASSERT_EQ(details.lines.size(), 2u);
    const MovementLine& returned = details.lines[1].code == "A" ? details.lines[1] : details.lines[0];
    EXPECT_DOUBLE_EQ(returned.first, 4);  // everything came back; the pieces issued are shown
    EXPECT_DOUBLE_EQ(returned.second, 40);
    EXPECT_EQ(MessageOf(ReadMovementDetails(Db(), store, MovementList::IssueSlip, 9, details)), 104);
}

TEST_F(MovementListsTest, MissingClientStopsTheIssueList) {
    AddRow(*doc,
           TestIssueLine{
               .lot = {store, 1, 0}, .number = 0, .client = 99, .date = 20070201, .out = 1, .issued = 1});
    EXPECT_EQ(Fill(MovementList::CancelIssue).refusal->number, 110);
    MovementListFill slip = Fill(MovementList::IssueSlip);
    EXPECT_EQ(slip.refusal->number, 104);
    EXPECT_TRUE(slip.rows.empty());
}

// Row by row and kept nowhere: the filled list's rows in its order, with its notice; an
// issue whose client is missing ends the walk with the list's refusal.
TEST_F(MovementListsTest, RowsOneByOneAreThoseOfTheFilledList) {
    for (auto [number, date] : {std::pair{5, 20070301}, {6, 20070304}, {6, 20070302}})
        AddRow(*doc,
               TestIssueLine{
                   .lot = {store, 1, 0}, .number = number, .client = 8, .date = date, .out = 1, .issued = 1});
    auto shown = [](std::vector<std::string>& rows) {
        return [&rows](const MovementRow& row) {
            rows.push_back(ShownNumber(row.number) + " " + std::to_string(row.date) + " " + row.document +
                           row.client);
        };
    };
    struct Case {
        MovementList list;
        const char* from;
        const char* to;
    };
    for (const Case& c :
         {Case{MovementList::ReceiptSlip, "", ""}, Case{MovementList::ReceiptSlip, "6.1.2007", ""},
          Case{MovementList::IssueSlip, "", ""}, Case{MovementList::IssueSlip, "3.3.2007", ""},
          Case{MovementList::CancelIssue, "1.1.2030", ""}}) {
        MovementListFill fill = Fill(c.list, c.from, c.to);
        std::vector<std::string> expected, rows;
        std::for_each(fill.rows.begin(), fill.rows.end(), shown(expected));
        MovementListFill each = ForEachMovementRow(Db(), store, c.list, c.from, c.to, shown(rows));
        EXPECT_EQ(rows, expected) << c.from;
        EXPECT_TRUE(each.rows.empty());
        EXPECT_EQ(each.notice, fill.notice);
        EXPECT_FALSE(each.refusal);
    }
    std::vector<std::string> rows;
    ASSERT_FALSE(ForEachMovementRow(Db(), store, MovementList::IssueSlip, "", "", shown(rows)).refusal);
    EXPECT_EQ(rows, (std::vector<std::string>{"7 20070302 K8 (Jan Novák)", "6 20070301 K8 (Jan Novák)"}));

    AddRow(*doc, TestIssueLine{.lot = {store, 1, 0}, .number = 1, .client = 99, .date = 20070201, .out = 1});
    rows.clear();
    EXPECT_EQ(
        MessageOf(ForEachMovementRow(Db(), store, MovementList::IssueSlip, "", "", shown(rows)).refusal),
        104);
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(MovementListsTest, ReceiptDetailsInCodeOrder) {
    MovementDetails details;
    ASSERT_FALSE(ReadMovementDetails(Db(), store, MovementList::ReceiptSlip, 0, details));
    ASSERT_EQ(details.lines.size(), 2u);
    EXPECT_EQ(details.lines[0].code, "A");
    EXPECT_EQ(details.lines[1].goodsId, 2);
    EXPECT_EQ(details.party, "D-10");
    EXPECT_EQ(MessageOf(ReadMovementDetails(Db(), store, MovementList::ReceiptSlip, 5, details)), 107);
}

TEST_F(MovementListsTest, IssueHistoryByPeriodClientAndLot) {
    AddRow(*doc, TestClient{.store = store, .id = 9, .code = "K9"});
    AddRow(*doc,
           TestIssueLine{
               .lot = {store, 1, 0}, .number = 0, .client = 8, .date = 20070301, .out = 2, .issued = 2});
    AddRow(*doc,
           TestIssueLine{
               .lot = {store, 1, 0}, .number = 1, .client = 9, .date = 20070305, .out = 1, .issued = 1});
    AddRow(*doc,
           TestIssueLine{
               .lot = {store, 1, 5}, .number = 2, .client = 9, .date = 20070310, .out = 1, .issued = 1});
    IssueHistoryFilter filter;
    ASSERT_FALSE(ReadIssuePeriod(Db(), store, {"", "", ""}, filter));
    EXPECT_EQ(filter.periodText, "bez omezení");
    std::vector<IssueHistoryRow> rows;
    ASSERT_FALSE(ListIssueHistory(Db(), store, filter, 1, std::nullopt, rows));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].date, 20070310);
    EXPECT_EQ(rows[2].client, "K8  (Jan Novák)");
    ASSERT_FALSE(ListIssueHistory(Db(), store, filter, 1, 0, rows));
    EXPECT_EQ(rows.size(), 2u);
    ASSERT_FALSE(ReadIssuePeriod(Db(), store, {"2.3.2007", "", "k9"}, filter));
    EXPECT_EQ(filter.periodText, "od   2. 3.2007");
    EXPECT_EQ(filter.clientText, "K9  ( Jan Novák )");
    ASSERT_FALSE(ListIssueHistory(Db(), store, filter, 1, std::nullopt, rows));
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(MessageOf(ReadIssuePeriod(Db(), store, {"x", "", ""}, filter)), 46);
    EXPECT_EQ(ReadIssuePeriod(Db(), store, {"", "", "K1"}, filter).value().field, kPeriodFieldClient);
    EXPECT_EQ(IssueHistoryGoods("A", "Zboží A"), "A  ( Zboží A )");
}

}  // namespace
}  // namespace vemoly::test
