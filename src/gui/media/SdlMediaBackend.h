#pragma once
// Plays the program's sounds through SDL2_mixer: MIDI sequences with the General MIDI
// sound font that Debian ships, wave sounds from memory. Without an audio device every
// call fails at once and the program stays silent.

#include <map>

#include "core/media/MediaBackend.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace vemoly::gui {

class SdlMediaBackend : public MediaBackend {
public:
    SdlMediaBackend();  // opens the audio device, if there is one
    ~SdlMediaBackend() override;
    SdlMediaBackend(const SdlMediaBackend&) = delete;
    SdlMediaBackend& operator=(const SdlMediaBackend&) = delete;

    bool HasDevice() const { return m_open; }

    std::optional<SoundId> OpenSequence(const std::string& path) override;
    bool PlaySequence(SoundId sequence, std::function<void()> ended) override;
    void StopSequence(SoundId sequence) override;
    void CloseSequence(SoundId sequence) override;
    std::optional<SoundId> LoadWave(const std::vector<std::uint8_t>& bytes) override;
    void PlayWave(SoundId wave) override;
    void FreeWave(SoundId wave) override;

private:
    static void MusicFinished();
    void Ended(unsigned generation);
    void Halt();

    bool m_open = false;
    SoundId m_next = 1;
    std::map<SoundId, _Mix_Music*> m_sequences;
    std::map<SoundId, Mix_Chunk*> m_waves;
    SoundId m_playing = 0;
    std::function<void()> m_ended;
};

// The one backend of the running program.
MediaBackend& ProgramAudio();

}  // namespace vemoly::gui
