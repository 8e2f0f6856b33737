#pragma once
// A tune that plays over and over while it is on: the games' background music and the
// about box's tune. When it ends, it is stopped, closed, opened again by its file name and
// played again. Loading it may take a moment, so a notice is shown meanwhile.

#include <functional>

#include "core/media/MediaControl.h"
#include "core/media/Sounds.h"

namespace vemoly {

class MusicLoop {
public:
    // `notice(true)` before a load, `notice(false)` after it.
    MusicLoop(MediaControl& media, Tune tune, std::function<void(bool)> notice);
    ~MusicLoop();  // turns it off
    MusicLoop(const MusicLoop&) = delete;
    MusicLoop& operator=(const MusicLoop&) = delete;

    // Opens the file by its full path and plays it; on only when both succeed.
    bool TurnOn();
    void TurnOff();
    // On → off, off → on; whether it is on afterwards.
    bool Toggle();
    bool IsOn() const { return m_on; }

private:
    bool Load(const std::string& openCommand);
    void Ended();

    MediaControl& m_media;
    Tune m_tune;
    std::function<void(bool)> m_notice;
    bool m_on = false;
};

}  // namespace vemoly
