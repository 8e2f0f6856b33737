#include "cli/MovementArguments.h"

#include <climits>

#include "cli/Cli.h"

namespace vemoly::cli {

int32_t StoredNumber(const std::string& shown, const char* what) {
    std::optional<int32_t> number = ReadInteger(shown, 1, INT32_MAX);
    if (!number) throw UsageError{std::string(what) + " není platné číslo: " + shown};
    return *number - 1;
}

std::vector<std::string> SplitLine(const std::string& line, size_t parts, const char* form) {
    std::vector<std::string> texts;
    size_t start = 0;
    for (size_t semicolon; (semicolon = line.find(';', start)) != std::string::npos; start = semicolon + 1) {
        texts.push_back(line.substr(start, semicolon - start));
    }
    texts.push_back(line.substr(start));
    if (texts.size() != parts) throw UsageError{"řádek '" + line + "' nemá tvar " + form};
    return texts;
}

std::string TabLine(const std::vector<std::string>& columns) {
    std::string line;
    for (size_t i = 0; i < columns.size(); ++i) line += (i == 0 ? "" : "\t") + columns[i];
    return line + "\n";
}

}  // namespace vemoly::cli
