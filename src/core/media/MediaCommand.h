#pragma once
// The media command strings of the program ("open "PATH" type sequencer alias demosound",
// "play demosound notify", "stop demosound", "close demosound"), read into a command.

#include <optional>
#include <string>
#include <string_view>

namespace vemoly {

struct MediaCommand {
    enum class Verb { Open, Play, Stop, Close };
    Verb verb = Verb::Open;
    std::string alias;
    std::string path;     // Open: the file, as written (quoted or not)
    bool notify = false;  // Play: report the end of playing
    bool operator==(const MediaCommand&) const = default;
};

// Keywords in any letter case; none for anything else.
std::optional<MediaCommand> ParseMediaCommand(std::string_view text);

}  // namespace vemoly
