#pragma once
// The worker thread of a full backup or restore. Its progress and questions are carried
// to the dialog's thread, where the worker waits for them; its outcome arrives there as
// a queued call once the worker has returned and so released its files.

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

#include "core/backup/FullBackup.h"

namespace vemoly::gui {

class CopyWorker : public QObject, public BackupChannel {
    Q_OBJECT
public:
    // Lives on the thread of `owner` (the dialog), where questions go to `ui`.
    CopyWorker(Interaction& ui, QObject* owner);
    ~CopyWorker() override;

    void Start(std::function<CopyOutcome(BackupChannel&)> run);
    bool Running() const { return m_thread.joinable(); }

    void Progress(uint64_t total, uint64_t done) override;
    bool Retry(const std::string& question) override;
    bool NextMedium(const std::string& prompt) override;
    bool Confirm(const std::string& question) override;

signals:
    void progressed(int percent);
    void ended(vemoly::CopyOutcome outcome);

private:
    // Runs `ask` on the owner's thread and waits for its answer.
    bool OnOwnerThread(const std::function<bool()>& ask);

    std::thread m_thread;
    std::atomic<bool> m_returned{true};
};

}  // namespace vemoly::gui
