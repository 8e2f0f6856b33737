#include "gui/backup/StoresDialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/backup/FullBackup.h"
#include "gui/backup/BackupLabels.h"
#include "gui/backup/StoresLabels.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

constexpr int kPathWidth = 360;

CListTable* StoreTable(QWidget* parent) {
    return new CListTable({{Qs(stores_labels::kName), 238}, {Qs(stores_labels::kNote), 237}}, true, parent);
}

void FillStoreTable(CListTable* table, const std::vector<StoreEntry>& stores) {
    table->Clear();
    for (size_t row = 0; row < stores.size(); ++row) {
        table->AddRow(static_cast<int>(row), {TextCell(stores[row].name), TextCell(stores[row].note)});
    }
}

}  // namespace

// ---- What both dialogs share

CStoresDialog::CStoresDialog(AppServices& services, const char* title, const char* pathLabel, QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_layout(new QVBoxLayout(this)),
      m_pathLabel(pathLabel),
      m_path(ReadOnlyField(this)),
      m_change(new QPushButton(Qs(backup_labels::kChange), this)),
      m_section(new QLabel(this)) {
    setWindowTitle(Qs(title));
    m_path->setMinimumWidth(kPathWidth);
    connect(m_change, &QPushButton::clicked, this, &CStoresDialog::ChangePath);
}

void CStoresDialog::FinishLayout(const std::string& path) {
    m_path->SetText(path);
    m_layout->addWidget(BuddyLabel(m_pathLabel, m_path, this));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_change);
    m_layout->addLayout(pathRow);
    m_layout->addSpacing(8);
    m_layout->addWidget(m_section);
    m_progress = std::make_unique<ProgressRow>(this, m_layout);
    m_start = new QPushButton(Qs(backup_labels::kStart), this);
    m_start->setDefault(true);
    connect(m_start, &QPushButton::clicked, this, &CStoresDialog::Start);
    auto* cancel = new QPushButton(Qs(backup_labels::kCancel), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_layout->addLayout(ButtonRow({m_start, cancel}));
}

void CStoresDialog::SetControlsEnabled(bool enabled) {
    m_start->setEnabled(enabled);
    m_change->setEnabled(enabled);
}

void CStoresDialog::ChangePath() {
    QString chosen = ChooseBackupFile(this, Qs(ExportFolder(m_services.Doc())),
                                      Qs(stores_labels::kDefaultName), Qs(stores_labels::kFilter));
    if (!chosen.isEmpty()) m_path->setText(chosen);
}

void CStoresDialog::Start() {
    m_running = true;
    m_cancel = false;
    SetControlsEnabled(false);
    RunEnd end = Run();
    m_running = false;
    if (ConcludeRun(this, m_services, end)) {
        m_section->clear();
        m_progress->Show(0);
        SetControlsEnabled(true);
    } else if (end.dialog == RunEnd::Dialog::Accept) {
        AfterAccepted();
    }
}

void CStoresDialog::reject() {
    if (m_running) {
        m_cancel = true;
    } else {
        QDialog::reject();
    }
}

void CStoresDialog::Section(const char* label, int64_t count) {
    m_section->setText(Qs(label));
    m_count = count;
    m_shownPercent = 0;
    m_progress->Show(0);
    QCoreApplication::processEvents();
}

// The window answers each time the percentage moves, so that "Storno" can be pressed:
// after every record, a million issue lines would spend seconds in the event loop.
bool CStoresDialog::Step(int64_t done) {
    int percent = ProgressPercent(static_cast<uint64_t>(m_count), static_cast<uint64_t>(done));
    if (percent != m_shownPercent) {
        m_shownPercent = percent;
        m_progress->Show(percent);
        QCoreApplication::processEvents();
    }
    return !std::exchange(m_cancel, false);
}

// ---- Export

CDlgExportVybranych::CDlgExportVybranych(AppServices& services, QWidget* parent)
    : CStoresDialog(services, stores_labels::kExportTitle, backup_labels::kTargetFile, parent),
      m_existing(StoreTable(this)),
      m_exported(StoreTable(this)),
      m_add(new QPushButton(Qs(stores_labels::kAdd), this)),
      m_remove(new QPushButton(Qs(stores_labels::kRemove), this)) {
    m_layout->addWidget(BuddyLabel(stores_labels::kExisting, m_existing, this));
    m_layout->addWidget(m_existing);
    m_layout->addLayout(CentredRow({m_add, m_remove}));
    m_layout->addWidget(BuddyLabel(stores_labels::kExported, m_exported, this));
    m_layout->addWidget(m_exported);
    FinishLayout(DefaultStoresFile(services.Doc()));

    if (auto refusal = ExportableStores(services.Doc().Db(), m_available))
        ShowRefusal(services.Ui(), *refusal);
    auto add = [this] { Move(m_existing, m_available, m_chosen); };
    auto remove = [this] { Move(m_exported, m_chosen, m_available); };
    connect(m_add, &QPushButton::clicked, this, add);
    connect(m_remove, &QPushButton::clicked, this, remove);
    connect(m_existing, &CListTable::RowActivated, this, add);
    connect(m_exported, &CListTable::RowActivated, this, remove);
    connect(m_existing, &CListTable::SelectionChanged, this, &CDlgExportVybranych::UpdateMoveButtons);
    connect(m_exported, &CListTable::SelectionChanged, this, &CDlgExportVybranych::UpdateMoveButtons);
    Refill();
    m_existing->setFocus();
}

// The selected rows go to the end of the other list, in the order shown; not while the
// export runs (a double click still arrives then).
void CDlgExportVybranych::Move(CListTable* from, std::vector<StoreEntry>& source,
                               std::vector<StoreEntry>& target) {
    if (Running()) return;
    std::vector<int> selected = from->SelectedKeys();
    std::vector<StoreEntry> staying;
    for (int key : from->KeysInOrder()) {
        bool moves = std::find(selected.begin(), selected.end(), key) != selected.end();
        (moves ? target : staying).push_back(source.at(static_cast<size_t>(key)));
    }
    source = std::move(staying);
    Refill();
}

void CDlgExportVybranych::Refill() {
    FillStoreTable(m_existing, m_available);
    FillStoreTable(m_exported, m_chosen);
    UpdateMoveButtons();
}

void CDlgExportVybranych::SetControlsEnabled(bool enabled) {
    CStoresDialog::SetControlsEnabled(enabled);
    UpdateMoveButtons();
}

// Each button only while its list has a selection, and not while the export runs.
void CDlgExportVybranych::UpdateMoveButtons() {
    m_add->setEnabled(!Running() && m_existing->HasSelection());
    m_remove->setEnabled(!Running() && m_exported->HasSelection());
}

RunEnd CDlgExportVybranych::Run() {
    std::vector<int32_t> stores;
    for (int key : m_exported->KeysInOrder()) stores.push_back(m_chosen.at(static_cast<size_t>(key)).id);
    return ExportStores(m_services.Doc().Db(), stores, Path()->Text(), *this).End();
}

// ---- Import

CDlgImportVybranych::CDlgImportVybranych(AppServices& services, QWidget* parent)
    : CStoresDialog(services, stores_labels::kImportTitle, backup_labels::kSourceFile, parent) {
    FinishLayout(DefaultStoresFile(services.Doc()));
    StartButton()->setFocus();
}

RunEnd CDlgImportVybranych::Run() {
    return ImportStores(m_services.Doc(), Path()->Text(), m_services.Ui(), *this).End();
}

}  // namespace vemoly::gui
