#include "core/ui/FieldRules.h"

#include <unicode/utf8.h>

#include <string>

#include "core/ui/TextPattern.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

constexpr const char* kTooLong = "text má %s znaků, pole jich pojme nejvýš %s";
constexpr const char* kUnstorable =
    "text obsahuje znak, který program neumí uložit (tabulátor, konec řádku, řídicí znak nebo znak mimo "
    "kódovou stránku 1250)";

bool HasControlCharacter(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    int32_t length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;  // c < 0 for broken bytes
    }
    return false;
}

}  // namespace

size_t CharacterCount(std::string_view utf8) {
    size_t count = 0;
    for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
    return count;
}

bool IsStorableText(std::string_view utf8) {
    return !HasControlCharacter(utf8) && IsCp1250Representable(utf8);
}

void RequireFieldText(std::string_view text, size_t maxLength) {
    if (size_t length = CharacterCount(text); length > maxLength)
        throw UnstorableText(FillPattern(kTooLong, {std::to_string(length), std::to_string(maxLength)}));
    if (!IsStorableText(text)) throw UnstorableText(kUnstorable);
}

}  // namespace vemoly
