// The filled report as a value: rows of cells added and read back, the check of each row's
// cells, and the column sort on values shared by many rows.

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/reports/Report.h"

namespace vemoly::test {
namespace {

ReportColumn Column(ColumnValue value) {
    ReportColumn column;
    column.value = value;
    return column;
}

// Code (text), price (number), date (date).
FilledReport ThreeColumns() {
    FilledReport report;
    report.columns = {Column(ColumnValue::Text), Column(ColumnValue::Number), Column(ColumnValue::Date)};
    return report;
}

std::vector<std::string> Column0And(const FilledReport& report, size_t column) {
    std::vector<std::string> cells;
    for (size_t row = 0; row < report.RowCount(); ++row)
        cells.push_back(report.Cell(row, 0) + " " + report.Cell(row, column));
    return cells;
}

TEST(FilledReportTest, RowsReadBackAsAddedFromOwnAndSharedValues) {
    FilledReport report = ThreeColumns();
    const FilledReport::ValueId code = report.AddValue("K1");
    const FilledReport::ValueId price = report.AddValue("2.50", 2.5);
    const FilledReport::ValueId day = report.AddValue("10. 1.2024", 20240110);
    report.AddRow(7, std::vector<FilledReport::ValueId>{code, price, day});
    report.AddRow(-1, {{"Č2", 0}, {"", std::numeric_limits<double>::lowest()}, {"", -1}});
    report.AddRow(8, std::vector<FilledReport::ValueId>{code, price, day});

    ASSERT_EQ(report.RowCount(), 3u);
    EXPECT_EQ(report.ValueCount(), 6u);
    EXPECT_EQ(Column0And(report, 2), (std::vector<std::string>{"K1 10. 1.2024", "Č2 ", "K1 10. 1.2024"}));
    EXPECT_EQ(report.Key(0, 1), 2.5);
    EXPECT_EQ(report.Key(1, 2), -1);
    EXPECT_EQ(report.GoodsId(0), 7);
    EXPECT_EQ(report.GoodsId(1), -1);
    EXPECT_EQ(report.GoodsId(2), 8);

    report.ClearRows();
    EXPECT_EQ(report.RowCount(), 0u);
    EXPECT_EQ(report.ValueCount(), 0u);
}

TEST(FilledReportTest, ARowNeedsOneKnownValuePerColumn) {
    FilledReport report = ThreeColumns();
    const FilledReport::ValueId value = report.AddValue("K1");
    EXPECT_THROW(report.AddRow(1, std::vector<FilledReport::ValueId>{value, value}), std::invalid_argument);
    EXPECT_THROW(report.AddRow(1, {{"K1", 0}, {"1.00", 1}, {"", 0}, {"", 0}}), std::invalid_argument);
    EXPECT_THROW(report.AddRow(1, std::vector<FilledReport::ValueId>{value, value, value + 1}),
                 std::invalid_argument);
    EXPECT_EQ(report.RowCount(), 0u);
}

// Rows of equal cells keep the order they had before the sort, whether their cells share a
// value or each has its own; numbers sort by their value, not by the rounded text.
TEST(FilledReportTest, SortIsStableOverSharedAndOwnValues) {
    FilledReport report = ThreeColumns();
    const FilledReport::ValueId b = report.AddValue("b");
    const FilledReport::ValueId third = report.AddValue("0.33", 0.334);
    const FilledReport::ValueId day = report.AddValue(" 1. 3.2024", 20240301);
    report.AddRow(1, std::vector<FilledReport::ValueId>{b, third, day});
    report.AddRow(2, {{"ch", 0}, {"0.33", 0.331}, {"10. 1.2024", 20240110}});
    report.AddRow(3, {{"b", 0}, {"", std::numeric_limits<double>::lowest()}, {"", -1}});
    report.AddRow(4, {{"h", 0}, {"0.33", 0.334}, {" 1. 3.2024", 20240301}});
    report.AddRow(5, std::vector<FilledReport::ValueId>{b, third, day});
    auto goods = [&] {
        std::vector<int32_t> ids;
        for (size_t row = 0; row < report.RowCount(); ++row) ids.push_back(report.GoodsId(row));
        return ids;
    };

    SortByColumn(report, 0);
    EXPECT_EQ(goods(), (std::vector<int32_t>{1, 3, 5, 4, 2}));  // "ch" after "h"
    SortByColumn(report, 1);
    EXPECT_EQ(goods(), (std::vector<int32_t>{3, 2, 1, 5, 4}));
    SortByColumn(report, 1);
    EXPECT_EQ(goods(), (std::vector<int32_t>{3, 2, 1, 5, 4}));
    SortByColumn(report, 2);
    EXPECT_EQ(goods(), (std::vector<int32_t>{3, 2, 1, 5, 4}));
    SortByColumn(report, 0);
    EXPECT_EQ(goods(), (std::vector<int32_t>{3, 1, 5, 4, 2}));
    EXPECT_EQ(Column0And(report, 1), (std::vector<std::string>{"b ", "b 0.33", "b 0.33", "h 0.33", "ch 0.33"}));

    for (int outside : {-1, 3}) {
        SortByColumn(report, outside);
        EXPECT_EQ(goods(), (std::vector<int32_t>{3, 1, 5, 4, 2}));
    }
}

}  // namespace
}  // namespace vemoly::test
