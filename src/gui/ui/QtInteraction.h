#pragma once
// Message boxes and mid-operation dialogs as real windows.

#include <QPointer>
#include <QWidget>

#include "core/ui/Interaction.h"

namespace vemoly::gui {

class QtInteraction : public Interaction {
public:
    explicit QtInteraction(QWidget* parent = nullptr) : m_parent(parent) {}
    MsgResult MessageBox(const std::string& text, MsgKind kind, MsgButtons buttons) override;
    DuplicateAnswer ResolveDuplicateCode(const DuplicateCodeQuestion& question, std::string& correctedCode) override;

private:
    QPointer<QWidget> m_parent;
};

}  // namespace vemoly::gui
