#pragma once
// Reading what the user typed: numbers, dates, the free-text rule and the code page check.

#include <optional>
#include <string>
#include <string_view>

namespace vemoly {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDate&) const = default;
};

// Leading and trailing blanks removed (spaces and tabs).
std::string Trim(std::string_view text);

// A decimal number with a comma or a point, blanks allowed around it: "12", "1,5", " -3.25 ".
std::optional<double> ParseNumber(std::string_view text);

// Day.month.year in the usual Czech forms ("5.3.2007", "05.03.2007", "5. 3. 2007",
// " 5. 3.2007"); a day that does not exist fails.
std::optional<CalendarDate> ParseDate(std::string_view text);
bool IsValidDate(int year, int month, int day);

// False when more than two characters follow the first "." or "," of the text.
bool HasAtMostTwoDecimals(std::string_view text);

// A count typed by the user: at most two decimals, a number, greater than zero.
std::optional<double> ParseCount(std::string_view text);

// The free-text rule: true when the text holds one of the characters [ ] % * '.
bool HasForbiddenCharacters(std::string_view text);

// Whether every character of the UTF-8 text exists in code page 1250, in which the
// program's own files store text.
bool IsCp1250Representable(std::string_view utf8);
std::optional<std::string> ConvertToCp1250(std::string_view utf8);
// Conversions at the file boundary. ToCp1250 assumes a representable text and FromCp1250
// a valid one; ConvertFromCp1250 answers nullopt for a byte that code page 1250 leaves
// undefined.
std::string ToCp1250(std::string_view utf8);
std::string FromCp1250(std::string_view bytes);
std::optional<std::string> ConvertFromCp1250(std::string_view bytes);

}  // namespace vemoly
