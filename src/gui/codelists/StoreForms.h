#pragma once
// The six store forms: welcome, new store, choice, change, deletion and the store list.

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "core/codelists/Stores.h"
#include "gui/app/AppServices.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

constexpr int kStoreHelpTopic = 9;

// The store list of the choice, change, deletion and list forms: name and note, whole
// rows selected, one at a time.
class CStoreList : public CListTable {
    Q_OBJECT
public:
    explicit CStoreList(QWidget* parent = nullptr);
    // Fills the list from the table; the first row is selected. A refusal on failure.
    std::optional<Refusal> Load(Database& db);
    // nullptr when no row is selected.
    const StoreEntry* Selected() const;
    void SortBy(StoreColumn column);
    size_t Count() const { return m_stores.size(); }

private:
    void ShowRows();
    std::vector<StoreEntry> m_stores;
};

// What the store forms share: the services, the heading and the help key.
class CStoreForm : public QDialog {
    Q_OBJECT
public:
    CStoreForm(AppServices& services, const char* title, const char* heading, QWidget* parent);
    // The store the form created, chose, changed or deleted.
    const StoreEntry& Result() const { return m_result; }
    // Forms with a list: false, after showing why, when the list could not be filled.
    bool CheckLoaded();
    int exec() override;

protected:
    QVBoxLayout* Body() { return m_body; }
    CStoreList* AddList(const char* caption);
    QHBoxLayout* AddButtons(bool withCancel);
    // The name and note fields and the auto-open box of the new-store and change forms;
    // Enter in the name moves on to the note, Enter in the note confirms as "OK" does.
    void AddStoreFields(const char* nameCaption, const char* noteCaption);
    StoreInput TypedStore() const;
    // A check refusal keeps the form open with the focus in `field`; a failed save closes it.
    void Answer(const std::optional<Refusal>& refusal, QWidget* field);

    AppServices& m_services;
    StoreEntry m_result;
    CStoreList* m_list = nullptr;
    std::optional<Refusal> m_loadRefusal;
    CQVEdit* m_name = nullptr;
    CQVEdit* m_note = nullptr;
    QCheckBox* m_autoOpen = nullptr;

private:
    QVBoxLayout* m_body;
};

// "Vítejte, vytvořte první vemol".
class CDlgVitejte : public CStoreForm {
    Q_OBJECT
public:
    CDlgVitejte(AppServices& services, QWidget* parent = nullptr);
};

// "Vytvoření nového vemolu".
class CDlgNovyVemol : public CStoreForm {
    Q_OBJECT
public:
    CDlgNovyVemol(AppServices& services, QWidget* parent = nullptr);
    void accept() override;
};

// "Výběr vemolu".
class CDlgVyberVemolu : public CStoreForm {
    Q_OBJECT
public:
    CDlgVyberVemolu(AppServices& services, QWidget* parent = nullptr);
    void accept() override;
};

// "Změna informací o vemolu".
class CDlgZmenaVemolu : public CStoreForm {
    Q_OBJECT
public:
    CDlgZmenaVemolu(AppServices& services, QWidget* parent = nullptr);
    void accept() override;

private:
    void ShowSelected();

    int32_t m_currentDefault = -1;
};

// "Zrušení vemolu".
class CDlgZruseniVemolu : public CStoreForm {
    Q_OBJECT
public:
    CDlgZruseniVemolu(AppServices& services, QWidget* parent = nullptr);
    void accept() override;
};

// "Seznam vemolů": modeless; a header click sorts by that column.
class CDlgSeznamVemolu : public CStoreForm {
    Q_OBJECT
public:
    CDlgSeznamVemolu(AppServices& services, QWidget* parent = nullptr);
    CStoreList* List() const { return m_list; }
};

}  // namespace vemoly::gui
