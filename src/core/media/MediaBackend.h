#pragma once
// What actually makes the sound: SDL2_mixer in the program, a recording fake in tests.
// Every call may fail quietly (no audio device, a missing or damaged file): the program
// then stays silent.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vemoly {

class MediaBackend {
public:
    using SoundId = int;

    virtual ~MediaBackend() = default;

    // A MIDI sequence loaded from a file; none when it cannot be played.
    virtual std::optional<SoundId> OpenSequence(const std::string& path) = 0;
    // Starts playing; `ended` runs on the program's thread once the sequence has played to
    // its end, and never after it was stopped or closed.
    virtual bool PlaySequence(SoundId sequence, std::function<void()> ended) = 0;
    virtual void StopSequence(SoundId sequence) = 0;
    virtual void CloseSequence(SoundId sequence) = 0;

    // A wave sound decoded from the bytes of a wave file; none when it cannot be played.
    virtual std::optional<SoundId> LoadWave(const std::vector<std::uint8_t>& bytes) = 0;
    // Plays it without waiting.
    virtual void PlayWave(SoundId wave) = 0;
    // Stops it if it plays and frees it.
    virtual void FreeWave(SoundId wave) = 0;
};

}  // namespace vemoly
