#include "core/media/WaveSound.h"

#include <fstream>
#include <iterator>

namespace vemoly {

WaveSound::WaveSound(MediaBackend& backend, const std::string& path) : m_backend(backend) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.bad()) m_wave = m_backend.LoadWave(bytes);
}

WaveSound::~WaveSound() {
    if (m_wave) m_backend.FreeWave(*m_wave);
}

void WaveSound::Play() {
    if (m_wave) m_backend.PlayWave(*m_wave);
}

}  // namespace vemoly
