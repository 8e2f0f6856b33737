#pragma once
// A wave sound read whole into memory from a file and played from there without waiting;
// a missing or damaged file leaves it silent.

#include <optional>
#include <string>

#include "core/media/MediaBackend.h"

namespace vemoly {

class WaveSound {
public:
    WaveSound(MediaBackend& backend, const std::string& path);
    ~WaveSound();  // stops and frees it
    WaveSound(const WaveSound&) = delete;
    WaveSound& operator=(const WaveSound&) = delete;

    void Play();
    bool Loaded() const { return m_wave.has_value(); }

private:
    MediaBackend& m_backend;
    std::optional<MediaBackend::SoundId> m_wave;
};

}  // namespace vemoly
