#include "gui/backup/BackupParts.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "core/backup/FullBackup.h"
#include "gui/app/AppServices.h"
#include "gui/backup/BackupLabels.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {

ProgressRow::ProgressRow(QWidget* parent, QBoxLayout* layout, const char* caption)
    : m_bar(new QProgressBar(parent)), m_label(new QLabel(parent)) {
    if (caption != nullptr) layout->addWidget(new QLabel(Qs(caption), parent));
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    layout->addWidget(m_bar);
    layout->addWidget(m_label);
    Show(0);
}

void ProgressRow::Show(int percent) {
    m_bar->setValue(percent);
    m_label->setText(Qs(PercentLabel(percent)));
}

QString ChooseBackupFile(QWidget* parent, const QString& folder, const QString& defaultName,
                         const QString& filter) {
    QDir().mkpath(folder);
    QFileDialog dialog(parent, Qs(backup_labels::kChooseFileTitle), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QFileInfo(defaultName).suffix());
    dialog.selectFile(defaultName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QDir::cleanPath(dialog.selectedFiles().constFirst());
}

}  // namespace vemoly::gui

namespace vemoly::gui {

bool ConcludeRun(QDialog* dialog, AppServices& services, const RunEnd& end) {
    switch (end.dialog) {
        case RunEnd::Dialog::StayOpen:
            ShowRunEnd(services.Ui(), end);
            return true;
        case RunEnd::Dialog::Accept:
            dialog->done(QDialog::Accepted);
            break;
        case RunEnd::Dialog::Close:
        case RunEnd::Dialog::EndProgram:
            dialog->done(QDialog::Rejected);
            break;
    }
    ShowRunEnd(services.Ui(), end);
    if (end.dialog == RunEnd::Dialog::EndProgram) services.EndProgram();
    return false;
}

}  // namespace vemoly::gui
