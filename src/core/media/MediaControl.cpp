#include "core/media/MediaControl.h"

#include <filesystem>

#include "core/media/MediaCommand.h"

namespace vemoly {

MediaControl::MediaControl(MediaBackend& backend, std::string directory)
    : m_backend(backend), m_directory(std::move(directory)) {}

MediaControl::~MediaControl() {
    for (const auto& [alias, sequence] : m_open) m_backend.CloseSequence(sequence);
}

bool MediaControl::Send(std::string_view text, std::function<void()> notify) {
    std::optional<MediaCommand> command = ParseMediaCommand(text);
    if (!command) return false;
    auto open = m_open.find(command->alias);
    if (command->verb == MediaCommand::Verb::Open) {
        if (open != m_open.end()) return false;
        std::filesystem::path path(command->path);
        if (path.is_relative()) path = std::filesystem::path(m_directory) / path;
        std::optional<MediaBackend::SoundId> sequence = m_backend.OpenSequence(path.string());
        if (!sequence) return false;
        m_open.emplace(command->alias, *sequence);
        return true;
    }
    if (open == m_open.end()) return false;
    switch (command->verb) {
        case MediaCommand::Verb::Play:
            return m_backend.PlaySequence(open->second,
                                          command->notify ? std::move(notify) : std::function<void()>{});
        case MediaCommand::Verb::Stop:
            m_backend.StopSequence(open->second);
            return true;
        case MediaCommand::Verb::Close:
            m_backend.CloseSequence(open->second);
            m_open.erase(open);
            return true;
        case MediaCommand::Verb::Open:
            break;
    }
    return false;
}

}  // namespace vemoly
