// The stock chart written as a PNG file without a display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

// The width and height in a PNG file's header, or {0, 0} when it is no PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(signature, signature + 8, header)) return {0, 0};
    auto word = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               uint32_t(header[at + 3]);
    };
    return {word(16), word(20)};
}

TEST(ChartCommandsTest, WritesThePictureOfTheChosenDays) {
    CliRunner cli;
    ASSERT_EQ(cli.Run({"store", "add", "Sklad"}).status, 0);
    ASSERT_EQ(cli.Run({"client", "add", "--store", "Sklad", "NOV", "Jan", "Novák"}).status, 0);
    ASSERT_EQ(cli.Run({"receive", "--store", "Sklad", "--date", "10.3.2007", "K1;Kladivo;5;120"}).status, 0);
    ASSERT_EQ(
        cli.Run({"issue", "--store", "Sklad", "--client", "NOV", "--date", "12.3.2007", "K1;1;2"}).status, 0);
    std::filesystem::path png = cli.Dir() / "graf.png";

    CliResult written = cli.Run({"chart", "--store", "Sklad", "k1", "--png", png.string(), "--from",
                                 "1.3.2007", "--to", "31.3.2007"});
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "31\n");  // the days shown
    EXPECT_EQ(PngSize(png), (std::pair<uint32_t, uint32_t>{1200, 700}));

    struct Case {
        std::vector<std::string> words;
        int status;
        const char* err;
    };
    for (const Case& c :
         {Case{{"K9"}, 3, "message 79\n"}, Case{{"K1", "--from", "32.1.2007"}, 3, "message 101\n"},
          Case{{"K1", "--from", "1.4.2007", "--to", "1.3.2007"}, 3, "message 0\n"}}) {
        std::filesystem::remove(png);
        std::vector<std::string> words{"chart", "--store", "Sklad", "--png", png.string()};
        words.insert(words.end(), c.words.begin(), c.words.end());
        CliResult refused = cli.Run(words);
        EXPECT_EQ(refused.status, c.status) << c.words[0];
        EXPECT_EQ(refused.err.substr(0, refused.err.find('\n') + 1), c.err);
        EXPECT_FALSE(std::filesystem::exists(png));
    }
    EXPECT_EQ(cli.Run({"chart", "--store", "Sklad", "K1"}).status, 2);
}

}  // namespace
}  // namespace vemoly::test
