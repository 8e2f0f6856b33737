#include "gui/ui/QtInteraction.h"

#include <QMessageBox>
#include <QPushButton>

#include "gui/codelists/ClientImportForms.h"

namespace vemoly::gui {

MsgResult QtInteraction::MessageBox(const std::string& text, MsgKind kind, MsgButtons buttons) {
    QMessageBox box(m_parent);
    box.setWindowTitle(QStringLiteral("Vemoly"));
    box.setText(QString::fromStdString(text));
    switch (kind) {
        case MsgKind::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgKind::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgKind::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgKind::WarningQuestion:
            box.setIcon(QMessageBox::Warning);
            break;
    }
    QAbstractButton* yes = nullptr;
    QAbstractButton* cancel = nullptr;
    switch (buttons) {
        case MsgButtons::Ok:
            box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            break;
        case MsgButtons::YesNo:
            yes = box.addButton(QStringLiteral("&Ano"), QMessageBox::YesRole);
            box.setDefaultButton(static_cast<QPushButton*>(yes));
            box.setEscapeButton(box.addButton(QStringLiteral("&Ne"), QMessageBox::NoRole));
            break;
        case MsgButtons::OkCancel:
            yes = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            cancel = box.addButton(QStringLiteral("Storno"), QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
            break;
    }
    box.exec();
    if (buttons == MsgButtons::Ok) return MsgResult::Yes;
    if (box.clickedButton() == yes) return MsgResult::Yes;
    return buttons == MsgButtons::OkCancel ? MsgResult::Cancel : MsgResult::No;
}

DuplicateAnswer QtInteraction::ResolveDuplicateCode(const DuplicateCodeQuestion& question,
                                                    std::string& correctedCode) {
    CDuplicateCodeDlg form(question, *this, m_parent);
    // A form closed in any other way than by "OK" means: skip the rest of the import.
    if (form.exec() != QDialog::Accepted) return DuplicateAnswer::SkipAll;
    correctedCode = form.CorrectedCode();
    return form.Answer();
}

}  // namespace vemoly::gui
