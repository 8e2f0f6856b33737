// The commands that draw with Qt run in a module of their own: a program without it, or with
// one that does not load, refuses them with the reason and runs every other command, and
// the program itself needs no Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

// A module that is no shared object (a cut copy, another machine's file) is refused with
// the reason, never run.
TEST(PaintModuleTest, AModuleThatDoesNotLoadIsRefusedWithTheReason) {
    TempDir beside;
    std::filesystem::path program = beside.Path() / "vemoly-cli";
    std::filesystem::copy_file(VEMOLY_CLI_PATH, program);
    std::ofstream(beside.Path() / "libvemoly_cli_paint.so") << "not a module";
    CliRunner cli(ProgramDir::AfterFirstStart, program);
    std::filesystem::path pdf = cli.Dir() / "vemoly.pdf";
    CliResult refused = cli.Run({"print", "stores", "--pdf", pdf.string()});
    EXPECT_EQ(refused.status, 3);
    const std::string reason = "message 0\nModul pro tisk a grafy nelze načíst: ";
    EXPECT_EQ(refused.err.substr(0, reason.size()), reason) << refused.err;
    EXPECT_NE(refused.err.find("libvemoly_cli_paint.so"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(PaintModuleTest, TheProgramNeedsNoQtLibrary) {
    CommandResult needed = RunCommand("readelf -d '" VEMOLY_CLI_PATH "'");
    ASSERT_EQ(needed.status, 0);
    EXPECT_NE(needed.out.find("libsqlite3"), std::string::npos) << needed.out;
    EXPECT_EQ(needed.out.find("libQt6"), std::string::npos) << needed.out;
}

}  // namespace
}  // namespace vemoly::test
