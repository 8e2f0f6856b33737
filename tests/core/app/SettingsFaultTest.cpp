#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/app/SettingsFile.h"
#include "core/app/SettingsForm.h"
#include "support/TestSupport.h"

namespace vemoly {
namespace {

// File calls of which the Nth fails with an I/O error; the others are the system's.
struct FaultPlan {
    int failAt = 0;
    int calls = 0;
    bool renamed = false;   // a rename went through before the fault
    int newFile = -1;       // the descriptor of the new file while it is open
    bool harmless = false;  // the fault closed another descriptor: nothing of the save rests on it
    std::vector<std::string> syncsAndRenames;  // in their order: "new file", "folder", "rename"

    bool FailsNow() {
        if (++calls != failAt) return false;
        errno = EIO;
        return true;
    }
};
FaultPlan plan;

const SettingsFileCalls kFaultyCalls{
    [](const char* path, int flags, mode_t mode) {
        return plan.FailsNow() ? -1 : SystemSettingsFileCalls().open(path, flags, mode);
    },
    [](int fd, int operation) {
        return plan.FailsNow() ? -1 : SystemSettingsFileCalls().lock(fd, operation);
    },
    [](char* pattern, int flags) {
        if (plan.FailsNow()) return -1;
        plan.newFile = SystemSettingsFileCalls().makeTemporary(pattern, flags);
        return plan.newFile;
    },
    [](int fd, const void* bytes, size_t count) {
        return plan.FailsNow() ? ssize_t{-1} : SystemSettingsFileCalls().write(fd, bytes, count);
    },
    [](int fd) {
        if (plan.FailsNow()) return -1;
        plan.syncsAndRenames.push_back(fd == plan.newFile ? "new file" : "folder");
        return SystemSettingsFileCalls().sync(fd);
    },
    [](int fd) {
        // The descriptor is closed even when the call reports a failure, as close(2) does.
        // Its number may come back with the next descriptor.
        bool newFile = fd == plan.newFile;
        if (newFile) plan.newFile = -1;
        int closed = SystemSettingsFileCalls().close(fd);
        if (!plan.FailsNow()) return closed;
        plan.harmless = !newFile;
        return -1;
    },
    [](const char* from, const char* to) {
        if (plan.FailsNow()) return -1;
        int renamed = SystemSettingsFileCalls().rename(from, to);
        plan.renamed = plan.renamed || renamed == 0;
        plan.syncsAndRenames.push_back("rename");
        return renamed;
    },
};

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The files of the settings in the folder (the database's own files aside).
std::vector<std::string> SettingsNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(kSettingsFileName)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

Settings Named(const std::string& name) {
    Settings settings;
    settings.userName = name;
    settings.reportDisplay = 1;
    return settings;
}

using SettingsSave =
    std::function<std::optional<Refusal>(const std::string& path, Database& db, const Settings&)>;

using SettingsFaultTest = test::DbTest;
using test::MessageOf;

// Each file call of a settings save fails in turn, from the first until the save makes no
// call that fails. A failed save reports message 11 and leaves the previous file's bytes
// (or, once the rename went through and the folder's sync failed, the new file whole,
// which the program reads from then on), and no file of its own beside it; the next save
// without faults holds.
TEST_F(SettingsFaultTest, EveryFailedFileCallLeavesThePreviousFileAndReportsIt) {
    const std::vector<std::pair<const char*, SettingsSave>> saves = {
        {"the settings form",
         [](const std::string& path, Database& db, const Settings& settings) {
             return SaveSettingsForm(path, db, {settings, -1});
         }},
        {"a change of the settings",
         [](const std::string& path, Database&, const Settings& settings) {
             return UpdateSettings(path, [&](Settings& changed) -> std::optional<Refusal> {
                 changed = settings;
                 return std::nullopt;
             });
         }},
    };
    const std::string path = SettingsPath(dir.Path().string());
    const std::vector<std::string> kSettingsNames = {"vemolset.dat", "vemolset.dat.lock"};
    int faultPoints = 0;
    for (const auto& [what, save] : saves) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(WriteSettings(path, Named("dřívější")));
        const std::string previous = ReadAll(path);
        const std::string wanted = EncodeSettings(Named("nový"));
        for (int failAt = 1;; ++failAt) {
            SCOPED_TRACE(failAt);
            plan = FaultPlan{};
            plan.failAt = failAt;
            UseSettingsFileCalls(kFaultyCalls);
            std::optional<Refusal> refusal = save(path, Db(), Named("nový"));
            UseSettingsFileCalls(SystemSettingsFileCalls());
            if (plan.calls < failAt) {
                EXPECT_EQ(MessageOf(refusal), 0);
                EXPECT_EQ(ReadAll(path), wanted);
                // On the disk before it takes the old one's name, and the name on the disk after.
                EXPECT_EQ(plan.syncsAndRenames, (std::vector<std::string>{"new file", "rename", "folder"}));
                break;
            }
            ++faultPoints;
            const std::string now = ReadAll(path);
            if (plan.harmless) {
                EXPECT_EQ(MessageOf(refusal), 0);
                EXPECT_EQ(now, wanted);
            } else {
                EXPECT_EQ(MessageOf(refusal), 11);
                EXPECT_EQ(now, plan.renamed ? wanted : previous);
            }
            EXPECT_EQ(SettingsNames(dir.Path()), kSettingsNames);
            EXPECT_EQ(MessageOf(save(path, Db(), Named("nový"))), 0);
            EXPECT_EQ(ReadAll(path), wanted);
            ASSERT_TRUE(WriteSettings(path, Named("dřívější")));
            ASSERT_LT(failAt, 100) << "the save never ends its file calls";
        }
    }
    // The writers' lock, the new file, its write, sync and close, the rename and the
    // folder's sync, for both ways in.
    EXPECT_GE(faultPoints, 2 * 9);
    std::printf("settings save fault points tried: %d\n", faultPoints);
}

}  // namespace
}  // namespace vemoly
