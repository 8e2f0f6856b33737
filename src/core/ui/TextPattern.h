#pragma once
// Fills the "%s" places of a program text in order, the way its texts are written.

#include <initializer_list>
#include <string>
#include <string_view>

namespace vemoly {

// Each "%s" of `pattern` takes the next value; extra places stay empty.
std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace vemoly
