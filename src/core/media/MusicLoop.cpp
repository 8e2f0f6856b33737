#include "core/media/MusicLoop.h"

#include <filesystem>

namespace vemoly {

MusicLoop::MusicLoop(MediaControl& media, Tune tune, std::function<void(bool)> notice)
    : m_media(media), m_tune(tune), m_notice(std::move(notice)) {}

MusicLoop::~MusicLoop() { TurnOff(); }

bool MusicLoop::Load(const std::string& openCommand) {
    const std::string alias = m_tune.alias;
    if (m_notice) m_notice(true);
    m_on = m_media.Send(openCommand) && m_media.Send("play " + alias + " notify", [this] { Ended(); });
    if (!m_on) m_media.Send("close " + alias);
    if (m_notice) m_notice(false);
    return m_on;
}

bool MusicLoop::TurnOn() {
    if (m_on) return true;
    const std::string path = (std::filesystem::path(m_media.Directory()) / m_tune.fileName).string();
    return Load("open \"" + path + "\" type sequencer alias " + m_tune.alias);
}

void MusicLoop::TurnOff() {
    if (!m_on) return;
    m_on = false;
    m_media.Send(std::string("stop ") + m_tune.alias);
    m_media.Send(std::string("close ") + m_tune.alias);
}

bool MusicLoop::Toggle() {
    if (m_on) {
        TurnOff();
        return false;
    }
    return TurnOn();
}

void MusicLoop::Ended() {
    if (!m_on) return;
    TurnOff();
    Load(std::string("open ") + m_tune.fileName + " type sequencer alias " + m_tune.alias);
}

}  // namespace vemoly
