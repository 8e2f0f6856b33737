// Page layouts on fixed metrics: an A4 page at 600 dpi with 10 mm margins and the font
// heights that the printouts' fonts have there.
#include <gtest/gtest.h>

#include "core/printing/CardLayout.h"
#include "core/printing/ReportLayout.h"
#include "core/printing/TableLayout.h"

namespace vemoly {
namespace {

PageMetrics A4() {
    PageMetrics m;
    m.width = 4488;
    m.height = 6543;
    m.dpiX = m.dpiY = 600;
    m.title = {140, 60};
    m.header = {96, 45};
    m.body = {92, 40};
    m.page = {115, 50};
    return m;
}

TEST(TableLayoutTest, SlipRowsPerPageFollowFromTheBands) {
    TableLayout layout;
    ASSERT_FALSE(LayoutTable(A4(), TableKind::Slip, SlipColumnBorders(), 1, layout));
    // Rows start half a body line below the rule that closes the column titles.
    EXPECT_EQ(layout.headerLines, (std::vector<int>{575, 719, 863, 1007}));
    EXPECT_EQ(layout.lowerRule, 1362);
    EXPECT_EQ(layout.top, 1408);
    EXPECT_EQ(layout.bottom, 6292);
    EXPECT_EQ(layout.rowsPerPage, 53u);
    EXPECT_EQ(layout.borders, (std::vector<int>{0, 628, 1750, 2379, 2827, 3456, 4488}));
}

TEST(TableLayoutTest, SlipTotalLineGetsAPageOfItsOwnWhenTheRowsLeaveNoRoom) {
    const size_t r = 53;
    struct Case {
        size_t rows;
        int pages;
        size_t rowsOnLast;
    };
    // The total needs two header lines (192 px) above the bottom: 51 rows leave exactly
    // that, 52 rows leave 100 px.
    for (Case c : {Case{1, 1, 1}, Case{r - 2, 1, r - 2}, Case{r - 1, 2, 0}, Case{r, 2, 0}, Case{r + 1, 2, 1},
                   Case{2 * r, 3, 0}, Case{2 * r + 3, 3, 3}}) {
        TableLayout layout;
        ASSERT_FALSE(LayoutTable(A4(), TableKind::Slip, SlipColumnBorders(), c.rows, layout));
        EXPECT_EQ(layout.pages, c.pages) << c.rows << " rows";
        EXPECT_EQ(layout.RowsOn(layout.pages), c.rowsOnLast) << c.rows << " rows";
        EXPECT_EQ(layout.TotalTop(), layout.top + static_cast<int>(c.rowsOnLast) * 92) << c.rows << " rows";
        size_t printed = 0;
        for (int page = 1; page <= layout.pages; ++page) {
            EXPECT_EQ(layout.FirstRow(page), printed);
            printed += layout.RowsOn(page);
        }
        EXPECT_EQ(printed, c.rows);
    }
}

TEST(TableLayoutTest, ListsPaginateWithoutATotalAndPrintOnePageWhenEmpty) {
    TableLayout layout;
    ASSERT_FALSE(LayoutTable(A4(), TableKind::List, {0.4}, 0, layout));
    EXPECT_EQ(layout.pages, 1);
    EXPECT_TRUE(layout.headerLines.empty());
    size_t r = layout.rowsPerPage;
    ASSERT_FALSE(LayoutTable(A4(), TableKind::List, {0.4}, r, layout));
    EXPECT_EQ(layout.pages, 1);
    ASSERT_FALSE(LayoutTable(A4(), TableKind::List, {0.4}, r + 1, layout));
    EXPECT_EQ(layout.pages, 2);
}

TEST(TableLayoutTest, BodyFontTooBigForThePaperIsMessage108) {
    for (TableKind kind : {TableKind::Slip, TableKind::List}) {
        PageMetrics m = A4();
        m.body.lineHeight = 6000;
        TableLayout layout;
        std::optional<Refusal> refusal = LayoutTable(m, kind, SlipColumnBorders(), 3, layout);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->number, 108);
    }
}

std::vector<ReportColumnWidth> ThreeColumns() { return {{100, true}, {50, false}, {300, true}}; }

TEST(ReportLayoutTest, BandsAndRowsPerPage) {
    ReportLayout layout;
    ASSERT_FALSE(LayoutReport(A4(), ThreeColumns(), 10, layout));
    EXPECT_EQ(layout.titleTop, 173);
    EXPECT_EQ(layout.headingTop, 453);
    EXPECT_EQ(layout.headerRule, 597);
    EXPECT_EQ(layout.firstRow, 643);
    EXPECT_EQ(layout.bottomRule, 6313);
    EXPECT_EQ(layout.pageLineTop, 6371);
    EXPECT_EQ(layout.end, 6255);
    EXPECT_EQ(layout.ruleWidth, 12);
    // Columns scale the chosen widths to the paper; the unchosen one has no span.
    EXPECT_EQ(layout.columns, (std::vector<std::pair<int, int>>{{0, 1122}, {1122, 1122}, {1122, 4488}}));
}

TEST(ReportLayoutTest, FooterFollowsTheLastRowOrTakesAnExtraPage) {
    // 60 rows fit a page (the 61st would reach Yend); the footer fits after at most 59.
    struct Case {
        size_t rows;
        int pages;
        int footerPage;
        size_t rowsOnFooterPage;
    };
    for (Case c : {Case{0, 1, 1, 0}, Case{1, 1, 1, 1}, Case{59, 1, 1, 59}, Case{60, 2, 2, 0},
                   Case{61, 2, 2, 1}, Case{120, 3, 3, 0}, Case{125, 3, 3, 5}}) {
        ReportLayout layout;
        ASSERT_FALSE(LayoutReport(A4(), ThreeColumns(), c.rows, layout));
        EXPECT_EQ(layout.pages, c.pages) << c.rows << " rows";
        for (int page = 1; page <= layout.pages; ++page) {
            std::optional<int> footer = layout.FooterTop(page);
            EXPECT_EQ(footer.has_value(), page == c.footerPage) << c.rows << " rows, page " << page;
        }
        EXPECT_EQ(layout.RowsOn(c.footerPage), c.rowsOnFooterPage);
        EXPECT_EQ(layout.FooterTop(c.footerPage).value_or(-1),
                  643 + static_cast<int>(c.rowsOnFooterPage) * 92 + 58);
    }
}

TEST(ReportLayoutTest, ColumnsWithoutWidthCountOneHundredEach) {
    ReportLayout layout;
    ASSERT_FALSE(LayoutReport(A4(), {{0, true}, {0, false}, {0, true}, {0, true}}, 1, layout));
    EXPECT_EQ(layout.columns,
              (std::vector<std::pair<int, int>>{{0, 1496}, {1496, 1496}, {1496, 2992}, {2992, 4488}}));
}

TEST(ReportLayoutTest, FontsTooBigGiveMessage108AndNoPage) {
    PageMetrics m = A4();
    m.header.lineHeight = 4000;
    ReportLayout layout;
    std::optional<Refusal> refusal = LayoutReport(m, ThreeColumns(), 5, layout);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->number, 108);
    EXPECT_EQ(layout.pages, 0);
}

TEST(CardLayoutTest, TwoCardsOfFourteenLinesOnAnUprightA4) {
    CardLayout layout;
    ASSERT_FALSE(LayoutCards(A4(), 500, layout));
    EXPECT_EQ(layout.linesPerCard, 14);
    EXPECT_EQ(layout.cardHeight, 930 + 14 * 156);
    EXPECT_EQ(layout.cardsPerPage, 2);
    EXPECT_LE(layout.CardTop(1) + layout.cardHeight, 6543);
    EXPECT_EQ(layout.LineTop(14), layout.cardHeight);
    EXPECT_EQ(layout.thinRuleX, 5);
    EXPECT_EQ(layout.thickRuleY, 16);
    EXPECT_EQ(layout.tableBorders, (std::vector<int>{0, 539, 1077, 1616, 2154, 3276, 4488}));
    EXPECT_EQ(layout.labelBorders, (std::vector<int>{0, 628, 2603, 3321, 4488}));
}

TEST(CardLayoutTest, LabelsWiderThanTheirFractionWidenTheirCells) {
    CardLayout layout;
    ASSERT_FALSE(LayoutCards(A4(), 700, layout));
    EXPECT_EQ(layout.labelBorders, (std::vector<int>{0, 780, 2603, 3383, 4488}));
}

TEST(CardLayoutTest, LongHistoriesContinueOnFurtherCards) {
    std::vector<CardSlot> slots = CardSlots({0, 14, 15, 29}, 14);
    std::vector<std::pair<size_t, size_t>> placed;
    for (const CardSlot& slot : slots) placed.emplace_back(slot.lot.value_or(99), slot.firstLine);
    EXPECT_EQ(placed, (std::vector<std::pair<size_t, size_t>>{
                          {0, 0}, {1, 0}, {2, 0}, {2, 14}, {3, 0}, {3, 14}, {3, 28}}));
    EXPECT_EQ(CardPages(slots.size(), 2), 4);
    EXPECT_EQ(CardPages(2, 2), 1);
}

TEST(CardLayoutTest, PaperTooSmallForOneCardIsMessage120) {
    PageMetrics m = A4();
    m.height = 900;
    CardLayout layout;
    std::optional<Refusal> refusal = LayoutCards(m, 500, layout);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->number, 120);
}

}  // namespace
}  // namespace vemoly
