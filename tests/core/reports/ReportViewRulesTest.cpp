#include "core/reports/ReportViewRules.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace vemoly;

TEST(ReportViewRulesTest, ColumnsFillAWiderListExactly) {
    // 100 + 220 + 100 = 420 in 630 pixels: factor 630/420 truncated per column, the rest last.
    std::vector<int> widths = ScaleColumnWidths({100, 220, 100}, 630);
    EXPECT_EQ(widths, (std::vector<int>{150, 330, 150}));
    widths = ScaleColumnWidths({160, 320, 160}, 1001);
    EXPECT_EQ(widths[0], 250);
    EXPECT_EQ(widths[1], 500);
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), 1001);
}

TEST(ReportViewRulesTest, DefaultsStayWhenTheListIsNotWider) {
    EXPECT_EQ(ScaleColumnWidths({100, 220, 100}, 420), (std::vector<int>{100, 220, 100}));
    EXPECT_EQ(ScaleColumnWidths({100, 220, 100}, 300), (std::vector<int>{100, 220, 100}));
    EXPECT_TRUE(ScaleColumnWidths({}, 300).empty());
}

TEST(ReportViewRulesTest, SelectionMovesOfAHundredAndTwentyRows) {
    struct Case {
        ReportMove move;
        std::optional<int> selected;
        int rows;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {ReportMove::PageTowardsEnd, 100, 120, 119},
        {ReportMove::PageTowardsStart, 100, 120, 60},
        {ReportMove::PageTowardsStart, 10, 120, 0},
        {ReportMove::PageTowardsEnd, 10, 120, 50},
        {ReportMove::Next, 5, 120, 6},
        {ReportMove::Prev, 5, 120, 4},
        {ReportMove::Next, 119, 120, std::nullopt},
        {ReportMove::PageTowardsEnd, 119, 120, std::nullopt},
        {ReportMove::Prev, 0, 120, std::nullopt},
        {ReportMove::PageTowardsStart, 0, 120, std::nullopt},
        {ReportMove::Next, std::nullopt, 120, std::nullopt},
        {ReportMove::Prev, std::nullopt, 120, std::nullopt},
        {ReportMove::First, std::nullopt, 120, 0},
        {ReportMove::Last, std::nullopt, 120, 119},
        {ReportMove::First, std::nullopt, 0, std::nullopt},
        {ReportMove::Last, std::nullopt, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.move));
        SCOPED_TRACE(c.selected.value_or(-1));
        EXPECT_EQ(MoveSelection(c.move, c.selected, c.rows), c.expected);
        EXPECT_EQ(CanMoveSelection(c.move, c.selected, c.rows), c.expected.has_value());
    }
}

TEST(ReportViewRulesTest, EveryReportKindHasItsViewClass) {
    EXPECT_EQ(ReportViewClassOf(3), 9);
    EXPECT_EQ(ReportViewClassOf(18), 10);
    EXPECT_EQ(ReportViewClassOf(19), 3);
    EXPECT_EQ(ReportViewClassOf(21), 12);
    EXPECT_EQ(ReportViewClassOf(13), std::nullopt);
    EXPECT_EQ(ReportViewClassOf(2), std::nullopt);
    for (int kind = 3; kind <= 23; ++kind) EXPECT_EQ(ReportViewClassOf(kind).has_value(), kind != 13) << kind;
}
