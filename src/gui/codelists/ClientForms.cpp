#include "gui/codelists/ClientForms.h"

#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "core/codelists/ClientTexts.h"
#include "core/printing/PrintTexts.h"
#include "core/store/Change.h"
#include "gui/printing/CReminderDlg.h"
#include "gui/printing/PrintRun.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

using namespace client_texts;

constexpr int kClientHelpTopic = 9;

// The four labelled fields in a grid, appended to `layout`.
ClientEdits AddClientEdits(QWidget* form, QVBoxLayout* layout, std::initializer_list<const char*> labels) {
    ClientEdits edits{new CQVEdit(form, kClientCodeLength), new CQVEdit(form, kClientNameLength),
                      new CQVEdit(form, kClientNameLength), new CQVEdit(form, kClientNoteLength)};
    auto* grid = new QGridLayout;
    CQVEdit* fields[] = {edits.code, edits.firstName, edits.surname, edits.note};
    int row = 0;
    for (const char* label : labels) {
        grid->addWidget(BuddyLabel(label, fields[row], form), row, 0);
        grid->addWidget(fields[row], row, 1);
        ++row;
    }
    edits.code->setMinimumWidth(260);
    layout->addLayout(grid);
    // Enter moves on to the next field; in the note it confirms the form as "OK" does.
    for (size_t i = 0; i + 1 < std::size(fields); ++i) {
        CQVEdit* next = fields[i + 1];
        QObject::connect(fields[i], &CQVEdit::Completed, next, [next] { next->setFocus(); });
    }
    return edits;
}

QVBoxLayout* StartForm(QDialog* form, AppServices& services, const char* title, const char* heading) {
    form->setWindowTitle(Qs(title));
    InstallHelpKey(form, services, kClientHelpTopic);
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(Heading(heading, form));
    return layout;
}

// The list under its label (if any); the form's lists select their first row when they open.
CListTable* AddClientList(QWidget* form, QVBoxLayout* layout, const char* label, ClientColumns widths,
                          const std::vector<ClientRow>& rows) {
    CListTable* list = NewClientTable(widths, false, form);
    if (label) layout->addWidget(BuddyLabel(label, list, form));
    layout->addWidget(list);
    FillClientTable(list, rows);
    list->SelectFirst();
    list->setFocus();
    return list;
}

// What a client form does with the core's answer; true when it closed confirmed.
bool Conclude(QDialog* form, AppServices& services, const ClientFormAnswer& answer,
              const std::map<int, QWidget*>& fields) {
    if (answer.refusal) ShowRefusalAt(services, *answer.refusal, fields);
    if (!answer.close) return false;
    if (answer.refusal) {
        form->reject();
        return false;
    }
    form->QDialog::accept();
    return true;
}

std::vector<ClientRow> RowsOrClose(QDialog* form, AppServices& services, bool currentOnly) {
    std::optional<std::vector<ClientRow>> rows = ReadClients(services, currentOnly);
    if (!rows) QTimer::singleShot(0, form, &QDialog::reject);
    return rows.value_or(std::vector<ClientRow>{});
}

std::optional<ClientRow> SelectedRow(const CListTable* list, const std::vector<ClientRow>& rows) {
    std::optional<int> key = list->CurrentKey();
    if (!key) return std::nullopt;
    return rows.at(static_cast<size_t>(*key));
}

}  // namespace

ClientFields ClientEdits::Fields() const {
    return {code->Text(), firstName->Text(), surname->Text(), note->Text()};
}

std::map<int, QWidget*> ClientEdits::FocusMap() const {
    return {{kClientFieldCode, code},
            {kClientFieldFirstName, firstName},
            {kClientFieldSurname, surname},
            {kClientFieldNote, note}};
}

CListTable* NewClientTable(ClientColumns widths, bool multiSelect, QWidget* parent) {
    bool editing = widths == ClientColumns::Editing;
    return new CListTable({{Qs(kColumnCode), 100},
                           {Qs(kColumnFirstName), editing ? 100 : 127, ColumnKind::FreeText},
                           {Qs(kColumnSurname), editing ? 100 : 127, ColumnKind::FreeText},
                           {Qs(kColumnNote), editing ? 205 : 127, ColumnKind::FreeText}},
                          multiSelect, parent);
}

void FillClientTable(CListTable* table, const std::vector<ClientRow>& rows) {
    table->Clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        const ClientRow& row = rows[i];
        table->AddRow(static_cast<int>(i), {TextCell(row.code), TextCell(row.firstName),
                                            TextCell(row.surname), TextCell(row.note)});
    }
}

std::optional<std::vector<ClientRow>> ReadClients(AppServices& services, bool currentOnly) {
    std::vector<ClientRow> rows;
    auto refusal = RunRead(22, [&]() -> std::optional<Refusal> {
        rows = ListClients(services.Doc().Db(), services.Doc().ActiveStoreId(), currentOnly);
        return std::nullopt;
    });
    if (refusal) {
        ShowRefusal(services.Ui(), *refusal);
        return std::nullopt;
    }
    return rows;
}

CNewClientDlg::CNewClientDlg(AppServices& services, QWidget* parent) : QDialog(parent), m_services(services) {
    QVBoxLayout* layout = StartForm(this, services, kNewTitle, kNewHeading);
    m_edits = AddClientEdits(this, layout, {kNewCode, kNewFirstName, kNewSurname, kNewNote});
    AddOkCancel(this, layout);
    connect(m_edits.note, &CQVEdit::Completed, this, &CNewClientDlg::accept);
    m_edits.code->setFocus();
}

void CNewClientDlg::accept() {
    ClientFormAnswer answer =
        SaveNewClient(m_services.Doc().Db(), m_services.Doc().ActiveStoreId(), m_edits.Fields());
    if (Conclude(this, m_services, answer, m_edits.FocusMap())) m_services.SendClientNotice(answer.notice);
}

CChangeClientDlg::CChangeClientDlg(AppServices& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    QVBoxLayout* layout = StartForm(this, services, kChangeTitle, kChangeHeading);
    m_rows = RowsOrClose(this, services, true);
    m_list = AddClientList(this, layout, kChangeList, ClientColumns::Editing, m_rows);
    m_edits = AddClientEdits(this, layout, {kChangeCode, kChangeFirstName, kChangeSurname, kChangeNote});
    AddOkCancel(this, layout);
    connect(m_list, &CListTable::SelectionChanged, this, &CChangeClientDlg::CopySelected);
    CopySelected();
    m_list->setFocus();
}

void CChangeClientDlg::CopySelected() {
    std::optional<ClientRow> row = SelectedRow(m_list, m_rows);
    if (!row) return;
    m_edits.code->SetText(row->code);
    m_edits.firstName->SetText(row->firstName);
    m_edits.surname->SetText(row->surname);
    m_edits.note->SetText(row->note);
}

void CChangeClientDlg::accept() {
    ClientFormAnswer answer = SaveChangedClient(m_services.Doc().Db(), m_services.Doc().ActiveStoreId(),
                                                SelectedRow(m_list, m_rows), m_edits.Fields());
    if (Conclude(this, m_services, answer, m_edits.FocusMap())) m_services.SendClientNotice(answer.notice);
}

CRemoveClientDlg::CRemoveClientDlg(AppServices& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    QVBoxLayout* layout = StartForm(this, services, kRemoveTitle, kRemoveHeading);
    m_rows = RowsOrClose(this, services, true);
    m_list = AddClientList(this, layout, kExistingClients, ClientColumns::Editing, m_rows);
    AddOkCancel(this, layout);
    m_list->setFocus();
}

void CRemoveClientDlg::accept() {
    ClientFormAnswer answer = RemoveClient(m_services.Doc().Db(), m_services.Ui(),
                                           m_services.Doc().ActiveStoreId(), SelectedRow(m_list, m_rows));
    Conclude(this, m_services, answer, {{kClientFieldList, m_list}});
    if (!answer.close && !answer.refusal) m_list->setFocus();
}

CChooseClientDlg::CChooseClientDlg(AppServices& services, bool currentOnly, bool fixed, QWidget* parent)
    : QDialog(parent), m_services(services) {
    QVBoxLayout* layout = StartForm(this, services, kChooseTitle, kChooseHeading);
    m_list = AddClientList(this, layout, kExistingClients, ClientColumns::Choosing, {});
    m_currentOnly = new QCheckBox(Qs(kChooseCurrentOnly), this);
    m_currentOnly->setChecked(currentOnly);
    m_currentOnly->setEnabled(!fixed);
    layout->addWidget(m_currentOnly);
    AddOkCancel(this, layout);
    connect(m_currentOnly, &QCheckBox::toggled, this, &CChooseClientDlg::Fill);
    connect(m_list, &CListTable::RowActivated, this, &CChooseClientDlg::accept);
    Fill();
}

void CChooseClientDlg::Fill() {
    m_rows = RowsOrClose(this, m_services, m_currentOnly->isChecked());
    FillClientTable(m_list, m_rows);
    m_list->SelectFirst();
    m_list->setFocus();
}

void CChooseClientDlg::accept() {
    m_chosen = SelectedRow(m_list, m_rows);
    if (!m_chosen) {
        ShowRefusalAt(m_services, Refuse(23), {});
        m_list->setFocus();
        return;
    }
    QDialog::accept();
}

CClientListDlg::CClientListDlg(AppServices& services, QWidget* parent) : QDialog(parent) {
    QVBoxLayout* layout = StartForm(this, services, kListTitle, kListHeading);
    m_list = AddClientList(this, layout, nullptr, ClientColumns::Choosing, RowsOrClose(this, services, true));
    auto* preview = new QPushButton(Qs(kListPreview), this);
    auto* print = new QPushButton(Qs(kListPrint), this);
    const std::pair<QPushButton*, PrintMode> printing[] = {{preview, PrintMode::Preview}, {print, PrintMode::Print}};
    for (const auto& [button, mode] : printing) {
        button->setEnabled(m_list->rowCount() > 0);
        connect(button, &QPushButton::clicked, this, [this, &services, mode] {
            PrintShownList(services, ListPrintoutKind::Clients, *m_list, mode);
        });
    }
    // The reminder of the selected client, or of every client with overdue lines.
    auto* reminder = new QPushButton(Qs(print_texts::kReminderCommand), this);
    reminder->setAutoDefault(false);
    connect(reminder, &QPushButton::clicked, this, [this, &services] {
        int row = m_list->currentRow();
        OpenReminders(services, "", row < 0 ? std::string() : m_list->item(row, 0)->text().toStdString());
    });
    // "OK" closes the window as its frame does, so that the main window sees it close.
    layout->addLayout(ButtonRow({preview, print, reminder, ClosingOkButton(this)}));
}

}  // namespace vemoly::gui
