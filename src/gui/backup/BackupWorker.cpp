#include "gui/backup/BackupWorker.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace vemoly::gui {

CopyWorker::CopyWorker(Interaction& ui, QObject* owner) : QObject(owner), BackupChannel(ui) {}

// A worker still running when its dialog goes (the program ends) is cancelled, which
// stops its questions; its progress keeps being taken until it returns.
CopyWorker::~CopyWorker() {
    if (!Running()) return;
    Cancel();
    while (!m_returned) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (m_thread.joinable()) m_thread.join();
}

void CopyWorker::Start(std::function<CopyOutcome(BackupChannel&)> run) {
    m_returned = false;
    m_thread = std::thread([this, run = std::move(run)] {
        CopyOutcome outcome = run(*this);
        m_returned = true;
        QMetaObject::invokeMethod(
            this,
            [this, outcome] {
                m_thread.join();
                emit ended(outcome);
            },
            Qt::QueuedConnection);
    });
}

bool CopyWorker::OnOwnerThread(const std::function<bool()>& ask) {
    bool answer = false;
    QMetaObject::invokeMethod(
        this, [&] { answer = ask(); }, Qt::BlockingQueuedConnection);
    return answer;
}

void CopyWorker::Progress(uint64_t total, uint64_t done) {
    int percent = ProgressPercent(total, done);
    OnOwnerThread([this, percent] {
        emit progressed(percent);
        return true;
    });
}

bool CopyWorker::Retry(const std::string& question) {
    return OnOwnerThread([&] { return BackupChannel::Retry(question); });
}

bool CopyWorker::NextMedium(const std::string& prompt) {
    return OnOwnerThread([&] { return BackupChannel::NextMedium(prompt); });
}

bool CopyWorker::Confirm(const std::string& question) {
    return OnOwnerThread([&] { return BackupChannel::Confirm(question); });
}

}  // namespace vemoly::gui
