#include "gui/codelists/ClientImportForms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/codelists/ClientTexts.h"
#include "gui/codelists/ClientForms.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

using namespace client_texts;

constexpr int kClientHelpTopic = 9;

std::vector<size_t> Indexes(const std::vector<int>& keys) { return {keys.begin(), keys.end()}; }

}  // namespace

CImportClientsDlg::CImportClientsDlg(AppServices& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_import(services.Doc().Db(), services.Doc().ActiveStoreId()) {
    setWindowTitle(Qs(kImportTitle));
    InstallHelpKey(this, services, kClientHelpTopic);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(kImportHeading, this));

    m_source = new QComboBox(this);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(BuddyLabel(kImportFrom, m_source, this));
    sourceRow->addWidget(m_source, 1);
    layout->addLayout(sourceRow);

    m_available = NewClientTable(ClientColumns::Editing, true, this);
    layout->addWidget(BuddyLabel(kImportAvailable, m_available, this));
    layout->addWidget(m_available);
    m_add = new QPushButton(Qs(kImportAdd), this);
    m_remove = new QPushButton(Qs(kImportRemove), this);
    layout->addLayout(CentredRow({m_add, m_remove}));
    m_chosen = NewClientTable(ClientColumns::Editing, true, this);
    layout->addWidget(BuddyLabel(kImportChosen, m_chosen, this));
    layout->addWidget(m_chosen);

    AddOkCancel(this, layout);

    try {
        m_stores = m_import.SourceStores();
    } catch (const DbError&) {
        Refused(Refuse(22));
    }
    for (const StoreEntry& store : m_stores) m_source->addItem(Qs(store.name));
    m_source->setCurrentIndex(-1);
    connect(m_source, &QComboBox::currentIndexChanged, this, &CImportClientsDlg::ChooseSource);
    connect(m_add, &QPushButton::clicked, this, &CImportClientsDlg::Add);
    connect(m_remove, &QPushButton::clicked, this, &CImportClientsDlg::Remove);
    connect(m_available, &CListTable::RowActivated, this, &CImportClientsDlg::Add);
    connect(m_chosen, &CListTable::RowActivated, this, &CImportClientsDlg::Remove);
    auto enable = [this] {
        m_add->setEnabled(m_available->HasSelection());
        m_remove->setEnabled(m_chosen->HasSelection());
    };
    connect(m_available, &CListTable::SelectionChanged, this, enable);
    connect(m_chosen, &CListTable::SelectionChanged, this, enable);
    enable();
    m_source->setFocus();
}

void CImportClientsDlg::Refused(const std::optional<Refusal>& refusal) {
    if (refusal) ShowRefusal(m_services.Ui(), *refusal);
}

void CImportClientsDlg::Refill() {
    FillClientTable(m_available, m_import.Available());
    FillClientTable(m_chosen, m_import.Chosen());
    m_add->setEnabled(false);
    m_remove->setEnabled(false);
}

void CImportClientsDlg::ChooseSource() {
    int index = m_source->currentIndex();
    if (index < 0) return;
    Refused(m_import.ChooseSource(m_stores.at(static_cast<size_t>(index)).id));
    Refill();
}

void CImportClientsDlg::Add() {
    Refused(m_import.Add(Indexes(m_available->SelectedKeys())));
    Refill();
}

void CImportClientsDlg::Remove() {
    Refused(m_import.Remove(Indexes(m_chosen->SelectedKeys())));
    Refill();
}

void CImportClientsDlg::accept() {
    std::vector<ClientRow> imported;
    ClientFormAnswer answer = m_import.Run(m_services.Ui(), imported);
    Refused(answer.refusal);
    if (answer.refusal)
        reject();
    else
        QDialog::accept();
}

CDuplicateCodeDlg::CDuplicateCodeDlg(const DuplicateCodeQuestion& question, Interaction& ui, QWidget* parent)
    : QDialog(parent), m_ui(ui), m_originalCode(question.code) {
    setWindowTitle(Qs(kDuplicateTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(kDuplicateHeading, this));
    auto* situation = new QLabel(Qs(question.situation), this);
    situation->setWordWrap(true);
    layout->addWidget(situation);

    auto* choices = new QGroupBox(this);
    auto* choiceLayout = new QVBoxLayout(choices);
    m_skipOne = new QRadioButton(Qs(kDuplicateSkipOne), choices);
    m_skipAll = new QRadioButton(Qs(kDuplicateSkipAll), choices);
    m_newCode = new QRadioButton(Qs(kDuplicateNewCode), choices);
    for (QRadioButton* choice : {m_skipOne, m_skipAll, m_newCode}) {
        choiceLayout->addWidget(choice);
        connect(choice, &QRadioButton::toggled, this, &CDuplicateCodeDlg::ChoiceChanged);
    }
    layout->addWidget(choices);

    m_code = new CQVEdit(this, kClientCodeLength);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Qs(kDuplicateCode), this), 0, 0);
    grid->addWidget(m_code, 0, 1);
    int row = 1;
    for (auto [label, value] :
         {std::pair{kDuplicateFirstName, &question.firstName},
          std::pair{kDuplicateSurname, &question.surname}, std::pair{kDuplicateNote, &question.note}}) {
        auto* field = new CQVEdit(this);
        field->SetText(*value);
        field->setReadOnly(true);
        grid->addWidget(new QLabel(Qs(label), this), row, 0);
        grid->addWidget(field, row++, 1);
    }
    layout->addLayout(grid);
    QPushButton* ok = OkButton(this);
    layout->addLayout(ButtonRow({ok}));

    m_skipOne->setChecked(true);
    m_skipOne->setFocus();
}

QRadioButton* CDuplicateCodeDlg::Choice(DuplicateAnswer answer) const {
    switch (answer) {
        case DuplicateAnswer::SkipOne:
            return m_skipOne;
        case DuplicateAnswer::NewCode:
            return m_newCode;
        case DuplicateAnswer::SkipAll:
            break;
    }
    return m_skipAll;
}

void CDuplicateCodeDlg::ChoiceChanged() {
    bool correcting = m_newCode->isChecked();
    m_code->SetText(m_originalCode);
    m_code->setReadOnly(!correcting);
    if (correcting) m_code->setFocus();
}

void CDuplicateCodeDlg::accept() {
    if (m_skipOne->isChecked()) {
        m_answer = DuplicateAnswer::SkipOne;
    } else if (m_newCode->isChecked()) {
        std::string code = m_code->Text();
        if (auto refusal = CheckCorrectedCode(code)) {
            ShowRefusal(m_ui, *refusal);
            m_code->setFocus();
            return;
        }
        m_answer = DuplicateAnswer::NewCode;
        m_correctedCode = code;
    } else {
        m_answer = DuplicateAnswer::SkipAll;
    }
    QDialog::accept();
}

}  // namespace vemoly::gui
