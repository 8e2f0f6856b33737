#include "gui/ui/QtInteraction.h"

#include "gui/codelists/ClientImportForms.h"
#include "gui/ui/CMessageBox.h"

namespace vemoly::gui {

MsgResult QtInteraction::MessageBox(const std::string& text, MsgKind kind, MsgButtons buttons) {
    CMessageBox box(QString::fromStdString(text), kind, buttons, m_parent);
    box.exec();
    return box.Answer();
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
