#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/store/CVemolDoc.h"
#include "core/store/DateValue.h"

namespace vemoly {
namespace {

TEST(DateValueTest, ConversionsAndDisplay) {
    EXPECT_EQ(DateValue(2008, 2, 29), 20080229);
    EXPECT_EQ(DateValue(2007, 3, 5), 20070305);
    EXPECT_LT(DateValue(1999, 12, 31), DateValue(2000, 1, 1));
    EXPECT_EQ(DisplayDate(20071105), " 5.11.2007");
    EXPECT_EQ(DisplayDate(20071231), "31.12.2007");
    EXPECT_EQ(DisplayDate(20070305), " 5. 3.2007");
    EXPECT_EQ(CalendarFromValue(20080229), (CalendarDate{2008, 2, 29}));
    EXPECT_EQ(FormatAmount(2.5), "2.50");
    EXPECT_EQ(FormatAmount(1.005), "1.00");  // printf rounding of the binary value
}

// The clock's local date written YYYYMMDD, the way the encoding reads.
int32_t ClockDate() {
    std::time_t now = std::time(nullptr);
    char digits[16];
    std::strftime(digits, sizeof digits, "%Y%m%d", std::localtime(&now));
    return std::stoi(digits);
}

TEST(DateValueTest, TodayIsTheClocksDate) {
    int32_t before = ClockDate();
    int32_t today = TodayValue();
    int32_t after = ClockDate();  // a run across midnight sees either day
    EXPECT_TRUE(today == before || today == after) << today << " " << before;
}

TEST(DateValueTest, TitleWithAndWithoutActiveStore) {
    EXPECT_EQ(MainWindowTitle(ActiveStore{3, "Dílna"}), "Vemoly 1.5C - Dílna");
    EXPECT_EQ(MainWindowTitle(ActiveStore{}), "Vemoly 1.5C");
}

}  // namespace
}  // namespace vemoly
