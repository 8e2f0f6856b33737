#include "gui/media/SdlMediaBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>

namespace vemoly::gui {
namespace {

// Debian's name for its default General MIDI sound font (timgm6mb-soundfont and others).
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

// The backend that owns the music and which play the end notice belongs to: SDL_mixer
// reports the end of the music from its audio thread (or from inside a halt), through a
// plain function.
std::atomic<SdlMediaBackend*> g_backend = nullptr;
std::atomic<unsigned> g_generation = 0;

}  // namespace

SdlMediaBackend::SdlMediaBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    Mix_SetSoundFonts(kSoundFont);
    g_backend = this;
    Mix_HookMusicFinished(&SdlMediaBackend::MusicFinished);
}

SdlMediaBackend::~SdlMediaBackend() {
    if (!m_open) return;
    Mix_HookMusicFinished(nullptr);
    g_backend = nullptr;
    Mix_HaltMusic();
    for (auto& [id, music] : m_sequences) Mix_FreeMusic(music);
    for (auto& [id, chunk] : m_waves) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Every stop and every new play starts a new generation, so that a notice of an earlier
// play that is still on its way is dropped.
void SdlMediaBackend::MusicFinished() {
    const unsigned generation = g_generation;
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return;
    QMetaObject::invokeMethod(
        application,
        [generation] {
            if (SdlMediaBackend* backend = g_backend) backend->Ended(generation);
        },
        Qt::QueuedConnection);
}

void SdlMediaBackend::Ended(unsigned generation) {
    if (generation != g_generation || !m_ended) return;
    m_playing = 0;
    std::function<void()> ended = std::move(m_ended);
    m_ended = {};
    ended();
}

void SdlMediaBackend::Halt() {
    ++g_generation;
    m_ended = {};
    m_playing = 0;
    Mix_HaltMusic();
}

std::optional<MediaBackend::SoundId> SdlMediaBackend::OpenSequence(const std::string& path) {
    if (!m_open) return std::nullopt;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == nullptr) return std::nullopt;
    m_sequences[m_next] = music;
    return m_next++;
}

bool SdlMediaBackend::PlaySequence(SoundId sequence, std::function<void()> ended) {
    auto found = m_sequences.find(sequence);
    if (found == m_sequences.end()) return false;
    Halt();
    ++g_generation;
    if (Mix_PlayMusic(found->second, 0) != 0) return false;
    m_playing = sequence;
    m_ended = std::move(ended);
    return true;
}

void SdlMediaBackend::StopSequence(SoundId sequence) {
    if (sequence == m_playing) Halt();
}

void SdlMediaBackend::CloseSequence(SoundId sequence) {
    auto found = m_sequences.find(sequence);
    if (found == m_sequences.end()) return;
    StopSequence(sequence);
    Mix_FreeMusic(found->second);
    m_sequences.erase(found);
}

std::optional<MediaBackend::SoundId> SdlMediaBackend::LoadWave(const std::vector<std::uint8_t>& bytes) {
    if (!m_open || bytes.empty()) return std::nullopt;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (chunk == nullptr) return std::nullopt;
    m_waves[m_next] = chunk;
    return m_next++;
}

void SdlMediaBackend::PlayWave(SoundId wave) {
    auto found = m_waves.find(wave);
    if (found != m_waves.end()) Mix_PlayChannel(-1, found->second, 0);
}

void SdlMediaBackend::FreeWave(SoundId wave) {
    auto found = m_waves.find(wave);
    if (found == m_waves.end()) return;
    Mix_FreeChunk(found->second);  // halts the channels that play it
    m_waves.erase(found);
}

MediaBackend& ProgramAudio() {
    static SdlMediaBackend backend;
    return backend;
}

}  // namespace vemoly::gui
