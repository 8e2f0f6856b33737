#include "gui/backup/BackupDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/backup/Rebuild.h"
#include "gui/backup/BackupLabels.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace labels = backup_labels;
namespace {

constexpr int kPathWidth = 360;

// The wait cursor while the database is closed or reopened on the dialog's thread.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QPushButton* StartButton(QWidget* parent) {
    auto* start = new QPushButton(Qs(labels::kStart), parent);
    start->setDefault(true);
    return start;
}

}  // namespace

// ---- The copying dialogs

CFullCopyDialog::CFullCopyDialog(AppServices& services, const char* title, const char* pathLabel,
                                 QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_layout(new QVBoxLayout(this)),
      m_path(ReadOnlyField(this)),
      m_change(new QPushButton(Qs(labels::kChange), this)),
      m_worker(new CopyWorker(services.Ui(), this)) {
    setWindowTitle(Qs(title));
    m_path->setMinimumWidth(kPathWidth);
    m_pathLabel = BuddyLabel(pathLabel, m_path, this);
    connect(m_change, &QPushButton::clicked, this, [this] { ChangePath(); });
    connect(m_worker, &CopyWorker::ended, this, [this](CopyOutcome outcome) {
        WaitCursor wait;
        Conclude(End(outcome));
    });
}

void CFullCopyDialog::FinishLayout() {
    m_layout->addWidget(m_pathLabel);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_change);
    m_layout->addLayout(pathRow);
    m_layout->addSpacing(8);
    m_progress = std::make_unique<ProgressRow>(this, m_layout);
    m_start = StartButton(this);
    connect(m_start, &QPushButton::clicked, this, &CFullCopyDialog::Start);
    auto* cancel = new QPushButton(Qs(labels::kCancel), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_layout->addLayout(ButtonRow({m_start, cancel}));
    connect(m_worker, &CopyWorker::progressed, this, [this](int percent) { m_progress->Show(percent); });
}

void CFullCopyDialog::SetControlsEnabled(bool enabled) {
    m_start->setEnabled(enabled);
    m_change->setEnabled(enabled);
}

void CFullCopyDialog::Start() {
    SetControlsEnabled(false);
    WaitCursor wait;
    if (std::optional<RunEnd> early = Begin()) {
        Conclude(*early);
        return;
    }
    m_running = true;
    m_worker->Start([this](BackupChannel& channel) { return Copy(channel); });
}

void CFullCopyDialog::Conclude(const RunEnd& end) {
    m_running = false;
    if (ConcludeRun(this, m_services, end)) {
        m_worker->ClearCancel();
        m_progress->Show(0);
        SetControlsEnabled(true);
    } else if (end.dialog == RunEnd::Dialog::Accept) {
        AfterAccepted();
    }
    emit runEnded();
}

void CFullCopyDialog::reject() {
    if (m_running) {
        m_worker->Cancel();
    } else {
        QDialog::reject();
    }
}

CDlgExportVsech::CDlgExportVsech(AppServices& services, QWidget* parent)
    : CFullCopyDialog(services, labels::kExportTitle, labels::kTargetFile, parent),
      m_export(services.Doc()),
      m_fileMode(new QCheckBox(Qs(labels::kModeFile), this)),
      m_removableMode(new QCheckBox(Qs(labels::kModeRemovable), this)) {
    auto* modes = new QHBoxLayout;
    modes->addWidget(m_fileMode);
    modes->addWidget(m_removableMode);
    modes->addStretch();
    m_layout->addLayout(modes);
    FinishLayout();
    // Two boxes that act as one choice: unchecking one checks the other.
    connect(m_fileMode, &QCheckBox::clicked, this,
            [this](bool checked) { ChooseMode(checked ? ExportMode::File : ExportMode::Removable); });
    connect(m_removableMode, &QCheckBox::clicked, this,
            [this](bool checked) { ChooseMode(checked ? ExportMode::Removable : ExportMode::File); });
    ChooseMode(ExportMode::File);
}

void CDlgExportVsech::ChooseMode(ExportMode mode) {
    m_export.SetMode(mode);
    m_fileMode->setChecked(mode == ExportMode::File);
    m_removableMode->setChecked(mode == ExportMode::Removable);
    m_pathLabel->setText(Qs(mode == ExportMode::File ? labels::kTargetFile : labels::kMediaFolder));
    m_path->setText(Qs(m_export.Target()));
}

void CDlgExportVsech::SetControlsEnabled(bool enabled) {
    CFullCopyDialog::SetControlsEnabled(enabled);
    m_fileMode->setEnabled(enabled);
    m_removableMode->setEnabled(enabled);
}

void CDlgExportVsech::ChangePath() {
    QString chosen =
        m_export.Mode() == ExportMode::File
            ? ChooseBackupFile(this, Qs(ExportFolder(m_services.Doc())), QStringLiteral("Zaloha.vml"),
                               Qs(labels::kExportFilter))
            : QFileDialog::getExistingDirectory(this, Qs(labels::kChooseFolderTitle), m_path->text());
    if (chosen.isEmpty()) return;
    m_export.SetTarget(chosen.toStdString());
    m_path->setText(chosen);
}

CDlgImportVsech::CDlgImportVsech(AppServices& services, QWidget* parent)
    : CFullCopyDialog(services, labels::kImportTitle, labels::kSourceFile, parent), m_import(services.Doc()) {
    FinishLayout();
    m_path->setText(Qs(m_import.Source()));
}

void CDlgImportVsech::ChangePath() {
    QString chosen = ChooseBackupFile(this, Qs(ExportFolder(m_services.Doc())), QStringLiteral("Zaloha.vml"),
                                      Qs(labels::kImportFilter));
    if (chosen.isEmpty()) return;
    m_import.SetSource(chosen.toStdString());
    m_path->setText(chosen);
}

void CDlgImportVsech::AfterAccepted() { m_services.OpenStoreAfterReplace(); }

// ---- The rebuild

CDlgOptimalizace::CDlgOptimalizace(AppServices& services, QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_start(StartButton(this)),
      m_cancel(new QPushButton(Qs(labels::kCancel), this)) {
    setWindowTitle(Qs(labels::kOptimizeTitle));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(Qs(labels::kOptimizeExplanation), this);
    explanation->setWordWrap(true);
    explanation->setMinimumWidth(kPathWidth);
    layout->addWidget(explanation);
    layout->addSpacing(8);
    m_progress = std::make_unique<ProgressRow>(this, layout, labels::kProgress);
    connect(m_start, &QPushButton::clicked, this, &CDlgOptimalizace::Start);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(ButtonRow({m_start, m_cancel}));
}

// The rebuild has no cancel: the form only repaints its progress while it runs. The
// progress is told from inside SQLite's work on the open database, where nothing else may
// use the connection, so the form paints itself at once instead of running the event loop.
void CDlgOptimalizace::Start() {
    m_start->setEnabled(false);
    m_cancel->setEnabled(false);
    WaitCursor wait;
    RebuildEnd result = RebuildDatabase(m_services.Doc(), [this](uint64_t total, uint64_t done) {
        m_progress->Show(ProgressPercent(total, done));
        repaint();
    });
    ConcludeRun(this, m_services, result.end);
}

}  // namespace vemoly::gui
