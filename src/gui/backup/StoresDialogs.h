#pragma once
// The dialogs of the export ("Export vybraných vemolů") and the import ("Import vybraných
// dat") of selected stores. Both run on the dialog's thread: between records the window
// keeps answering, and "Storno" while running cancels.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "core/backup/StoresExport.h"
#include "core/backup/StoresImport.h"
#include "gui/app/AppServices.h"
#include "gui/backup/BackupParts.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/CQVEdit.h"

class QVBoxLayout;

namespace vemoly::gui {

// What the two dialogs share: the path with "Změnit...", the section and its progress,
// "Start" and "Storno", and the progress that the core run reports to.
class CStoresDialog : public QDialog, protected StoresProgress {
    Q_OBJECT
public:
    void reject() override;
    bool Running() const { return m_running; }
    QPushButton* StartButton() const { return m_start; }
    CQVEdit* Path() const { return m_path; }

protected:
    CStoresDialog(AppServices& services, const char* title, const char* pathLabel, QWidget* parent);
    // Adds the path, the progress and the buttons below what the dialog has laid out.
    void FinishLayout(const std::string& path);
    virtual RunEnd Run() = 0;
    virtual void SetControlsEnabled(bool enabled);
    virtual void AfterAccepted() {}

    void Section(const char* label, int64_t count) override;
    bool Step(int64_t done) override;

    AppServices& m_services;
    QVBoxLayout* m_layout;

private:
    void Start();
    void ChangePath();

    const char* m_pathLabel;
    CQVEdit* m_path;
    QPushButton* m_change;
    QLabel* m_section;
    std::unique_ptr<ProgressRow> m_progress;
    QPushButton* m_start = nullptr;
    int64_t m_count = 0;
    int m_shownPercent = 0;
    bool m_running = false;
    bool m_cancel = false;
};

class CDlgExportVybranych : public CStoresDialog {
    Q_OBJECT
public:
    explicit CDlgExportVybranych(AppServices& services, QWidget* parent = nullptr);
    CListTable* Existing() const { return m_existing; }
    CListTable* Exported() const { return m_exported; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* RemoveButton() const { return m_remove; }

private:
    RunEnd Run() override;
    void SetControlsEnabled(bool enabled) override;
    void Move(CListTable* from, std::vector<StoreEntry>& source, std::vector<StoreEntry>& target);
    void Refill();
    void UpdateMoveButtons();

    std::vector<StoreEntry> m_available, m_chosen;
    CListTable* m_existing;
    CListTable* m_exported;
    QPushButton* m_add;
    QPushButton* m_remove;
};

class CDlgImportVybranych : public CStoresDialog {
    Q_OBJECT
public:
    explicit CDlgImportVybranych(AppServices& services, QWidget* parent = nullptr);

private:
    RunEnd Run() override;
    void AfterAccepted() override { m_services.OpenStoreAfterReplace(); }
};

}  // namespace vemoly::gui
