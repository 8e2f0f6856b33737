#include "core/app/SettingsForm.h"

#include <algorithm>

#include "core/app/SettingsFile.h"
#include "core/store/Change.h"
#include "core/store/Counters.h"
#include "core/store/TextCollation.h"
#include "core/ui/FieldRules.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

bool LengthAllowed(const std::string& password) {
    size_t length = CharacterCount(password);
    return length >= 3 && length <= kPasswordFieldLength;
}

// A new password and its copy (messages 7, 8 and 9).
std::optional<Refusal> CheckNewPassword(const std::string& password, const std::string& copy) {
    if (!LengthAllowed(password)) return Refuse(7, kFieldNewPassword);
    if (!LengthAllowed(copy)) return Refuse(8, kFieldCopyPassword);
    if (password != copy) return Refuse(9, kFieldNewPassword);
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> CheckUserName(const std::string& typed, std::string& name) {
    RequireFieldText(typed, kUserNameLength);
    name = Trim(typed);
    if (name.empty()) return Refuse(5, kFieldName);
    return std::nullopt;
}

std::optional<Refusal> CheckPassword(const std::string& password) {
    // Any length may be typed here; its check is message 7, not a field's limit.
    RequireFieldText(password, std::string::npos);
    if (!LengthAllowed(password)) return Refuse(7);
    return std::nullopt;
}

std::optional<Refusal> CheckIdentity(const Settings& settings, const std::string& typed) {
    if (typed != settings.password) return Refuse(12, kFieldPassword);
    return std::nullopt;
}

SettingsForm::SettingsForm(Settings settings, std::vector<StoreEntry> stores, int32_t defaultStore)
    : m_settings(std::move(settings)),
      m_stores(std::move(stores)),
      m_passwordInUse(m_settings.PasswordInUse()) {
    SortStores(m_stores, StoreColumn::Name);
    m_opened.passwordAtStart = m_settings.passwordAtStart == 1;
    m_opened.allowLock = m_settings.allowLock == 1;
    m_opened.reportDisplay = m_settings.reportDisplay;
    m_opened.receiptSlip = m_settings.receiptSlip;
    m_opened.issueSlip = m_settings.issueSlip;
    m_opened.receiptMode = m_settings.receiptMode;
    auto found = std::find_if(m_stores.begin(), m_stores.end(),
                              [&](const StoreEntry& store) { return store.id == defaultStore; });
    if (defaultStore != kNoStore && found != m_stores.end()) {
        m_opened.defaultFromList = true;
        m_opened.defaultIndex = static_cast<int>(found - m_stores.begin());
    }
    m_state = m_opened;
}

bool SettingsForm::SwitchesAsOpened() const {
    return m_state.passwordAtStart == m_opened.passwordAtStart && m_state.allowLock == m_opened.allowLock;
}

SettingsFormEnabling SettingsForm::Enabling() const {
    SettingsFormEnabling enabling;
    if (!m_passwordInUse) {
        enabling.newPassword = enabling.copyPassword = AnySwitch();
    } else if (!m_state.changeMode) {
        enabling.presentPassword = !SwitchesAsOpened();
        enabling.change = AnySwitch();
    } else {
        enabling.presentPassword = true;
        enabling.newPassword = enabling.copyPassword = AnySwitch();
        enabling.change = AnySwitch();
    }
    enabling.defaultFromListRadio = !m_stores.empty();
    enabling.defaultList = !m_stores.empty() && m_state.defaultFromList;
    return enabling;
}

int SettingsForm::SwitchClicked() {
    if (!m_passwordInUse) {
        if (!AnySwitch()) {
            m_state.newPassword.clear();
            m_state.copyPassword.clear();
            return 0;
        }
        // The first switch ticked asks for the new password at once.
        bool oneTicked = m_state.passwordAtStart != m_state.allowLock;
        return oneTicked ? kFieldNewPassword : 0;
    }
    if (SwitchesAsOpened()) m_state.presentPassword.clear();
    if (m_state.changeMode && !AnySwitch()) {
        m_state.changeMode = false;
        m_state.newPassword.clear();
        m_state.copyPassword.clear();
    }
    return 0;
}

int SettingsForm::ChangeClicked() {
    m_state.changeMode = !m_state.changeMode;
    if (m_state.changeMode) return kFieldPresentPassword;
    m_state.newPassword.clear();
    m_state.copyPassword.clear();
    if (SwitchesAsOpened()) m_state.presentPassword.clear();
    return 0;
}

void SettingsForm::NoDefaultChosen() {
    m_state.defaultFromList = false;
    m_state.defaultIndex = -1;
}

void SettingsForm::DefaultFromListChosen() {
    m_state.defaultFromList = true;
    m_state.defaultIndex = m_stores.empty() ? -1 : 0;
}

void SettingsForm::RestoreOriginal() { m_state = m_opened; }

std::optional<Refusal> SettingsForm::Confirm(SettingsFormResult& result) {
    m_state.presentPassword = Trim(m_state.presentPassword);
    m_state.newPassword = Trim(m_state.newPassword);
    m_state.copyPassword = Trim(m_state.copyPassword);

    bool presentRequired = m_state.changeMode || (!SwitchesAsOpened() && m_passwordInUse);
    if (presentRequired && m_state.presentPassword != m_settings.password)
        return Refuse(10, kFieldPresentPassword);

    Settings settings = m_settings;
    bool keepsPassword = !m_state.changeMode && (SwitchesAsOpened() || m_passwordInUse);
    if (!keepsPassword) {
        if (std::optional<Refusal> refusal = CheckNewPassword(m_state.newPassword, m_state.copyPassword)) {
            return refusal;
        }
        settings.password = m_state.newPassword;
    }
    settings.passwordAtStart = m_state.passwordAtStart ? 1 : 0;
    settings.allowLock = m_state.allowLock ? 1 : 0;
    settings.reportDisplay = m_state.reportDisplay;
    settings.receiptSlip = m_state.receiptSlip;
    settings.issueSlip = m_state.issueSlip;
    settings.receiptMode = m_state.receiptMode;
    // A password no switch asks for is not kept: the file stores none then either.
    if (!settings.PasswordInUse()) settings.password.clear();

    result.settings = settings;
    bool hasDefault = m_state.defaultIndex >= 0 && m_state.defaultIndex < static_cast<int>(m_stores.size());
    result.defaultStore = hasDefault ? m_stores[m_state.defaultIndex].id : kNoStore;
    return std::nullopt;
}

std::optional<Refusal> SaveSettingsForm(const std::string& settingsPath, Database& db,
                                        const SettingsFormResult& result) {
    if (!WriteSettings(settingsPath, result.settings)) return Refuse(11);
    std::optional<Refusal> refusal = RunChange(db, 11, [&]() -> std::optional<Refusal> {
        WriteDefaultStore(db, result.defaultStore);
        return std::nullopt;
    });
    return refusal;
}

}  // namespace vemoly
