#pragma once
// Drives the modal windows that code under test opens with exec(): each step acts on the
// next modal window that appears (a form or a message box), in order.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "gui/ui/CMessageBox.h"

namespace vemoly::test {

using ModalStep = std::function<void(QWidget* modal)>;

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
