#pragma once
// The settings forms: the first-start name form, the settings form (also opened at first
// start, then without the password change and the default store), and the identity check
// that the start-up and the lock show.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/app/SettingsForm.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

constexpr int kSettingsHelpTopic = 13;

// Opens help topic 13 on the help key of a settings form.
void InstallSettingsHelp(QDialog* form);

// "Dokončení instalace".
class CDlgDokonceniInstalace : public QDialog {
    Q_OBJECT
public:
    CDlgDokonceniInstalace(Interaction& ui, QWidget* parent = nullptr);
    const std::string& UserName() const { return m_name; }
    void accept() override;

private:
    Interaction& m_ui;
    CQVEdit* m_nameEdit;
    std::string m_name;
};

// "Nastavení programu".
class CDlgNastaveni : public QDialog {
    Q_OBJECT
public:
    enum class Mode { FirstStart, Settings };
    CDlgNastaveni(Mode mode, SettingsForm& form, Interaction& ui, QWidget* parent = nullptr);

    // Valid after the form was confirmed.
    const SettingsFormResult& Result() const { return m_result; }
    void accept() override;

private:
    void BuildSecurity(QLayout* layout);
    QButtonGroup* AddChoices(QLayout* layout, const char* title, std::initializer_list<const char*> choices);
    void BuildDefaultStore(QLayout* layout);
    // The widgets into the form's state, an event, and the state back into the widgets.
    void Handle(const std::function<int()>& event);
    void ReadWidgets();
    void ShowState();
    void Focus(int field);

    Mode m_mode;
    SettingsForm& m_form;
    Interaction& m_ui;
    SettingsFormResult m_result;
    QCheckBox* m_passwordAtStart = nullptr;
    QCheckBox* m_allowLock = nullptr;
    CQVEdit* m_present = nullptr;
    CQVEdit* m_new = nullptr;
    CQVEdit* m_copy = nullptr;
    QPushButton* m_change = nullptr;
    QButtonGroup* m_reportDisplay = nullptr;
    QButtonGroup* m_receiptSlip = nullptr;
    QButtonGroup* m_issueSlip = nullptr;
    QButtonGroup* m_receiptMode = nullptr;
    QRadioButton* m_noDefault = nullptr;
    QRadioButton* m_defaultFromList = nullptr;
    QComboBox* m_stores = nullptr;
    bool m_showing = false;
};

// "Kontrola identity": at start-up with "  Storno", as the lock with "  Konec", which ends
// the program (the form then finishes with kEndProgram).
class CDlgKontrolaIdentity : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Start, Lock };
    static constexpr int kEndProgram = 2;
    CDlgKontrolaIdentity(Mode mode, const Settings& settings, Interaction& ui, QWidget* parent = nullptr);
    void accept() override;
    void reject() override;

private:
    Mode m_mode;
    const Settings& m_settings;
    Interaction& m_ui;
    CQVEdit* m_password;
};

}  // namespace vemoly::gui
