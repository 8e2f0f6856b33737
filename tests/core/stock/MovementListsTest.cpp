#include <gtest/gtest.h>

#include "core/stock/IssueHistory.h"
#include "core/stock/MovementLists.h"
#include "stock/LookupRows.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

class MovementListsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        store = AddStoreRow("Sklad");
        // Receipt 0 with lots on two days, receipt 1 on one day.
        AddLot(Db(), store, 1, "A", 0, 20070105, 4, 40, 4, "D-5");
        AddLot(Db(), store, 2, "B", 0, 20070110, 2, 10, 2, "D-10");
        AddLot(Db(), store, 3, "C", 1, 20070201, 1, 3, 1, "D-20");
        AddClientRow(Db(), store, 8, "K8");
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
    AddIssueLine(Db(), store, 0, 1, 0, 8, 20070301, 4, 0);
    AddIssueLine(Db(), store, 0, 2, 0, 8, 20070301, 1, 1);
    AddIssueLine(Db(), store, 3, 3, 1, 8, 20070302, 1, 1);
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
    EXPECT_EQ(ReadMovementDetails(Db(), store, MovementList::IssueSlip, 9, details)->number, 104);
}

TEST_F(MovementListsTest, MissingClientStopsTheIssueList) {
    AddIssueLine(Db(), store, 0, 1, 0, 99);
    EXPECT_EQ(Fill(MovementList::CancelIssue).refusal->number, 110);
    MovementListFill slip = Fill(MovementList::IssueSlip);
    EXPECT_EQ(slip.refusal->number, 104);
    EXPECT_TRUE(slip.rows.empty());
}

TEST_F(MovementListsTest, ReceiptDetailsInCodeOrder) {
    MovementDetails details;
    ASSERT_FALSE(ReadMovementDetails(Db(), store, MovementList::ReceiptSlip, 0, details));
    ASSERT_EQ(details.lines.size(), 2u);
    EXPECT_EQ(details.lines[0].code, "A");
    EXPECT_EQ(details.lines[1].goodsId, 2);
    EXPECT_EQ(details.party, "D-10");
    EXPECT_EQ(ReadMovementDetails(Db(), store, MovementList::ReceiptSlip, 5, details)->number, 107);
}

TEST_F(MovementListsTest, IssueHistoryByPeriodClientAndLot) {
    AddClientRow(Db(), store, 9, "K9");
    AddIssueLine(Db(), store, 0, 1, 0, 8, 20070301, 2, 2);
    AddIssueLine(Db(), store, 1, 1, 0, 9, 20070305, 1, 1);
    AddIssueLine(Db(), store, 2, 1, 5, 9, 20070310, 1, 1);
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
    EXPECT_EQ(ReadIssuePeriod(Db(), store, {"x", "", ""}, filter)->number, 46);
    EXPECT_EQ(ReadIssuePeriod(Db(), store, {"", "", "K1"}, filter)->field, kPeriodFieldClient);
    EXPECT_EQ(IssueHistoryGoods("A", "Zboží A"), "A  ( Zboží A )");
}

}  // namespace
}  // namespace vemoly::test
