#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include "core/app/SettingsFile.h"
#include "support/TestSupport.h"

namespace vemoly {
namespace {

uint32_t IntAt(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Settings Protected(std::string name, std::string password) {
    Settings settings;
    settings.userName = std::move(name);
    settings.password = std::move(password);
    settings.allowLock = 1;
    settings.reportDisplay = 1;
    settings.receiptSlip = 2;
    settings.issueSlip = 0;
    settings.receiptMode = 1;
    return settings;
}

TEST(SettingsFileTest, PasswordBlockEncoding) {
    PasswordBlock abc = EncodePassword("abc");
    EXPECT_EQ(abc[0], 1656u);
    EXPECT_EQ(abc[1], 1676u);
    EXPECT_EQ(abc[2], 1696u);
    for (size_t i = 3; i < abc.size(); ++i) EXPECT_EQ(abc[i], 0u);
    // A byte above 0x7F is widened as a signed character: 0xE1 becomes 65505.
    EXPECT_EQ(EncodePassword("\xE1")[0], 17u * 65505u + 7u);
    EXPECT_EQ(DecodePassword(EncodePassword("P\xE1\x9Aword-16-chars")), "P\xE1\x9Aword-16-chars");
}

TEST(SettingsFileTest, LayoutByteForByte) {
    Settings settings = Protected("Jan", "abc");
    std::string bytes = EncodeSettings(settings);
    ASSERT_EQ(bytes.size(), 204u + 3u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xC4\x20\x04\x00", 4));
    EXPECT_EQ(IntAt(bytes, 4), 1656u);
    EXPECT_EQ(IntAt(bytes, 68), 3u);
    EXPECT_EQ(bytes.substr(72, 3), "Jan");
    EXPECT_EQ(IntAt(bytes, 75), 0u);  // password at start
    EXPECT_EQ(IntAt(bytes, 79), 1u);  // allow lock
    EXPECT_EQ(IntAt(bytes, 83), 1u);
    EXPECT_EQ(IntAt(bytes, 87), 2u);
    EXPECT_EQ(IntAt(bytes, 91), 0u);
    EXPECT_EQ(IntAt(bytes, 95), 1u);
    EXPECT_EQ(bytes.substr(99, 104), std::string(104, '\0'));
    EXPECT_EQ(IntAt(bytes, 203), kSettingsMark);
}

TEST(SettingsFileTest, NoPasswordInUseWritesSixtyFourZeroBytes) {
    Settings settings;
    settings.password = "secret";  // kept by nobody: no switch asks for it
    std::string bytes = EncodeSettings(settings);
    EXPECT_EQ(bytes.substr(4, 64), std::string(64, '\0'));
    std::optional<Settings> back = DecodeSettings(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->password, "");
}

TEST(SettingsFileTest, AccentedNameAndPasswordRoundTrip) {
    test::TempDir dir;
    const std::string path = SettingsPath(dir.Path().string());
    Settings settings = Protected("Jiří Šťastný", "žluťoučký");
    ASSERT_TRUE(WriteSettings(path, settings));
    std::string bytes = ReadAll(path);
    EXPECT_EQ(IntAt(bytes, 68), 12u);  // code page 1250: one byte a letter
    EXPECT_EQ(bytes.substr(72, 4), "Ji\xF8\xED");
    std::optional<Settings> back = ReadSettings(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, settings);
}

// A settings file put together from the layout, byte by byte, without the program's writer.
std::string LittleEndian(uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

struct HandBuiltFile {
    std::vector<uint32_t> passwordBlock;  // the leading entries; the rest are zero
    std::string nameCp1250;
    std::vector<int32_t> values;  // the six switches and choices, in file order
    char reserved;                // every byte of the reserved block
    Settings expected;
};

std::string Bytes(const HandBuiltFile& file) {
    std::string bytes = LittleEndian(0x000420C4);
    for (size_t i = 0; i < 16; ++i)
        bytes += LittleEndian(i < file.passwordBlock.size() ? file.passwordBlock[i] : 0);
    bytes += LittleEndian(static_cast<uint32_t>(file.nameCp1250.size())) + file.nameCp1250;
    for (int32_t value : file.values) bytes += LittleEndian(static_cast<uint32_t>(value));
    return bytes + std::string(104, file.reserved) + LittleEndian(0x000420C4);
}

TEST(SettingsFileTest, HandBuiltFilesDecodeFieldByField) {
    const std::vector<uint32_t> abc = {1656, 1676, 1696};
    auto settings = [](std::string name, std::string password, std::vector<int32_t> values) {
        Settings expected;
        expected.userName = std::move(name);
        expected.password = std::move(password);
        expected.passwordAtStart = values[0];
        expected.allowLock = values[1];
        expected.reportDisplay = values[2];
        expected.receiptSlip = values[3];
        expected.issueSlip = values[4];
        expected.receiptMode = values[5];
        return expected;
    };
    const HandBuiltFile files[] = {
        // A block left over while both switches are off is no password.
        {abc, "Jan", {0, 0, 1, 2, 0, 1}, '\0', settings("Jan", "", {0, 0, 1, 2, 0, 1})},
        {abc, "Jan", {1, 0, 0, 1, 1, 0}, '\0', settings("Jan", "abc", {1, 0, 0, 1, 1, 0})},
        {abc, "", {0, 1, 0, 0, 2, 0}, '\0', settings("", "abc", {0, 1, 0, 0, 2, 0})},
        // Whatever the reserved block holds is skipped.
        {abc, "Jan", {1, 1, 1, 0, 0, 1}, '\xFF', settings("Jan", "abc", {1, 1, 1, 0, 0, 1})},
        // "Jiří" and a password "á" (0xE1 widened as a signed byte) in code page 1250.
        {{17u * 65505u + 7u},
         "Ji\xF8\xED",
         {1, 0, 0, 1, 1, 0},
         '\x01',
         settings("Jiří", "á", {1, 0, 0, 1, 1, 0})},
    };
    for (const HandBuiltFile& file : files) {
        std::optional<Settings> decoded = DecodeSettings(Bytes(file));
        ASSERT_TRUE(decoded) << file.expected.userName;
        EXPECT_EQ(*decoded, file.expected) << file.expected.userName << " " << decoded->password;
    }
}

TEST(SettingsFileTest, DamagedFilesAreMissing) {
    std::string good = EncodeSettings(Protected("Jan", "abc"));
    std::string badClosingMark = good;
    badClosingMark.back() = '\x01';
    std::string badOpeningMark = good;
    badOpeningMark[0] = '\0';
    std::string negativeLength = good;
    negativeLength[71] = '\xFF';
    for (const std::string& bytes :
         {badClosingMark, badOpeningMark, good.substr(0, good.size() - 1), negativeLength, std::string()}) {
        EXPECT_FALSE(DecodeSettings(bytes));
    }
    test::TempDir dir;
    EXPECT_FALSE(ReadSettings(dir.File(kSettingsFileName)));
}

TEST(SettingsFileTest, WrittenForTheOwnerOnlyAndReplacedWhole) {
    test::TempDir dir;
    const std::string path = SettingsPath(dir.Path().string());
    {
        std::ofstream old(path, std::ios::binary);
        old << "an older, longer file that the new settings replace completely";
    }
    ASSERT_TRUE(WriteSettings(path, Protected("Jan", "abc")));
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadAll(path).size(), 207u);
    // Nothing but the file and the writers' lock file is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"vemolset.dat", "vemolset.dat.lock"}));
    // A folder that does not exist cannot be written: nothing is left behind.
    EXPECT_FALSE(WriteSettings(dir.File("missing/vemolset.dat"), Settings{}));
}

// A folder, a FIFO (which must not hang the reader), a device without end and a file
// longer than any settings file: none is read, and none is replaced by the defaults.
TEST(SettingsFileTest, OnlyARegularFileOfTheLayoutsSizeIsRead) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        SettingsFileState state;
    };
    const Case cases[] = {
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         SettingsFileState::Unreadable},
        {"FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         SettingsFileState::Unreadable},
        {"endless device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         SettingsFileState::Unreadable},
        {"long file",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary)
                 << EncodeSettings(Protected("Jan", "abc")) << std::string(1 << 20, 'x');
         },
         SettingsFileState::Damaged},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        vemoly::test::TempDir dir;
        const std::string path = SettingsPath(dir.Path().string());
        test.make(path);
        SettingsFileContent content = ReadSettingsFile(path);
        EXPECT_EQ(content.state, test.state);
        EXPECT_EQ(content.settings, Settings{});
        EXPECT_FALSE(ReadSettings(path));
        std::optional<Refusal> refusal =
            UpdateSettings(path, [](Settings& settings) -> std::optional<Refusal> {
                settings.userName = "Jan";
                return std::nullopt;
            });
        if (test.state == SettingsFileState::Unreadable) {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->number, 11);
            EXPECT_NE(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::regular);
        } else {
            EXPECT_FALSE(refusal);  // a damaged file starts again from the defaults
            EXPECT_EQ(ReadSettings(path)->userName, "Jan");
        }
    }
}

// Two writers at once, each adding one to a number in the name fifty times, and a
// reader beside them: every change holds and the reader never meets a half-written file.
TEST(SettingsFileTest, WritersAtOnceTakeTurnsAndLoseNoChange) {
    vemoly::test::TempDir dir;
    const std::string path = SettingsPath(dir.Path().string());
    Settings start;
    start.userName = "0";
    ASSERT_TRUE(WriteSettings(path, start));
    std::atomic<bool> done = false;
    std::atomic<int> failures = 0, badReads = 0;
    auto writer = [&] {
        for (int i = 0; i < 50; ++i) {
            auto refusal = UpdateSettings(path, [](Settings& settings) -> std::optional<Refusal> {
                settings.userName = std::to_string(std::stoi(settings.userName) + 1);
                return std::nullopt;
            });
            if (refusal) ++failures;
        }
    };
    std::thread reader([&] {
        while (!done) {
            if (ReadSettingsFile(path).state != SettingsFileState::Read) ++badReads;
        }
    });
    std::thread first(writer), second(writer);
    first.join();
    second.join();
    done = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(badReads, 0);
    EXPECT_EQ(ReadSettings(path)->userName, "100");
}

// Links planted at the names a writer might use are never followed.
TEST(SettingsFileTest, PlantedLinksAreNotFollowed) {
    vemoly::test::TempDir dir;
    const std::string path = SettingsPath(dir.Path().string());
    const std::string victim = dir.File("victim");
    { std::ofstream(victim) << "keep me"; }
    std::filesystem::create_symlink(victim, path + ".new");
    EXPECT_TRUE(WriteSettings(path, Protected("Jan", "abc")));
    EXPECT_EQ(ReadSettings(path)->userName, "Jan");
    std::filesystem::remove(path + ".lock");
    std::filesystem::create_symlink(victim, path + ".lock");
    EXPECT_FALSE(WriteSettings(path, Protected("Eva", "abc")));
    EXPECT_EQ(ReadAll(victim), "keep me");
    EXPECT_EQ(ReadSettings(path)->userName, "Jan");
}

}  // namespace
}  // namespace vemoly
