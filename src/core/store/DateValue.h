#pragma once
// Date values: whole numbers whose digits read YYYYMMDD, -1 for no date. Compared, never
// subtracted: spans of days go through DayNumber. Amounts and counts are shown with two decimals.

#include <cstdint>
#include <string>

#include "core/ui/TypedInput.h"

namespace vemoly {

constexpr int32_t kNoDate = -1;

int32_t DateValue(int year, int month, int day);
int32_t DateValue(const CalendarDate& date);
CalendarDate CalendarFromValue(int32_t value);
int32_t TodayValue();
// Days since 1 January 1970 of a date value; consecutive days differ by one.
int32_t DayNumber(int32_t value);
// The date value of a day number.
int32_t DateOfDayNumber(int32_t dayNumber);

// "%2d.%2d.%4d": day and month padded with a blank, not a zero.
std::string DisplayDate(int32_t value);
std::string DisplayDate(const CalendarDate& date);

// "%.02f"
std::string FormatAmount(double value);

}  // namespace vemoly
