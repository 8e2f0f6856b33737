#pragma once
// The dialogs of the full backup ("Export všech dat"), the full restore ("Import všech
// dat") and the rebuild of the database file ("Optimalizace databáze").

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <memory>
#include <optional>

#include "core/backup/FullBackup.h"
#include "gui/app/AppServices.h"
#include "gui/backup/BackupParts.h"
#include "gui/backup/BackupWorker.h"
#include "gui/ui/CQVEdit.h"

class QVBoxLayout;

namespace vemoly::gui {

// What the two copying dialogs share: the path with "Změnit...", the progress, "Start"
// and "Storno", and a run from Begin through the worker to End. "Storno" while the
// worker runs only sets its cancel flag.
class CFullCopyDialog : public QDialog {
    Q_OBJECT
public:
    void reject() override;
    bool Running() const { return m_running; }

signals:
    // A run has ended and its end has been shown.
    void runEnded();

protected:
    CFullCopyDialog(AppServices& services, const char* title, const char* pathLabel, QWidget* parent);
    // Adds the progress and the buttons below what the dialog has laid out.
    void FinishLayout();
    // The three steps of a run: on the dialog's thread, on the worker's, on the dialog's.
    virtual std::optional<RunEnd> Begin() = 0;
    virtual CopyOutcome Copy(BackupChannel& channel) = 0;
    virtual RunEnd End(CopyOutcome outcome) = 0;
    virtual void SetControlsEnabled(bool enabled);
    virtual void ChangePath() = 0;
    // After a run that ended as accepted.
    virtual void AfterAccepted() {}

    AppServices& m_services;
    QVBoxLayout* m_layout;
    QLabel* m_pathLabel;
    CQVEdit* m_path;
    QPushButton* m_change;

private:
    void Start();
    void Conclude(const RunEnd& end);

    std::unique_ptr<ProgressRow> m_progress;
    QPushButton* m_start = nullptr;
    CopyWorker* m_worker;
    bool m_running = false;
};

class CDlgExportVsech : public CFullCopyDialog {
    Q_OBJECT
public:
    explicit CDlgExportVsech(AppServices& services, QWidget* parent = nullptr);

private:
    void ChooseMode(ExportMode mode);
    std::optional<RunEnd> Begin() override { return m_export.Begin(); }
    CopyOutcome Copy(BackupChannel& channel) override { return m_export.Run(channel); }
    RunEnd End(CopyOutcome outcome) override { return m_export.End(outcome); }
    void SetControlsEnabled(bool enabled) override;
    void ChangePath() override;

    FullExport m_export;
    QCheckBox* m_fileMode;
    QCheckBox* m_removableMode;
};

class CDlgImportVsech : public CFullCopyDialog {
    Q_OBJECT
public:
    explicit CDlgImportVsech(AppServices& services, QWidget* parent = nullptr);

private:
    std::optional<RunEnd> Begin() override { return m_import.Begin(); }
    CopyOutcome Copy(BackupChannel& channel) override { return m_import.Run(channel); }
    RunEnd End(CopyOutcome outcome) override { return m_import.End(outcome); }
    void ChangePath() override;
    void AfterAccepted() override;

    FullImport m_import;
};

class CDlgOptimalizace : public QDialog {
    Q_OBJECT
public:
    explicit CDlgOptimalizace(AppServices& services, QWidget* parent = nullptr);

private:
    void Start();

    AppServices& m_services;
    std::unique_ptr<ProgressRow> m_progress;
    QPushButton* m_start;
    QPushButton* m_cancel;
};

}  // namespace vemoly::gui
