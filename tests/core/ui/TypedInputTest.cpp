#include <gtest/gtest.h>

#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

TEST(TypedInputTest, Numbers) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12", 12.0},   {"1,5", 1.5},  {" 3.25 ", 3.25}, {"-2", -2.0}, {"0", 0.0}, {",5", 0.5},
        {"", {}},       {" ", {}},     {"1.2.3", {}},    {"1,2,3", {}}, {"12a", {}}, {"1 000", {}},
        {"1e3", {}},    {"--1", {}},   {".", {}},        {"+", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << "'" << c.text << "'";
}

TEST(TypedInputTest, Dates) {
    struct Case {
        const char* text;
        std::optional<CalendarDate> date;
    };
    const Case cases[] = {
        {"5.3.2007", CalendarDate{2007, 3, 5}},    {"05.03.2007", CalendarDate{2007, 3, 5}},
        {"5. 3. 2007", CalendarDate{2007, 3, 5}},  {" 5. 3.2007", CalendarDate{2007, 3, 5}},
        {"29.2.2008", CalendarDate{2008, 2, 29}},  {"31.2.2007", {}},
        {"29.2.2007", {}},                         {"29.2.1900", {}},
        {"29.2.2000", CalendarDate{2000, 2, 29}},  {"0.1.2007", {}},
        {"1.13.2007", {}},                         {"1.1.07", {}},
        {"1/1/2007", {}},                          {"", {}},
        {"1.1.2007x", {}},                         {"123.1.2007", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseDate(c.text), c.date) << "'" << c.text << "'";
}

TEST(TypedInputTest, CountsHaveAtMostTwoDecimalsAndArePositive) {
    EXPECT_TRUE(ParseCount("1.25"));
    EXPECT_TRUE(ParseCount("7"));
    EXPECT_FALSE(ParseCount("1,255"));
    EXPECT_FALSE(ParseCount("2.999"));
    EXPECT_FALSE(ParseCount("0"));
    EXPECT_FALSE(ParseCount("-1"));
    EXPECT_FALSE(HasAtMostTwoDecimals("1.2,3"));  // every character after the first separator counts
    EXPECT_TRUE(HasAtMostTwoDecimals("12,5"));
    EXPECT_FALSE(HasAtMostTwoDecimals("1,234"));
}

TEST(TypedInputTest, FreeTextRule) {
    for (const char* bad : {"O'Brien", "[x", "x]", "50%", "a*b"}) EXPECT_TRUE(HasForbiddenCharacters(bad)) << bad;
    EXPECT_FALSE(HasForbiddenCharacters("Dvořák-Nový (2.)"));
}

TEST(TypedInputTest, CodePage1250) {
    EXPECT_TRUE(IsCp1250Representable("Příliš žluťoučký kůň úpěl ďábelské ódy „ß“ €"));
    EXPECT_FALSE(IsCp1250Representable("日本"));
    EXPECT_FALSE(IsCp1250Representable("\xff\xfe"));  // broken UTF-8
    EXPECT_EQ(ToCp1250("Žluť"), "\x8Elu\x9D");
    EXPECT_EQ(FromCp1250("\x8Elu\x9D"), "Žluť");
    for (const char* undefined : {"\x81", "\x83", "\x88", "\x90", "a\x98"}) {
        EXPECT_EQ(ConvertFromCp1250(undefined), std::nullopt) << undefined;
    }
    EXPECT_FALSE(IsCp1250Representable("a\u0098"));
    EXPECT_EQ(Trim("  a b \t"), "a b");
}

}  // namespace
}  // namespace vemoly
