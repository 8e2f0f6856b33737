#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QTest>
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

void Close(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->done(QDialog::Rejected);
    else
        window->close();
}

void Poll(const std::shared_ptr<ModalDriver::State>& state) {
    QTimer::singleShot(kPollMs, [state] {
        if (state->stopped || state->next >= state->steps.size()) return;
        // Polling goes on while a step waits in a modal window that it opened itself.
        Poll(state);
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && modal != state->last) {
            state->last = modal;
            ModalStep step = state->steps[state->next++];
            if (QTest::currentTestFailed()) {
                Close(modal);
                return;
            }
            CloseOnFailure guard(modal);
            step(modal);
        }
    });
}

}  // namespace

CloseOnFailure::~CloseOnFailure() {
    if (QTest::currentTestFailed() && m_window && m_window->isVisible()) Close(m_window);
}

bool StepsPassed() { return !QTest::currentTestFailed(); }

ModalDriver::ModalDriver(std::vector<ModalStep> steps) : m_state(std::make_shared<State>()) {
    m_state->steps = std::move(steps);
    Poll(m_state);
}

ModalDriver::~ModalDriver() { m_state->stopped = true; }

size_t ModalDriver::Pending() const { return m_state->steps.size() - m_state->next; }

ModalStep PressInBox(const QString& button, QStringList* texts) {
    return [button, texts](QWidget* modal) {
        auto* box = qobject_cast<gui::CMessageBox*>(modal);
        if (box == nullptr)
            QFAIL(qPrintable(QString("expected a message box, got ") + modal->metaObject()->className()));
        if (texts != nullptr) texts->append(box->Text());
        for (QPushButton* candidate : box->Buttons()) {
            if (candidate->text() == button) {
                candidate->click();
                return;
            }
        }
        QFAIL(qPrintable("no button " + button + " in the message box: " + box->Text()));
    };
}

ModalStep AcceptForm() {
    return [](QWidget* modal) {
        if (auto* form = qobject_cast<QDialog*>(modal)) form->accept();
    };
}

QStringList WindowsOpenedByDetailsThenEnter(QWidget* form, QPushButton* details) {
    QStringList opened;
    auto closeWithEscape = [&opened](QWidget* window) {
        opened.append(QString::fromLatin1(window->metaObject()->className()));
        QTest::keyClick(window, Qt::Key_Escape);
    };
    ModalDriver driver({closeWithEscape, closeWithEscape});
    details->setFocus();
    details->click();
    QWidget* focused = form->focusWidget() ? form->focusWidget() : form;
    QTest::keyClick(focused, Qt::Key_Return);
    return opened;
}

void ClickButton(QWidget* parent, const QString& text) {
    QAbstractButton* button = FindChild<QAbstractButton>(
        parent, [&](QAbstractButton* candidate) { return candidate->text() == text; });
    if (button == nullptr) QFAIL(qPrintable("no button " + text));
    button->click();
}

}  // namespace vemoly::test
