#include "core/store/DateValue.h"

#include <chrono>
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

int32_t DayNumber(int32_t value) {
    CalendarDate date = CalendarFromValue(value);
    std::chrono::year_month_day day{std::chrono::year(date.year), std::chrono::month(static_cast<unsigned>(date.month)),
                                    std::chrono::day(static_cast<unsigned>(date.day))};
    return std::chrono::sys_days(day).time_since_epoch().count();
}

int32_t DateOfDayNumber(int32_t dayNumber) {
    std::chrono::year_month_day day{std::chrono::sys_days(std::chrono::days(dayNumber))};
    return DateValue(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                     static_cast<int>(static_cast<unsigned>(day.day())));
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
