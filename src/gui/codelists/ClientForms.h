#pragma once
// The client forms: new client, change, remove, the client choice and the client list.

#include <QCheckBox>
#include <QDialog>
#include <optional>
#include <vector>

#include "core/codelists/Clients.h"
#include "gui/app/AppServices.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

// The four text fields of the new-client and change forms.
struct ClientEdits {
    CQVEdit* code;
    CQVEdit* firstName;
    CQVEdit* surname;
    CQVEdit* note;

    ClientFields Fields() const;
    std::map<int, QWidget*> FocusMap() const;
};

// "Zadání nového klienta".
class CNewClientDlg : public QDialog {
    Q_OBJECT
public:
    CNewClientDlg(AppServices& services, QWidget* parent = nullptr);
    const ClientEdits& Edits() const { return m_edits; }

public slots:
    void accept() override;

private:
    AppServices& m_services;
    ClientEdits m_edits;
};

// "Změna údajů o klientovi".
class CChangeClientDlg : public QDialog {
    Q_OBJECT
public:
    CChangeClientDlg(AppServices& services, QWidget* parent = nullptr);
    const ClientEdits& Edits() const { return m_edits; }
    CListTable* List() const { return m_list; }

public slots:
    void accept() override;

private:
    void CopySelected();

    AppServices& m_services;
    CListTable* m_list;
    ClientEdits m_edits;
    std::vector<ClientRow> m_rows;
};

// "Odstranění klienta".
class CRemoveClientDlg : public QDialog {
    Q_OBJECT
public:
    CRemoveClientDlg(AppServices& services, QWidget* parent = nullptr);
    CListTable* List() const { return m_list; }

public slots:
    void accept() override;

private:
    AppServices& m_services;
    CListTable* m_list;
    std::vector<ClientRow> m_rows;
};

// "Výběr klienta": the caller decides whether only current clients are shown at first and
// whether the user may change it.
class CChooseClientDlg : public QDialog {
    Q_OBJECT
public:
    CChooseClientDlg(AppServices& services, bool currentOnly, bool fixed, QWidget* parent = nullptr);
    CListTable* List() const { return m_list; }
    QCheckBox* CurrentOnly() const { return m_currentOnly; }
    const std::optional<ClientRow>& Chosen() const { return m_chosen; }

public slots:
    void accept() override;

private:
    void Fill();

    AppServices& m_services;
    CListTable* m_list;
    QCheckBox* m_currentOnly;
    std::vector<ClientRow> m_rows;
    std::optional<ClientRow> m_chosen;
};

// "Seznam klientů": modeless, the current clients by code.
class CClientListDlg : public QDialog {
    Q_OBJECT
public:
    CClientListDlg(AppServices& services, QWidget* parent = nullptr);
    CListTable* List() const { return m_list; }

private:
    CListTable* m_list;
};

// Column widths of the client lists: the change, remove and import forms, and the choice
// form and client list.
enum class ClientColumns { Editing, Choosing };
CListTable* NewClientTable(ClientColumns widths, bool multiSelect, QWidget* parent);
void FillClientTable(CListTable* table, const std::vector<ClientRow>& rows);

// Reads clients for a form: a database error shows message 22 and gives nullopt.
std::optional<std::vector<ClientRow>> ReadClients(AppServices& services, bool currentOnly);

}  // namespace vemoly::gui
