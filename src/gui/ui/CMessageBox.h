#pragma once
// The program's message box. It is as wide as the message's longest line, so the line
// breaks of the catalogue stand as written; only a line wider than the screen wraps. The
// buttons and the default among them follow the product's button codes.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "core/ui/Interaction.h"

namespace vemoly::gui {

class CMessageBox : public QDialog {
    Q_OBJECT
public:
    CMessageBox(const QString& text, MsgKind kind, MsgButtons buttons, QWidget* parent = nullptr);

    QString Text() const { return m_label->text(); }
    QLabel* Label() const { return m_label; }
    std::vector<QPushButton*> Buttons() const;
    // The button chosen; a box closed otherwise answers No (Cancel in an OK/Cancel box).
    MsgResult Answer() const { return m_answer; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddButton(const char* text, MsgResult answer, bool isDefault);
    void FitToScreen();

    QLabel* m_label;
    std::vector<std::pair<QPushButton*, MsgResult>> m_buttons;
    MsgResult m_answer;
};

}  // namespace vemoly::gui
