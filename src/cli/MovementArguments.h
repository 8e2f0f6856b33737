#pragma once
// Reading the receipt and issue numbers and the grouped line arguments of the return,
// correction and cancelling commands.

#include <cstdint>
#include <string>
#include <vector>

namespace vemoly::cli {

// A receipt or issue number as shown to the user (one higher than stored), as stored.
int32_t StoredNumber(const std::string& shown, const char* what);

// "A;B;C" split into exactly `parts` texts; UsageError otherwise.
std::vector<std::string> SplitLine(const std::string& line, size_t parts, const char* form);

// Tab-separated columns, one line.
std::string TabLine(const std::vector<std::string>& columns);

}  // namespace vemoly::cli
