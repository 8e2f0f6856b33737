#pragma once
// Runs the program's media command strings on a backend, keeping the open sequences by
// alias, as the platform's media control does for one window. Relative paths are taken
// from the program directory.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/media/MediaBackend.h"

namespace vemoly {

class MediaControl {
public:
    MediaControl(MediaBackend& backend, std::string directory);
    ~MediaControl();  // closes what is still open
    MediaControl(const MediaControl&) = delete;
    MediaControl& operator=(const MediaControl&) = delete;

    // False for a command that is malformed, names an alias that is not open (or, for
    // open, one that is), or fails. `notify` runs when a "play ... notify" plays to its end.
    bool Send(std::string_view command, std::function<void()> notify = {});

    MediaBackend& Backend() { return m_backend; }
    const std::string& Directory() const { return m_directory; }

private:
    MediaBackend& m_backend;
    std::string m_directory;
    std::map<std::string, MediaBackend::SoundId, std::less<>> m_open;
};

}  // namespace vemoly
