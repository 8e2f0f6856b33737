#include <gtest/gtest.h>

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

TEST(DateValueTest, TodayIsAValidDate) {
    CalendarDate today = CalendarFromValue(TodayValue());
    EXPECT_TRUE(IsValidDate(today.year, today.month, today.day));
}

TEST(DateValueTest, TitleWithAndWithoutActiveStore) {
    EXPECT_EQ(MainWindowTitle(ActiveStore{3, "Dílna"}), "Vemoly 1.5C - Dílna");
    EXPECT_EQ(MainWindowTitle(ActiveStore{}), "Vemoly 1.5C");
}

}  // namespace
}  // namespace vemoly
