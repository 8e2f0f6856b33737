// The commands that draw with Qt run in a module of their own: a program without it refuses
// them with the reason and runs every other command, and the program itself needs no Qt.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/CliRunner.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

TEST(PaintModuleTest, WithoutTheModuleOnlyTheCommandsThatDrawAreRefused) {
    TempDir alone;
    std::filesystem::path program = alone.Path() / "vemoly-cli";
    std::filesystem::copy_file(VEMOLY_CLI_PATH, program);
    CliRunner cli(ProgramDir::AfterFirstStart, program);
    ASSERT_EQ(cli.Run({"store", "add", "Sklad"}).status, 0);
    EXPECT_EQ(cli.Run({"receive", "--store", "Sklad", "--date", "10.3.2007", "K1;Kladivo;5;120"}).out, "1\n");
    EXPECT_EQ(cli.Run({"print", "stores", "--help"}).status, 0);

    const std::string refusal =
        "message 0\nModul pro tisk a grafy nebyl nalezen (hledán jako " +
        (std::filesystem::canonical(alone.Path()) / "libvemoly_cli_paint.so").string() + " ani ";
    std::filesystem::path file = cli.Dir() / "obrazek";
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"print", "stores", "--pdf", file.string()},
          std::vector<std::string>{"chart", "--store", "Sklad", "K1", "--png", file.string()}}) {
        CliResult refused = cli.Run(words);
        EXPECT_EQ(refused.status, 3) << words[0];
        EXPECT_EQ(refused.err.substr(0, refusal.size()), refusal);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST(PaintModuleTest, TheProgramNeedsNoQtLibrary) {
    CommandResult needed = RunCommand("readelf -d '" VEMOLY_CLI_PATH "'");
    ASSERT_EQ(needed.status, 0);
    EXPECT_NE(needed.out.find("libsqlite3"), std::string::npos) << needed.out;
    EXPECT_EQ(needed.out.find("libQt6"), std::string::npos) << needed.out;
}

}  // namespace
}  // namespace vemoly::test
