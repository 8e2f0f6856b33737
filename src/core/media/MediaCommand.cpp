#include "core/media/MediaCommand.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace vemoly {
namespace {

bool SameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Words split at blanks; a word in double quotes may hold blanks. None when a quote is open.
std::optional<std::vector<std::string>> Words(std::string_view text) {
    std::vector<std::string> words;
    size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) return words;
        size_t end = 0;
        if (text[at] == '"') {
            end = text.find('"', at + 1);
            if (end == std::string_view::npos) return std::nullopt;
            words.emplace_back(text.substr(at + 1, end - at - 1));
            ++end;
            if (end < text.size() && text[end] != ' ' && text[end] != '\t') return std::nullopt;
        } else {
            end = std::min(text.find_first_of(" \t", at), text.size());
            words.emplace_back(text.substr(at, end - at));
        }
        at = end;
    }
}

}  // namespace

std::optional<MediaCommand> ParseMediaCommand(std::string_view text) {
    std::optional<std::vector<std::string>> parsed = Words(text);
    if (!parsed || parsed->empty()) return std::nullopt;
    const std::vector<std::string>& words = *parsed;
    using enum MediaCommand::Verb;
    const std::string& verb = words[0];
    if (SameWord(verb, "open")) {
        if (words.size() != 6 || words[1].empty() || !SameWord(words[2], "type") ||
            !SameWord(words[3], "sequencer") || !SameWord(words[4], "alias")) {
            return std::nullopt;
        }
        return MediaCommand{Open, words[5], words[1], false};
    }
    if (SameWord(verb, "play")) {
        if (words.size() == 2) return MediaCommand{Play, words[1], {}, false};
        if (words.size() == 3 && SameWord(words[2], "notify")) return MediaCommand{Play, words[1], {}, true};
        return std::nullopt;
    }
    if (words.size() != 2) return std::nullopt;
    if (SameWord(verb, "stop")) return MediaCommand{Stop, words[1], {}, false};
    if (SameWord(verb, "close")) return MediaCommand{Close, words[1], {}, false};
    return std::nullopt;
}

}  // namespace vemoly
