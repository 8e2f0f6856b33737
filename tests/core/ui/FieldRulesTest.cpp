#include "core/ui/FieldRules.h"

#include <gtest/gtest.h>

#include <string>

namespace vemoly::test {
namespace {

TEST(FieldRulesTest, FieldsHoldTheirLengthOfCodePage1250CharactersWithoutControls) {
    struct Case {
        std::string text;
        bool stored;
    };
    const Case cases[] = {
        {"", true},
        {"Šroub", true},          // five characters, seven bytes
        {"„žluť“ – 5 ‰", false},  // twelve characters in 21 bytes
        {"abcdefghij", true},
        {"abcdefghijk", false},  // one too many
        {"a\tb", false},
        {"a\nb", false},
        {"a\rb", false},
        {std::string("a\0b", 3), false},
        {"a\x7f", false},
        {"a\xc2\x85", false},          // NEL, a C1 control
        {"a\xf0\x9f\x98\x80", false},  // an emoji
        {"\xe4\xb8\xad", false},       // Chinese
        {"a\xff", false},              // not UTF-8
        {"a\xc4", false},              // cut inside a character
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        if (test.stored) {
            EXPECT_NO_THROW(RequireFieldText(test.text, 10));
        } else {
            EXPECT_THROW(RequireFieldText(test.text, 10), UnstorableText);
        }
    }
    EXPECT_NO_THROW(RequireFieldText("„žluť“ – 5", 10));
    EXPECT_EQ(CharacterCount("„žluť“ – 5"), 10u);
}

}  // namespace
}  // namespace vemoly::test
