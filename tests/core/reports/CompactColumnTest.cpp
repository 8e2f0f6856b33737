// A column of repeating values kept as narrow indexes: every row reads back its value while
// the indexes widen bit by bit from none to 17, for small and large values alike, and after
// a new value widens the rows of every chunk late.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/reports/CompactColumn.h"

namespace vemoly::test {
namespace {

struct ColumnCase {
    const char* what;
    uint32_t distinct;  // values cycled through
    uint32_t first;     // the smallest value
};

TEST(CompactColumnTest, RowsReadBackAcrossEveryWidthAndOrder) {
    const std::vector<ColumnCase> cases = {
        {"one value, no bits", 1, 5},
        {"two values, one bit", 2, 0},
        {"three values, two bits", 3, 0},
        {"eight bits", 256, 0},
        {"nine bits", 257, 0},
        {"sixteen bits, full", 65536, 3},
        {"seventeen bits", 65537, 0},
        {"seventeen bits, small and large values", 65537, (uint32_t{1} << 20) - 30000},
        {"large values", 300, 0xFFFFFF00u},  // goods id -1 among them
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.what);
        CompactColumn column;
        std::vector<uint32_t> expected;
        // Each value twice, the second round backwards, over more than one chunk.
        for (uint32_t i = 0; i < 2 * c.distinct; ++i) {
            const uint32_t value = c.first + (i < c.distinct ? (i * 7) % c.distinct : 2 * c.distinct - 1 - i);
            column.Add(value);
            expected.push_back(value);
        }
        ASSERT_EQ(column.Size(), expected.size());
        EXPECT_EQ(column.Distinct().size(), c.distinct);
        for (size_t row = 0; row < expected.size(); ++row) ASSERT_EQ(column.At(row), expected[row]) << "row " << row;

        // Even rows to the front, odd ones behind them backwards.
        const size_t rows = expected.size();
        auto destinationOf = [&](size_t row) { return row % 2 == 0 ? row / 2 : rows - 1 - row / 2; };
        column.Permute(destinationOf);
        ASSERT_EQ(column.Size(), rows);
        for (size_t row = 0; row < rows; ++row)
            ASSERT_EQ(column.At(destinationOf(row)), expected[row]) << "row " << row;

        // Added to after its look-up was dropped: a known value keeps its index, and a new
        // one (widening the full counts) leaves every row as it was.
        column.DropLookup();
        column.Add(expected[1]);
        column.Add(c.first - 1);
        EXPECT_EQ(column.Distinct().size(), c.distinct + 1);
        EXPECT_EQ(column.LocalAt(rows), column.LocalAt(destinationOf(1)));
        EXPECT_EQ(column.At(rows + 1), c.first - 1);
        for (size_t row = 0; row < rows; ++row)
            ASSERT_EQ(column.At(destinationOf(row)), expected[row]) << "row " << row << " after widening";
    }
}

// A report handed over in parts drops its rows and keeps the room of them: the next part's
// rows read back, also when a new value widens the rows kept and the room behind them.
TEST(CompactColumnTest, RowsAfterDroppedOnesReadBackAcrossAWidening) {
    CompactColumn column;
    for (uint32_t i = 0; i < 100000; ++i) column.Add(i % 4);
    column.DropRows(column.Size());
    std::vector<uint32_t> expected;
    for (uint32_t i = 0; i < 150000; ++i) {
        expected.push_back(i % 3 == 0 ? 7 : i % 5);  // a fifth and a sixth value among the first
        column.Add(expected.back());
    }
    ASSERT_EQ(column.Size(), expected.size());
    for (size_t row = 0; row < expected.size(); ++row)
        ASSERT_EQ(column.At(row), expected[row]) << "row " << row;
}

// The first rows dropped, from within the first chunk and across chunks: the rest move up
// in their order and the rows added after them follow.
TEST(CompactColumnTest, TheFirstRowsDroppedTheRestMoveUp) {
    for (const size_t dropped : {size_t{0}, size_t{1}, size_t{40000}, size_t{99999}, size_t{100000}, size_t{200000}}) {
        CompactColumn column;
        std::vector<uint32_t> expected;
        for (uint32_t i = 0; i < 100000; ++i) {
            expected.push_back(i % 7 * 3);
            column.Add(expected.back());
        }
        column.DropRows(dropped);
        expected.erase(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(std::min(dropped, expected.size())));
        for (uint32_t i = 0; i < 5; ++i) {
            expected.push_back(100 + i);  // widens the rows moved up
            column.Add(expected.back());
        }
        ASSERT_EQ(column.Size(), expected.size()) << dropped;
        for (size_t row = 0; row < expected.size(); ++row)
            ASSERT_EQ(column.At(row), expected[row]) << "row " << row << " after dropping " << dropped;
    }
}

}  // namespace
}  // namespace vemoly::test
