#include "core/store/DateValue.h"

#include <cstdio>
#include <ctime>

namespace vemoly {

int32_t DateValue(int year, int month, int day) { return (year * 100 + month) * 100 + day; }

int32_t DateValue(const CalendarDate& date) { return DateValue(date.year, date.month, date.day); }

CalendarDate CalendarFromValue(int32_t value) { return {value / 10000, (value / 100) % 100, value % 100}; }

int32_t TodayValue() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateValue(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string DisplayDate(const CalendarDate& date) {
    char text[48];
    std::snprintf(text, sizeof text, "%2d.%2d.%4d", date.day, date.month, date.year);
    return text;
}

std::string DisplayDate(int32_t value) { return DisplayDate(CalendarFromValue(value)); }

std::string FormatAmount(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.02f", value);
    return text;
}

}  // namespace vemoly
