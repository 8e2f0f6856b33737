#include "gui/codelists/StoreForms.h"

#include <QApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/store/Change.h"
#include "core/store/Counters.h"
#include "gui/codelists/StoreTexts.h"
#include "gui/printing/PrintRun.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

// A labelled text field of a store form.
CQVEdit* AddField(QFormLayout* form, QWidget* parent, const char* caption) {
    auto* edit = new CQVEdit(parent, kStoreTextLength);
    form->addRow(BuddyLabel(caption, edit, parent), edit);
    return edit;
}

}  // namespace

CStoreList::CStoreList(QWidget* parent)
    : CListTable({{Qs(texts::kStoreNameColumn), 240, ColumnKind::FreeText},
                  {Qs(texts::kStoreNoteColumn), 241, ColumnKind::FreeText}},
                 false, parent) {
    // Only the store list form sorts, and it sorts the stores themselves.
    LeaveOrderToForm();
    horizontalHeader()->setSectionsClickable(false);
    setMinimumHeight(180);
}

std::optional<Refusal> CStoreList::Load(Database& db) {
    std::optional<Refusal> refusal = ListStores(db, m_stores);
    ShowRows();
    return refusal;
}

void CStoreList::ShowRows() {
    Clear();
    for (size_t row = 0; row < m_stores.size(); ++row)
        AddRow(static_cast<int>(row), {TextCell(m_stores[row].name), TextCell(m_stores[row].note)});
    SelectFirst();
}

const StoreEntry* CStoreList::Selected() const {
    std::optional<int> key = CurrentKey();
    if (!key) return nullptr;
    return &m_stores[static_cast<size_t>(*key)];
}

void CStoreList::SortBy(StoreColumn column) {
    SortStores(m_stores, column);
    ShowRows();
}

CStoreForm::CStoreForm(AppServices& services, const char* title, const char* heading, QWidget* parent)
    : QDialog(parent), m_services(services), m_body(new QVBoxLayout(this)) {
    setWindowTitle(Qs(title));
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { m_services.ShowHelp(kStoreHelpTopic); });
    if (heading != nullptr) {
        auto* label = new QLabel(Qs(heading), this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        m_body->addWidget(label);
    }
}

CStoreList* CStoreForm::AddList(const char* caption) {
    m_list = new CStoreList(this);
    if (caption != nullptr) {
        m_body->addWidget(BuddyLabel(caption, m_list, this));
    }
    m_body->addWidget(m_list);
    m_loadRefusal = m_list->Load(m_services.Doc().Db());
    return m_list;
}

QHBoxLayout* CStoreForm::AddButtons(bool withCancel) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(Qs(texts::kStoreOk), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(ok);
    if (withCancel) {
        auto* cancel = new QPushButton(Qs(texts::kStoreCancel), this);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        row->addWidget(cancel);
    }
    m_body->addLayout(row);
    return row;
}

void CStoreForm::AddStoreFields(const char* nameCaption, const char* noteCaption) {
    auto* form = new QFormLayout;
    m_name = AddField(form, this, nameCaption);
    m_note = AddField(form, this, noteCaption);
    m_name->setObjectName("name");
    m_note->setObjectName("note");
    m_body->addLayout(form);
    m_autoOpen = new QCheckBox(Qs(texts::kAutoOpen), this);
    m_body->addWidget(m_autoOpen);
    connect(m_name, &CQVEdit::Completed, m_note, [this] { m_note->setFocus(); });
    connect(m_note, &CQVEdit::Completed, this, &QDialog::accept);
}

StoreInput CStoreForm::TypedStore() const {
    return {m_name->Text(), m_note->Text(), m_autoOpen->isChecked()};
}

bool CStoreForm::CheckLoaded() {
    if (!m_loadRefusal) return true;
    ShowRefusal(m_services.Ui(), *m_loadRefusal);
    return false;
}

int CStoreForm::exec() {
    if (!CheckLoaded()) return Rejected;
    if (m_list != nullptr && m_list->rowCount() > 0) m_list->setFocus();
    return QDialog::exec();
}

void CStoreForm::Answer(const std::optional<Refusal>& refusal, QWidget* field) {
    if (!refusal) {
        QDialog::accept();
        return;
    }
    ShowRefusal(m_services.Ui(), *refusal);
    if (refusal->field == 0) {
        reject();
    } else {
        field->setFocus();
    }
}

CDlgVitejte::CDlgVitejte(AppServices& services, QWidget* parent)
    : CStoreForm(services, texts::kWelcomeTitle, nullptr, parent) {
    Body()->addWidget(new QLabel(Qs(texts::kWelcomeText), this));
    Body()->addSpacing(8);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* next = new QPushButton(Qs(texts::kWelcomeContinue), this);
    auto* cancel = new QPushButton(Qs(texts::kStoreCancel), this);
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(next);
    row->addWidget(cancel);
    Body()->addLayout(row);
}

CDlgNovyVemol::CDlgNovyVemol(AppServices& services, QWidget* parent)
    : CStoreForm(services, texts::kNewStoreTitle, texts::kNewStoreHeading, parent) {
    AddStoreFields(texts::kStoreName, texts::kStoreNote);
    AddButtons(true);
    setMinimumWidth(460);
}

void CDlgNovyVemol::accept() { Answer(CreateStore(m_services.Doc().Db(), TypedStore(), m_result), m_name); }

CDlgVyberVemolu::CDlgVyberVemolu(AppServices& services, QWidget* parent)
    : CStoreForm(services, texts::kChooseStoreTitle, texts::kChooseStoreHeading, parent) {
    AddList(texts::kExistingStores);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, &CDlgVyberVemolu::accept);
    AddButtons(true);
}

void CDlgVyberVemolu::accept() {
    const StoreEntry* selected = m_list->Selected();
    if (selected == nullptr) {
        Answer(Refuse(16, kFieldStoreList), m_list);
        return;
    }
    m_result = *selected;
    QDialog::accept();
}

CDlgZmenaVemolu::CDlgZmenaVemolu(AppServices& services, QWidget* parent)
    : CStoreForm(services, texts::kChangeStoreTitle, texts::kChangeStoreHeading, parent) {
    AddList(texts::kPresentStore);
    AddStoreFields(texts::kNewStoreName, texts::kNewStoreNote);
    AddButtons(true);
    Database& db = services.Doc().Db();
    std::optional<Refusal> refusal = RunRead(15, [&]() -> std::optional<Refusal> {
        m_currentDefault = ReadDefaultStore(db);
        return std::nullopt;
    });
    if (!m_loadRefusal) m_loadRefusal = refusal;
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &CDlgZmenaVemolu::ShowSelected);
    ShowSelected();
}

void CDlgZmenaVemolu::ShowSelected() {
    const StoreEntry* selected = m_list->Selected();
    if (selected == nullptr) return;
    m_name->SetText(selected->name);
    m_note->SetText(selected->note);
    m_autoOpen->setChecked(selected->id == m_currentDefault);
}

void CDlgZmenaVemolu::accept() {
    Answer(ChangeStore(m_services.Doc().Db(), m_list->Selected(), TypedStore(), m_currentDefault, m_result),
           m_name);
}

CDlgZruseniVemolu::CDlgZruseniVemolu(AppServices& services, QWidget* parent)
    : CStoreForm(services, texts::kDeleteStoreTitle, texts::kDeleteStoreHeading, parent) {
    AddList(texts::kExistingStores);
    AddButtons(true);
}

void CDlgZruseniVemolu::accept() {
    const StoreEntry* selected = m_list->Selected();
    if (selected == nullptr) {
        Answer(Refuse(16, kFieldStoreList), m_list);
        return;
    }
    if (!ConfirmStoreDeletion(m_services.Ui(), *selected)) return;
    m_result = *selected;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<Refusal> refusal = DeleteStore(m_services.Doc().Db(), selected->id);
    QApplication::restoreOverrideCursor();
    Answer(refusal, m_list);
}

CDlgSeznamVemolu::CDlgSeznamVemolu(AppServices& services, QWidget* parent)
    : CStoreForm(services, texts::kStoreListTitle, texts::kStoreListHeading, parent) {
    AddList(nullptr);
    m_list->horizontalHeader()->setSectionsClickable(true);
    connect(m_list, &CListTable::OrderRequested, this,
            [this](int column) { m_list->SortBy(column == 0 ? StoreColumn::Name : StoreColumn::Note); });
    QHBoxLayout* row = AddButtons(false);
    const std::pair<const char*, PrintMode> printing[] = {{texts::kPreview, PrintMode::Preview},
                                                          {texts::kPrint, PrintMode::Print}};
    for (const auto& [caption, mode] : printing) {
        auto* button = new QPushButton(Qs(caption), this);
        button->setEnabled(m_list->rowCount() > 0);
        connect(button, &QPushButton::clicked, this, [this, mode] {
            PrintShownList(m_services, ListPrintoutKind::Stores, *m_list, mode);
        });
        row->insertWidget(row->count() - 1, button);
    }
}

}  // namespace vemoly::gui
