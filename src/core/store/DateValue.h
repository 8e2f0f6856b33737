#pragma once
// Date values: whole numbers whose digits read YYYYMMDD, -1 for no date. Only compared,
// never subtracted. Amounts and counts are shown with two decimals.

#include <cstdint>
#include <string>

#include "core/ui/TypedInput.h"

namespace vemoly {

constexpr int32_t kNoDate = -1;

int32_t DateValue(int year, int month, int day);
int32_t DateValue(const CalendarDate& date);
CalendarDate CalendarFromValue(int32_t value);
int32_t TodayValue();

// "%2d.%2d.%4d": day and month padded with a blank, not a zero.
std::string DisplayDate(int32_t value);
std::string DisplayDate(const CalendarDate& date);

// "%.02f"
std::string FormatAmount(double value);

}  // namespace vemoly
