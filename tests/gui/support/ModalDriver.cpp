#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace vemoly::test {

struct ModalDriver::State {
    std::vector<ModalStep> steps;
    size_t next = 0;
    QPointer<QWidget> last;
    bool stopped = false;
};

namespace {

constexpr int kPollMs = 20;

void Poll(const std::shared_ptr<ModalDriver::State>& state) {
    QTimer::singleShot(kPollMs, [state] {
        if (state->stopped || state->next >= state->steps.size()) return;
        // Polling goes on while a step waits in a modal window that it opened itself.
        Poll(state);
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && modal != state->last) {
            state->last = modal;
            ModalStep step = state->steps[state->next++];
            step(modal);
        }
    });
}

}  // namespace

ModalDriver::ModalDriver(std::vector<ModalStep> steps) : m_state(std::make_shared<State>()) {
    m_state->steps = std::move(steps);
    Poll(m_state);
}

ModalDriver::~ModalDriver() { m_state->stopped = true; }

size_t ModalDriver::Pending() const { return m_state->steps.size() - m_state->next; }

ModalStep PressInBox(const QString& button, QStringList* texts) {
    return [button, texts](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            qWarning("expected a message box, got %s", modal->metaObject()->className());
            return;
        }
        if (texts != nullptr) texts->append(box->text());
        for (QAbstractButton* candidate : box->buttons()) {
            if (candidate->text() == button) {
                candidate->click();
                return;
            }
        }
        qWarning("no button %s in the message box", qPrintable(button));
    };
}

ModalStep AcceptForm() {
    return [](QWidget* modal) {
        if (auto* form = qobject_cast<QDialog*>(modal)) form->accept();
    };
}

void ClickButton(QWidget* parent, const QString& text) {
    QAbstractButton* button = FindChild<QAbstractButton>(
        parent, [&](QAbstractButton* candidate) { return candidate->text() == text; });
    if (button == nullptr) {
        qWarning("no button %s", qPrintable(text));
        return;
    }
    button->click();
}

}  // namespace vemoly::test
