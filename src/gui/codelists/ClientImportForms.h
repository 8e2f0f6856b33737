#pragma once
// The import of clients from other stores and its duplicate-code form.

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

#include "core/codelists/ClientImport.h"
#include "gui/app/AppServices.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

// "Import klientů z jiných vemolů".
class CImportClientsDlg : public QDialog {
    Q_OBJECT
public:
    CImportClientsDlg(AppServices& services, QWidget* parent = nullptr);
    QComboBox* Source() const { return m_source; }
    CListTable* Available() const { return m_available; }
    CListTable* Chosen() const { return m_chosen; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* RemoveButton() const { return m_remove; }

public slots:
    void accept() override;

private:
    void ChooseSource();
    void Add();
    void Remove();
    void Refill();
    void Refused(const std::optional<Refusal>& refusal);

    AppServices& m_services;
    ClientImport m_import;
    std::vector<StoreEntry> m_stores;
    QComboBox* m_source;
    CListTable* m_available;
    CListTable* m_chosen;
    QPushButton* m_add;
    QPushButton* m_remove;
};

// "Duplicita kódu": how to go on with a client whose code is taken in the active store.
class CDuplicateCodeDlg : public QDialog {
    Q_OBJECT
public:
    CDuplicateCodeDlg(const DuplicateCodeQuestion& question, Interaction& ui, QWidget* parent = nullptr);
    DuplicateAnswer Answer() const { return m_answer; }
    std::string CorrectedCode() const { return m_correctedCode; }
    QRadioButton* Choice(DuplicateAnswer answer) const;
    CQVEdit* Code() const { return m_code; }

public slots:
    void accept() override;

private:
    void ChoiceChanged();

    Interaction& m_ui;
    std::string m_originalCode;
    QRadioButton* m_skipOne;
    QRadioButton* m_skipAll;
    QRadioButton* m_newCode;
    CQVEdit* m_code;
    DuplicateAnswer m_answer = DuplicateAnswer::SkipAll;
    std::string m_correctedCode;
};

}  // namespace vemoly::gui
