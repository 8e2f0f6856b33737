#include <gtest/gtest.h>

#include <functional>

#include "core/app/SettingsFile.h"
#include "core/app/SettingsForm.h"
#include "core/store/Counters.h"
#include "support/TestSupport.h"

namespace vemoly {
namespace {

Settings WithPassword() {
    Settings settings;
    settings.password = "tajne";
    settings.passwordAtStart = 1;
    return settings;
}

struct EnablingCase {
    const char* what;
    Settings settings;
    std::function<void(SettingsForm&)> act;
    SettingsFormEnabling expected;
};

TEST(SettingsFormTest, PasswordFieldEnabling) {
    auto tickLock = [](SettingsForm& form) {
        form.State().allowLock = true;
        form.SwitchClicked();
    };
    auto untickStart = [](SettingsForm& form) {
        form.State().passwordAtStart = false;
        form.SwitchClicked();
    };
    const std::vector<EnablingCase> cases = {
        {"no password, as opened",
         Settings{},
         [](SettingsForm&) {},
         {false, false, false, false, true, true}},
        {"no password, lock ticked", Settings{}, tickLock, {false, true, true, false, true, true}},
        {"password, as opened",
         WithPassword(),
         [](SettingsForm&) {},
         {false, false, false, true, true, true}},
        {"password, lock ticked", WithPassword(), tickLock, {true, false, false, true, true, true}},
        {"password, both unticked", WithPassword(), untickStart, {true, false, false, false, true, true}},
        {"password, change mode",
         WithPassword(),
         [](SettingsForm& form) { form.ChangeClicked(); },
         {true, true, true, true, true, true}},
        {"change mode ended by unticking both",
         WithPassword(),
         [&](SettingsForm& form) {
             form.ChangeClicked();
             untickStart(form);
         },
         {true, false, false, false, true, true}},
    };
    for (const EnablingCase& c : cases) {
        SettingsForm form(c.settings, {{4, "Sklad", ""}}, 4);
        c.act(form);
        EXPECT_EQ(form.Enabling(), c.expected) << c.what;
    }
}

struct ConfirmCase {
    const char* what;
    Settings settings;
    std::function<void(SettingsForm&)> act;
    int message;  // 0: confirmed
    int field;
    std::string password;  // the password saved
};

TEST(SettingsFormTest, ConfirmRules) {
    auto type = [](bool start, bool lock, std::string present, std::string fresh, std::string copy) {
        return [=](SettingsForm& form) {
            form.State().passwordAtStart = start;
            form.State().allowLock = lock;
            form.SwitchClicked();
            form.State().presentPassword = present;
            form.State().newPassword = fresh;
            form.State().copyPassword = copy;
        };
    };
    auto change = [](std::string present, std::string fresh, std::string copy) {
        return [=](SettingsForm& form) {
            form.ChangeClicked();
            form.State().presentPassword = present;
            form.State().newPassword = fresh;
            form.State().copyPassword = copy;
        };
    };
    const std::vector<ConfirmCase> cases = {
        {"nothing to protect", Settings{}, type(false, false, "", "", ""), 0, 0, ""},
        {"new lock needs a new password", Settings{}, type(false, true, "", "ab", "ab"), 7, kFieldNewPassword,
         ""},
        {"three characters are enough", Settings{}, type(false, true, "", " abc ", "abc"), 0, 0, "abc"},
        {"copy too long", Settings{}, type(true, false, "", "abc", std::string(17, 'x')), 8,
         kFieldCopyPassword, ""},
        {"copy differs", Settings{}, type(true, false, "", "abcd", "abce"), 9, kFieldNewPassword, ""},
        {"password kept when the switches stay", WithPassword(), type(true, false, "", "", ""), 0, 0,
         "tajne"},
        {"switch change needs the present password", WithPassword(), type(true, true, "spatne", "", ""), 10,
         kFieldPresentPassword, ""},
        {"switch change with the present password", WithPassword(), type(true, true, "tajne", "", ""), 0, 0,
         "tajne"},
        {"protection turned off", WithPassword(), type(false, false, "tajne", "", ""), 0, 0, ""},
        {"letter case counts", WithPassword(), change("TAJNE", "nove", "nove"), 10, kFieldPresentPassword,
         ""},
        {"changed password", WithPassword(), change("tajne", "nove", "nove"), 0, 0, "nove"},
        {"changed password checked", WithPassword(), change("tajne", "nove", "novy"), 9, kFieldNewPassword,
         ""},
    };
    for (const ConfirmCase& c : cases) {
        SettingsForm form(c.settings, {}, kNoStore);
        c.act(form);
        SettingsFormResult result;
        std::optional<Refusal> refusal = form.Confirm(result);
        if (c.message != 0) {
            ASSERT_TRUE(refusal) << c.what;
            EXPECT_EQ(refusal->number, c.message) << c.what;
            EXPECT_EQ(refusal->field, c.field) << c.what;
        } else {
            ASSERT_FALSE(refusal) << c.what;
            EXPECT_EQ(result.settings.password, c.password) << c.what;
        }
    }
}

TEST(SettingsFormTest, SwitchesEmptyTheFieldsTheyDisable) {
    SettingsForm fresh(Settings{}, {}, kNoStore);
    fresh.State().passwordAtStart = true;
    EXPECT_EQ(fresh.SwitchClicked(), kFieldNewPassword);
    fresh.State().newPassword = fresh.State().copyPassword = "abc";
    fresh.State().passwordAtStart = false;
    EXPECT_EQ(fresh.SwitchClicked(), 0);
    EXPECT_EQ(fresh.State().newPassword, "");
    EXPECT_EQ(fresh.State().copyPassword, "");

    SettingsForm used(WithPassword(), {}, kNoStore);
    used.State().allowLock = true;
    used.SwitchClicked();
    used.State().presentPassword = "tajne";
    used.State().allowLock = false;
    used.SwitchClicked();
    EXPECT_EQ(used.State().presentPassword, "");  // back as opened
    EXPECT_EQ(used.ChangeClicked(), kFieldPresentPassword);
    used.State().newPassword = "nove";
    used.ChangeClicked();
    EXPECT_FALSE(used.State().changeMode);
    EXPECT_EQ(used.State().newPassword, "");
}

TEST(SettingsFormTest, DefaultStoreChoice) {
    std::vector<StoreEntry> stores = {{1, "Zámek", ""}, {2, "Čtvrtý", ""}, {3, "Cukrárna", ""}};
    SettingsForm form(Settings{}, stores, 1);
    ASSERT_EQ(form.Stores().size(), 3u);
    EXPECT_EQ(form.Stores()[0].name, "Cukrárna");  // sorted by name, Czech collation
    EXPECT_EQ(form.Stores()[1].name, "Čtvrtý");
    EXPECT_TRUE(form.State().defaultFromList);
    EXPECT_EQ(form.State().defaultIndex, 2);

    form.NoDefaultChosen();
    EXPECT_FALSE(form.Enabling().defaultList);
    SettingsFormResult result;
    ASSERT_FALSE(form.Confirm(result));
    EXPECT_EQ(result.defaultStore, kNoStore);

    form.DefaultFromListChosen();
    ASSERT_FALSE(form.Confirm(result));
    EXPECT_EQ(result.defaultStore, 3);

    form.State().allowLock = true;
    form.RestoreOriginal();
    EXPECT_FALSE(form.State().allowLock);
    EXPECT_EQ(form.State().defaultIndex, 2);

    SettingsForm missingDefault(Settings{}, stores, 9);
    EXPECT_FALSE(missingDefault.State().defaultFromList);
    EXPECT_EQ(missingDefault.State().defaultIndex, -1);
    SettingsForm noStores(Settings{}, {}, kNoStore);
    EXPECT_FALSE(noStores.Enabling().defaultFromListRadio);
}

TEST(SettingsFormTest, NameAndIdentityChecks) {
    std::string name;
    EXPECT_EQ(test::MessageOf(CheckUserName("   ", name)), 5);
    EXPECT_FALSE(CheckUserName("  Jan Novák ", name));
    EXPECT_EQ(name, "Jan Novák");
    Settings settings = WithPassword();
    EXPECT_FALSE(CheckIdentity(settings, "tajne"));
    EXPECT_EQ(test::MessageOf(CheckIdentity(settings, " tajne")), 12);
    EXPECT_EQ(test::MessageOf(CheckIdentity(settings, "Tajne")), 12);
}

class SettingsSaveTest : public test::DbTest {};

TEST_F(SettingsSaveTest, FileThenDefaultStore) {
    int32_t store = test::AddRow(*doc, test::TestStore{.name = "Sklad"});
    const std::string path = SettingsPath(dir.Path().string());
    SettingsFormResult result{WithPassword(), store};
    ASSERT_FALSE(SaveSettingsForm(path, Db(), result));
    EXPECT_EQ(ReadSettings(path), result.settings);
    EXPECT_EQ(ReadDefaultStore(Db()), store);

    result.defaultStore = kNoStore;
    std::optional<Refusal> refusal = SaveSettingsForm(dir.File("missing/vemolset.dat"), Db(), result);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->number, 11);
    EXPECT_EQ(ReadDefaultStore(Db()), store);  // the file comes first
}

}  // namespace
}  // namespace vemoly
