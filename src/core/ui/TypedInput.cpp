#include "core/ui/TypedInput.h"

#include <unicode/ucnv.h>

#include <cctype>
#include <charconv>
#include <limits>
#include <memory>
#include <stdexcept>

namespace vemoly {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits starting at `pos`; returns the number of digits read.
size_t ReadDigits(std::string_view text, size_t pos, int& value) {
    size_t start = pos;
    value = 0;
    while (pos < text.size() && IsDigit(text[pos]) && pos - start < 9) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos - start;
}

size_t SkipBlanks(std::string_view text, size_t pos) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    return pos;
}

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// A windows-1250 converter that stops at the first character it cannot map.
// ICU reads the five bytes that code page 1250 leaves undefined (0x81, 0x83, 0x88, 0x90,
// 0x98) as the C1 control characters of the same numbers, which no defined byte maps to:
// such a character is no text of code page 1250 in either direction.
bool HasUndefinedCp1250Character(std::string_view utf8) {
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        auto lead = static_cast<unsigned char>(utf8[i]), next = static_cast<unsigned char>(utf8[i + 1]);
        if (lead == 0xC2 && next >= 0x80 && next <= 0x9F) return true;
    }
    return false;
}

Converter OpenStrictCp1250() {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open("windows-1250", &status));
    if (U_FAILURE(status)) throw std::runtime_error("windows-1250 converter missing");
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    return converter;
}

// Opening a converter costs more than converting a short text, and files convert texts
// by the million: each thread keeps one, reset before each use.
UConverter* StrictCp1250() {
    thread_local Converter converter = OpenStrictCp1250();
    ucnv_reset(converter.get());
    return converter.get();
}

}  // namespace

std::string Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::optional<double> ParseNumber(std::string_view text) {
    std::string number = Trim(text);
    size_t pos = 0;
    if (pos < number.size() && (number[pos] == '-' || number[pos] == '+')) ++pos;
    size_t digits = 0;
    bool separatorSeen = false;
    for (; pos < number.size(); ++pos) {
        char& c = number[pos];
        if (IsDigit(c)) {
            ++digits;
        } else if ((c == ',' || c == '.') && !separatorSeen) {
            separatorSeen = true;
            c = '.';
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    const char* first = number.data();
    if (*first == '+') ++first;
    double value = 0;
    auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

bool IsValidDate(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1000 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int days = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= days;
}

std::optional<CalendarDate> ParseDate(std::string_view text) {
    int parts[3] = {0, 0, 0};
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        pos = SkipBlanks(text, pos);
        size_t digits = ReadDigits(text, pos, parts[i]);
        if (digits == 0 || (i < 2 && digits > 2) || (i == 2 && digits != 4)) return std::nullopt;
        pos = SkipBlanks(text, pos + digits);
        if (i < 2) {
            if (pos >= text.size() || text[pos] != '.') return std::nullopt;
            ++pos;
        }
    }
    if (pos != text.size()) return std::nullopt;
    CalendarDate date{parts[2], parts[1], parts[0]};
    if (!IsValidDate(date.year, date.month, date.day)) return std::nullopt;
    return date;
}

bool HasAtMostTwoDecimals(std::string_view text) {
    size_t separator = text.find_first_of(".,");
    return separator == std::string_view::npos || text.size() - separator - 1 <= 2;
}

std::optional<double> ParseCount(std::string_view text) {
    if (!HasAtMostTwoDecimals(text)) return std::nullopt;
    std::optional<double> count = ParseNumber(text);
    if (!count || !(*count > 0)) return std::nullopt;
    return count;
}

bool HasForbiddenCharacters(std::string_view text) { return text.find_first_of("[]%*'") != std::string_view::npos; }

std::optional<std::string> ConvertToCp1250(std::string_view utf8) {
    if (HasUndefinedCp1250Character(utf8)) return std::nullopt;
    UConverter* converter = StrictCp1250();
    UErrorCode status = U_ZERO_ERROR;
    // Code page 1250 has one byte a character, never more bytes than the UTF-8 text.
    std::string out(utf8.size() + 1, '\0');
    int32_t length = ucnv_fromAlgorithmic(converter, UCNV_UTF8, out.data(), static_cast<int32_t>(out.size()),
                                          utf8.data(), static_cast<int32_t>(utf8.size()), &status);
    if (U_FAILURE(status)) return std::nullopt;
    out.resize(length);
    if (HasUndefinedCp1250Character(out)) return std::nullopt;
    return out;
}

bool IsCp1250Representable(std::string_view utf8) { return ConvertToCp1250(utf8).has_value(); }

std::string ToCp1250(std::string_view utf8) {
    std::optional<std::string> bytes = ConvertToCp1250(utf8);
    if (!bytes) throw std::runtime_error("text not representable in code page 1250");
    return *bytes;
}

std::string FromCp1250(std::string_view bytes) {
    std::optional<std::string> text = ConvertFromCp1250(bytes);
    if (!text) throw std::runtime_error("invalid code page 1250 text");
    return *text;
}

std::optional<std::string> ConvertFromCp1250(std::string_view bytes) {
    // A character takes at most three bytes of UTF-8; the converter counts in 32 bits.
    if (bytes.size() > (std::numeric_limits<int32_t>::max() - 1) / 3) return std::nullopt;
    UConverter* converter = StrictCp1250();
    UErrorCode status = U_ZERO_ERROR;
    std::string out(bytes.size() * 3 + 1, '\0');
    int32_t length = ucnv_toAlgorithmic(UCNV_UTF8, converter, out.data(), static_cast<int32_t>(out.size()),
                                        bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) return std::nullopt;
    out.resize(length);
    if (HasUndefinedCp1250Character(out)) return std::nullopt;
    return out;
}

}  // namespace vemoly
