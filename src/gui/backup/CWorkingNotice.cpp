#include "gui/backup/CWorkingNotice.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/backup/BackupLabels.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {

CWorkingNotice::CWorkingNotice(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(Qs(backup_labels::kWorkingTitle));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(Qs(backup_labels::kWorking), this);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    layout->setContentsMargins(24, 18, 24, 18);
    show();
    // The operation that follows keeps the thread busy: the notice is painted now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vemoly::gui
