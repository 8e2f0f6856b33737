#pragma once
// A media backend for tests: it plays nothing, records every call as a line of `log`, and
// lets the test end a playing sequence as if it had played to its end.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/media/MediaBackend.h"

namespace vemoly::test {

class FakeMedia : public MediaBackend {
public:
    std::optional<SoundId> OpenSequence(const std::string& path) override {
        log.push_back("open " + path);
        if (!deviceAvailable || unplayable.contains(path)) return std::nullopt;
        paths[m_next] = path;
        return m_next++;
    }
    bool PlaySequence(SoundId sequence, std::function<void()> ended) override {
        log.push_back("play " + paths.at(sequence));
        m_ended[sequence] = std::move(ended);
        return true;
    }
    void StopSequence(SoundId sequence) override {
        log.push_back("stop " + paths.at(sequence));
        m_ended.erase(sequence);
    }
    void CloseSequence(SoundId sequence) override {
        log.push_back("close " + paths.at(sequence));
        m_ended.erase(sequence);
        paths.erase(sequence);
    }
    std::optional<SoundId> LoadWave(const std::vector<std::uint8_t>& bytes) override {
        log.push_back("load wave of " + std::to_string(bytes.size()) + " bytes");
        if (!deviceAvailable) return std::nullopt;
        waves[m_next] = bytes.size();
        return m_next++;
    }
    void PlayWave(SoundId wave) override { log.push_back("play wave " + std::to_string(waves.at(wave))); }
    void FreeWave(SoundId wave) override {
        log.push_back("free wave " + std::to_string(waves.at(wave)));
        waves.erase(wave);
    }

    // Ends every sequence that plays, as when it has played to its end.
    void EndPlaying() {
        std::map<SoundId, std::function<void()>> ended;
        ended.swap(m_ended);
        for (auto& [sequence, notify] : ended) {
            if (notify) notify();
        }
    }
    bool Playing() const { return !m_ended.empty(); }

    bool deviceAvailable = true;
    std::set<std::string> unplayable;      // paths that fail to open
    std::map<SoundId, std::string> paths;  // open sequences
    std::map<SoundId, size_t> waves;       // loaded waves by size
    std::vector<std::string> log;

private:
    SoundId m_next = 1;
    std::map<SoundId, std::function<void()>> m_ended;
};

}  // namespace vemoly::test
