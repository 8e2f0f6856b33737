#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/UserDataDirectory.h"
#include "support/TestSupport.h"

namespace vemoly {
namespace {

TEST(UserDataDirectoryTest, XdgDataHomeWhenAbsoluteElseLocalShareCreatedWhenMissing) {
    test::TempDir dir;
    const std::string home = (dir.Path() / "home").string();
    const std::string dataHome = (dir.Path() / "data").string();
    struct Case {
        const char* xdgDataHome;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {dataHome.c_str(), dataHome + "/vemoly"},
             {nullptr, home + "/.local/share/vemoly"},
             {"", home + "/.local/share/vemoly"},
             {"relative/data", home + "/.local/share/vemoly"},
         }) {
        SCOPED_TRACE(c.xdgDataHome ? c.xdgDataHome : "(unset)");
        EXPECT_EQ(UserDataDirectory(c.xdgDataHome, home.c_str()), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
    EXPECT_FALSE(std::filesystem::exists("relative/data"));
}

}  // namespace
}  // namespace vemoly
