#include "gui/ui/CMessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

namespace vemoly::gui {
namespace {

// Room kept free between the box and the screen's edges, for the window frame.
constexpr int kScreenMargin = 16;

QStyle::StandardPixmap IconOf(MsgKind kind) {
    switch (kind) {
        case MsgKind::Information:
            return QStyle::SP_MessageBoxInformation;
        case MsgKind::Question:
            return QStyle::SP_MessageBoxQuestion;
        case MsgKind::Error:
            return QStyle::SP_MessageBoxCritical;
        case MsgKind::WarningQuestion:
            break;
    }
    return QStyle::SP_MessageBoxWarning;
}

MsgResult ClosedAnswer(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgResult::Yes;
        case MsgButtons::OkCancel:
            return MsgResult::Cancel;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoDefaultNo:
            break;
    }
    return MsgResult::No;
}

}  // namespace

CMessageBox::CMessageBox(const QString& text, MsgKind kind, MsgButtons buttons, QWidget* parent)
    : QDialog(parent), m_label(new QLabel(text, this)), m_answer(ClosedAnswer(buttons)) {
    setWindowTitle(QStringLiteral("Vemoly"));
    m_label->setTextFormat(Qt::PlainText);
    auto* icon = new QLabel(this);
    int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(IconOf(kind), nullptr, this).pixmap(iconSize, iconSize));
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(m_label, 0, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    layout->addLayout(row, 1, 0, 1, 2);
    switch (buttons) {
        case MsgButtons::Ok:
            AddButton("OK", MsgResult::Yes, true);
            break;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoDefaultNo:
            AddButton("&Ano", MsgResult::Yes, buttons == MsgButtons::YesNo);
            AddButton("&Ne", MsgResult::No, buttons == MsgButtons::YesNoDefaultNo);
            break;
        case MsgButtons::OkCancel:
            AddButton("OK", MsgResult::Yes, true);
            AddButton("Storno", MsgResult::Cancel, false);
            break;
    }
    for (auto [button, answer] : m_buttons) row->addWidget(button);
    FitToScreen();
}

void CMessageBox::AddButton(const char* text, MsgResult answer, bool isDefault) {
    auto* button = new QPushButton(QString::fromUtf8(text), this);
    connect(button, &QPushButton::clicked, this, [this, answer] {
        m_answer = answer;
        accept();
    });
    if (isDefault) {
        button->setDefault(true);
        button->setFocus();
    }
    m_buttons.emplace_back(button, answer);
}

void CMessageBox::keyPressEvent(QKeyEvent* event) {
    // As in the platform's message boxes, a button's access key works without Alt too.
    if (event->modifiers() == Qt::NoModifier) {
        for (auto [button, answer] : m_buttons) {
            if (!button->shortcut().isEmpty() && button->shortcut()[0].key() == event->key()) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

std::vector<QPushButton*> CMessageBox::Buttons() const {
    std::vector<QPushButton*> buttons;
    for (auto [button, answer] : m_buttons) buttons.push_back(button);
    return buttons;
}

void CMessageBox::FitToScreen() {
    QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    int room = screen->availableGeometry().width() - 2 * kScreenMargin;
    int excess = sizeHint().width() - room;
    if (excess <= 0) return;
    int labelWidth = m_label->sizeHint().width() - excess;
    m_label->setWordWrap(true);
    m_label->setFixedSize(labelWidth, m_label->heightForWidth(labelWidth));
}

}  // namespace vemoly::gui
