#pragma once
// The rules of the settings forms: the first-start name form, the settings form (which
// also serves the first start, opened on the defaults), the identity check and saving.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Settings.h"
#include "core/codelists/Stores.h"
#include "core/store/Database.h"
#include "core/ui/Messages.h"

namespace vemoly {

// Fields of the settings forms that a refusal puts the focus into.
enum SettingsField {
    kFieldName = 1,
    kFieldPresentPassword,
    kFieldNewPassword,
    kFieldCopyPassword,
    kFieldPassword
};

constexpr size_t kUserNameLength = 64;
constexpr size_t kPasswordFieldLength = 16;
constexpr size_t kIdentityFieldLength = 32;

// First-start name form: the trimmed name, or message 5. Texts that no field could hold
// (UnstorableText) are refused everywhere the settings take text.
std::optional<Refusal> CheckUserName(const std::string& typed, std::string& name);

// A password of the settings: 3 to 16 characters, or message 7.
std::optional<Refusal> CheckPassword(const std::string& password);

// Identity check and lock: the typed text, untrimmed, must equal the password exactly.
std::optional<Refusal> CheckIdentity(const Settings& settings, const std::string& typed);

// What the widgets of the settings form show.
struct SettingsFormState {
    bool passwordAtStart = false;
    bool allowLock = false;
    int32_t reportDisplay = 0;
    int32_t receiptSlip = 1;
    int32_t issueSlip = 1;
    int32_t receiptMode = 0;
    std::string presentPassword, newPassword, copyPassword;
    bool changeMode = false;
    bool defaultFromList = false;  // "Vybraný ze seznamu" rather than "Není žádný..."
    int defaultIndex = -1;         // the selected drop-down item, -1 for none
};

struct SettingsFormEnabling {
    bool presentPassword = false;
    bool newPassword = false;
    bool copyPassword = false;
    bool change = false;
    bool defaultFromListRadio = false;
    bool defaultList = false;

    bool operator==(const SettingsFormEnabling&) const = default;
};

struct SettingsFormResult {
    Settings settings;
    int32_t defaultStore = -1;
};

class SettingsForm {
public:
    // `stores` in any order (the drop-down sorts them by name); `defaultStore` from IDS.
    SettingsForm(Settings settings, std::vector<StoreEntry> stores, int32_t defaultStore);

    // The form writes its widgets' values here before each event and shows it after.
    SettingsFormState& State() { return m_state; }
    const std::vector<StoreEntry>& Stores() const { return m_stores; }
    SettingsFormEnabling Enabling() const;

    // The events answer the field to put the focus into, 0 for none.
    int SwitchClicked();
    int ChangeClicked();
    void NoDefaultChosen();
    void DefaultFromListChosen();
    void RestoreOriginal();

    // "OK": the settings and default store to save, or what to tell the user.
    std::optional<Refusal> Confirm(SettingsFormResult& result);

private:
    bool AnySwitch() const { return m_state.passwordAtStart || m_state.allowLock; }
    bool SwitchesAsOpened() const;

    Settings m_settings;
    std::vector<StoreEntry> m_stores;
    SettingsFormState m_opened;
    SettingsFormState m_state;
    bool m_passwordInUse;
};

// Saves a confirmed settings form: the file first, then the default store in IDS.
// Message 11 when either failed; a part already written stays written.
std::optional<Refusal> SaveSettingsForm(const std::string& settingsPath, Database& db,
                                        const SettingsFormResult& result);

}  // namespace vemoly
