#include "gui/app/SettingsDialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include "gui/app/CHelpWindow.h"
#include "gui/app/ShellTexts.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

CQVEdit* PasswordEdit(QWidget* parent, size_t length) {
    auto* edit = new CQVEdit(parent, length);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

}  // namespace

void InstallSettingsHelp(QDialog* form) {
    QObject::connect(new QShortcut(QKeySequence::HelpContents, form), &QShortcut::activated, form,
                     [] { CHelpWindow::ShowTopic(kSettingsHelpTopic); });
}

CDlgDokonceniInstalace::CDlgDokonceniInstalace(Interaction& ui, QWidget* parent)
    : QDialog(parent), m_ui(ui), m_nameEdit(new CQVEdit(this, kUserNameLength)) {
    setWindowTitle(Qs(texts::kInstallTitle));
    InstallSettingsHelp(this);
    auto* layout = new QVBoxLayout(this);
    auto* welcome = new QLabel(Qs(texts::kInstallLine1), this);
    QFont bold = welcome->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    welcome->setFont(bold);
    layout->addWidget(welcome);
    layout->addSpacing(8);
    layout->addWidget(new QLabel(Qs(texts::kInstallLine2), this));
    layout->addWidget(new QLabel(Qs(texts::kInstallLine3), this));
    layout->addSpacing(8);
    auto* nameRow = new QFormLayout;
    auto* nameLabel = new QLabel(Qs(texts::kName), this);
    nameLabel->setBuddy(m_nameEdit);
    nameRow->addRow(nameLabel, m_nameEdit);
    layout->addLayout(nameRow);
    auto* ok = new QPushButton(Qs(texts::kOk), this);
    auto* cancel = new QPushButton(Qs(texts::kCancel), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_nameEdit, &CQVEdit::Completed, this, &QDialog::accept);
    ok->setDefault(true);
    layout->addLayout(ButtonRow({ok, cancel}));
}

void CDlgDokonceniInstalace::accept() {
    if (std::optional<Refusal> refusal = CheckUserName(m_nameEdit->Text(), m_name)) {
        ShowRefusal(m_ui, *refusal);
        m_nameEdit->setFocus();
        return;
    }
    QDialog::accept();
}

CDlgNastaveni::CDlgNastaveni(Mode mode, SettingsForm& form, Interaction& ui, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_form(form), m_ui(ui) {
    setWindowTitle(Qs(texts::kSettingsTitle));
    InstallSettingsHelp(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Qs(texts::kSettingsHeading), this));
    BuildSecurity(layout);

    auto* choices = new QGridLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    m_reportDisplay = AddChoices(left, texts::kReportDisplay, {texts::kReportNormal, texts::kReportFull});
    m_receiptMode = AddChoices(left, texts::kReceiptMode, {texts::kModeNew, texts::kModeTopUp});
    m_receiptSlip =
        AddChoices(right, texts::kReceiptSlip, {texts::kSlipAutomatic, texts::kSlipAsk, texts::kSlipNever});
    m_issueSlip =
        AddChoices(right, texts::kIssueSlip, {texts::kSlipAutomatic, texts::kSlipAsk, texts::kSlipNever});
    left->addStretch();
    choices->addLayout(left, 0, 0);
    choices->addLayout(right, 0, 1);
    layout->addLayout(choices);
    if (m_mode == Mode::Settings) BuildDefaultStore(layout);

    auto* ok = new QPushButton(Qs(texts::kOk), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    if (m_mode == Mode::FirstStart) {
        ok->setDefault(true);
        layout->addLayout(ButtonRow({ok}));
    } else {
        auto* original = new QPushButton(Qs(texts::kOriginal), this);
        auto* cancel = new QPushButton(Qs(texts::kCancel), this);
        connect(original, &QPushButton::clicked, this, [this] {
            Handle([this] {
                m_form.RestoreOriginal();
                return 0;
            });
        });
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        ok->setDefault(true);
        layout->addLayout(ButtonRow({ok, original, cancel}));
    }
    for (QButtonGroup* group : {m_reportDisplay, m_receiptSlip, m_issueSlip, m_receiptMode}) {
        connect(group, &QButtonGroup::idClicked, this, [this] { ReadWidgets(); });
    }
    ShowState();
}

void CDlgNastaveni::BuildSecurity(QLayout* layout) {
    auto* group = new QGroupBox(Qs(texts::kSecurity), this);
    auto* grid = new QGridLayout(group);
    m_passwordAtStart = new QCheckBox(Qs(texts::kPasswordAtStart), group);
    m_allowLock = new QCheckBox(Qs(texts::kAllowLock), group);
    grid->addWidget(m_passwordAtStart, 0, 0, 1, 3);
    grid->addWidget(m_allowLock, 1, 0, 1, 3);
    auto addField = [&](int row, const char* label, CQVEdit* edit) {
        auto* caption = new QLabel(Qs(label), group);
        caption->setBuddy(edit);
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1);
    };
    // Created top to bottom, which is also the tab order.
    if (m_mode == Mode::Settings) {
        m_present = PasswordEdit(group, kPasswordFieldLength);
        m_change = new QPushButton(Qs(texts::kChange), group);
    }
    m_new = PasswordEdit(group, kPasswordFieldLength);
    m_copy = PasswordEdit(group, kPasswordFieldLength);
    if (m_mode == Mode::Settings) {
        addField(2, texts::kPresentPassword, m_present);
        grid->addWidget(m_change, 2, 2);
        addField(3, texts::kNewPassword, m_new);
        connect(m_change, &QPushButton::clicked, this,
                [this] { Handle([this] { return m_form.ChangeClicked(); }); });
    } else {
        // At first start there is no present password: the new one is the access password.
        addField(2, texts::kPresentPassword, m_new);
    }
    addField(4, texts::kCopyPassword, m_copy);
    grid->setColumnStretch(1, 1);
    // Enter in a password field confirms the form, as it does everywhere else in it.
    for (CQVEdit* edit : {m_present, m_new, m_copy}) {
        if (edit) connect(edit, &CQVEdit::Completed, this, &QDialog::accept);
    }
    for (QCheckBox* box : {m_passwordAtStart, m_allowLock}) {
        connect(box, &QCheckBox::clicked, this,
                [this] { Handle([this] { return m_form.SwitchClicked(); }); });
    }
    layout->addWidget(group);
}

QButtonGroup* CDlgNastaveni::AddChoices(QLayout* layout, const char* title,
                                        std::initializer_list<const char*> choices) {
    auto* box = new QGroupBox(Qs(title), this);
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (const char* choice : choices) {
        auto* radio = new QRadioButton(Qs(choice), box);
        group->addButton(radio, id++);
        column->addWidget(radio);
    }
    layout->addWidget(box);
    return group;
}

void CDlgNastaveni::BuildDefaultStore(QLayout* layout) {
    auto* box = new QGroupBox(Qs(texts::kDefaultStore), this);
    auto* grid = new QGridLayout(box);
    m_noDefault = new QRadioButton(Qs(texts::kNoDefault), box);
    m_defaultFromList = new QRadioButton(Qs(texts::kDefaultFromList), box);
    m_stores = new QComboBox(box);
    for (const StoreEntry& store : m_form.Stores())
        m_stores->addItem(QString::fromStdString(store.name), store.id);
    grid->addWidget(m_noDefault, 0, 0, 1, 2);
    grid->addWidget(m_defaultFromList, 1, 0);
    grid->addWidget(m_stores, 1, 1);
    grid->setColumnStretch(1, 1);
    connect(m_noDefault, &QRadioButton::clicked, this, [this] {
        Handle([this] {
            m_form.NoDefaultChosen();
            return 0;
        });
    });
    connect(m_defaultFromList, &QRadioButton::clicked, this, [this] {
        Handle([this] {
            m_form.DefaultFromListChosen();
            return 0;
        });
    });
    connect(m_stores, &QComboBox::activated, this, [this] { ReadWidgets(); });
    layout->addWidget(box);
}

void CDlgNastaveni::Handle(const std::function<int()>& event) {
    ReadWidgets();
    int focus = event();
    ShowState();
    Focus(focus);
}

void CDlgNastaveni::ReadWidgets() {
    if (m_showing) return;
    SettingsFormState& state = m_form.State();
    state.passwordAtStart = m_passwordAtStart->isChecked();
    state.allowLock = m_allowLock->isChecked();
    if (m_present) state.presentPassword = m_present->Text();
    state.newPassword = m_new->Text();
    state.copyPassword = m_copy->Text();
    // A value no radio stands for (a file written by hand) stays as it was read.
    auto read = [](QButtonGroup* group, int32_t& value) {
        if (group->checkedId() >= 0) value = group->checkedId();
    };
    read(m_reportDisplay, state.reportDisplay);
    read(m_receiptSlip, state.receiptSlip);
    read(m_issueSlip, state.issueSlip);
    read(m_receiptMode, state.receiptMode);
    if (m_stores) state.defaultIndex = m_stores->currentIndex();
}

void CDlgNastaveni::ShowState() {
    m_showing = true;
    const SettingsFormState& state = m_form.State();
    SettingsFormEnabling enabling = m_form.Enabling();
    m_passwordAtStart->setChecked(state.passwordAtStart);
    m_allowLock->setChecked(state.allowLock);
    m_new->SetText(state.newPassword);
    m_copy->SetText(state.copyPassword);
    m_new->setEnabled(enabling.newPassword);
    m_copy->setEnabled(enabling.copyPassword);
    if (m_present) {
        m_present->SetText(state.presentPassword);
        m_present->setEnabled(enabling.presentPassword);
        m_change->setEnabled(enabling.change);
        m_change->setText(Qs(state.changeMode ? texts::kChangeBack : texts::kChange));
    }
    auto check = [](QButtonGroup* group, int id) {
        if (QAbstractButton* button = group->button(id)) button->setChecked(true);
    };
    check(m_reportDisplay, state.reportDisplay);
    check(m_receiptSlip, state.receiptSlip);
    check(m_issueSlip, state.issueSlip);
    check(m_receiptMode, state.receiptMode);
    if (m_stores) {
        (state.defaultFromList ? m_defaultFromList : m_noDefault)->setChecked(true);
        m_defaultFromList->setEnabled(enabling.defaultFromListRadio);
        m_stores->setEnabled(enabling.defaultList);
        m_stores->setCurrentIndex(state.defaultIndex);
    }
    m_showing = false;
}

void CDlgNastaveni::Focus(int field) {
    switch (field) {
        case kFieldPresentPassword:
            if (m_present) m_present->setFocus();
            break;
        case kFieldNewPassword:
            m_new->setFocus();
            break;
        case kFieldCopyPassword:
            m_copy->setFocus();
            break;
        default:
            break;
    }
}

void CDlgNastaveni::accept() {
    ReadWidgets();
    std::optional<Refusal> refusal = m_form.Confirm(m_result);
    ShowState();
    if (refusal) {
        ShowRefusal(m_ui, *refusal);
        Focus(refusal->field);
        return;
    }
    QDialog::accept();
}

CDlgKontrolaIdentity::CDlgKontrolaIdentity(Mode mode, const Settings& settings, Interaction& ui,
                                           QWidget* parent)
    : QDialog(parent),
      m_mode(mode),
      m_settings(settings),
      m_ui(ui),
      m_password(PasswordEdit(this, kIdentityFieldLength)) {
    setWindowTitle(Qs(texts::kIdentityTitle));
    InstallSettingsHelp(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Qs(texts::kIdentityHeading), this));
    auto* row = new QFormLayout;
    auto* label = new QLabel(Qs(texts::kPassword), this);
    label->setBuddy(m_password);
    row->addRow(label, m_password);
    layout->addLayout(row);
    auto* ok = new QPushButton(Qs(texts::kOk), this);
    auto* leave =
        new QPushButton(Qs(mode == Mode::Start ? texts::kIdentityCancel : texts::kIdentityEnd), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(leave, &QPushButton::clicked, this, [this] {
        if (m_mode == Mode::Start) {
            QDialog::reject();
        } else {
            done(kEndProgram);
        }
    });
    connect(m_password, &CQVEdit::Completed, this, &QDialog::accept);
    ok->setDefault(true);
    layout->addLayout(ButtonRow({ok, leave}));
    setMinimumWidth(340);
}

void CDlgKontrolaIdentity::accept() {
    if (std::optional<Refusal> refusal = CheckIdentity(m_settings, m_password->Text())) {
        ShowRefusal(m_ui, *refusal);
        m_password->setFocus();
        return;
    }
    QDialog::accept();
}

void CDlgKontrolaIdentity::reject() {
    // The lock gives way only to the right password or to "  Konec".
    if (m_mode == Mode::Start) QDialog::reject();
}

}  // namespace vemoly::gui
