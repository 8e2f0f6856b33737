#pragma once
// A report written by one of its text writers, as one text to compare.

#include <sstream>
#include <string>

#include "core/reports/ReportWriters.h"

namespace vemoly::test {

inline std::string ReportText(const FilledReport& report, TextWriter write) {
    std::ostringstream text;
    write(report, text);
    return std::move(text).str();
}

}  // namespace vemoly::test
