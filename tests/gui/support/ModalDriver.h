#pragma once
// Drives the modal windows that code under test opens with exec(): each step acts on the
// next modal window that appears (a form or a message box), in order. Once the test has
// failed, the window of the failing step and every later one are closed, so that a failed
// check inside a step ends the test instead of leaving it waiting for its time-out.

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "gui/ui/CMessageBox.h"

namespace vemoly::test {

using ModalStep = std::function<void(QWidget* modal)>;

// Guards code that drives a modal window from a timer: a failed QVERIFY or QCOMPARE there
// only leaves the lambda, and the window would keep the test waiting until its time-out.
// When the guard goes out of scope after the test has failed, it closes the window, so that
// the test body goes on at once and reports the failure.
class CloseOnFailure {
public:
    explicit CloseOnFailure(QWidget* window = QApplication::activeModalWidget()) : m_window(window) {}
    ~CloseOnFailure();
    CloseOnFailure(const CloseOnFailure&) = delete;
    CloseOnFailure& operator=(const CloseOnFailure&) = delete;

private:
    QPointer<QWidget> m_window;
};

// Whether every check has passed so far: the test body stops with QVERIFY(StepsPassed())
// after a window driven from a timer has closed, before it reads what the window left.
bool StepsPassed();

class ModalDriver {
public:
    // Starts watching; steps run one per new modal window. Steps left when the driver is
    // destroyed are reported by Pending().
    explicit ModalDriver(std::vector<ModalStep> steps);
    ~ModalDriver();
    size_t Pending() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

// Steps for message boxes: record the text into `texts` and press the button whose text
// is `button` ("OK", "&Ano", "&Ne"...).
ModalStep PressInBox(const QString& button, QStringList* texts = nullptr);

// Confirms the form (a print dialog with its printer as set up, for one).
ModalStep AcceptForm();

// Finds a child widget by type and a predicate on it; nullptr when none matches.
template <typename T>
T* FindChild(QWidget* parent, const std::function<bool(T*)>& match) {
    for (T* child : parent->findChildren<T*>()) {
        if (match(child)) return child;
    }
    return nullptr;
}

// Clicks `details` as the mouse does (the button takes the focus), closes the window it opens
// with Escape and presses Enter where the focus is then: the class names of the windows that
// opened, in order.
QStringList WindowsOpenedByDetailsThenEnter(QWidget* form, QPushButton* details);

// The button (push, radio, check box) with that text, clicked.
void ClickButton(QWidget* parent, const QString& text);

}  // namespace vemoly::test
