#pragma once
// What the forms' one-line text fields can hold: at most so many characters, each one of
// code page 1250 (the program's files store text in it) and none a control character.
// Every core operation that stores typed text checks it, so that no caller, the command
// line included, stores a text that no form could hold or that would break the
// tab-separated lines of the command line's output.

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace vemoly {

// A text that no field could hold; its what() says why, in the program's language.
class UnstorableText : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Characters of a UTF-8 text, as the fields' length limits count them.
size_t CharacterCount(std::string_view utf8);

// Whether a field could hold the characters: valid UTF-8, all of code page 1250, no
// control characters (tabs and line breaks included).
bool IsStorableText(std::string_view utf8);

// Throws UnstorableText unless a field of `maxLength` characters could hold the text.
void RequireFieldText(std::string_view text, size_t maxLength);

}  // namespace vemoly
