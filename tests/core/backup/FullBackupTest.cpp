#include "core/backup/FullBackup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <thread>

#include "core/backup/BackupTexts.h"
#include "core/backup/DatabaseReplace.h"
#include "core/store/DateValue.h"
#include "core/ui/TextPattern.h"
#include "support/BackupSupport.h"
#include "common/TestRows.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

namespace fs = std::filesystem;
namespace texts = backup_texts;

std::string ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Answers the worker's questions as a test scripts them and records what it was asked.
class TestChannel : public BackupChannel {
public:
    explicit TestChannel(Interaction& ui) : BackupChannel(ui) {}
    void Progress(uint64_t total, uint64_t done) override {
        percents.push_back(ProgressPercent(total, done));
        if (cancelAtProgress && percents.size() == cancelAtProgress) Cancel();
    }
    bool Retry(const std::string& question) override {
        questions.push_back(question);
        if (beforeRetry) beforeRetry();
        return retries > 0 && retries-- > 0;
    }
    bool NextMedium(const std::string& prompt) override {
        prompts.push_back(prompt);
        return true;
    }
    bool Confirm(const std::string& question) override {
        questions.push_back(question);
        return confirm;
    }

    std::vector<int> percents;
    std::vector<std::string> questions, prompts;
    size_t cancelAtProgress = 0;
    int retries = 0;
    bool confirm = true;
    std::function<void()> beforeRetry;
};

TEST(BackupMediumTest, SplittingCutsChunksOf1400000Bytes) {
    struct Case {
        uint32_t length;
        bool split;
        std::vector<std::pair<uint32_t, uint32_t>> chunks;  // offset, length
    } cases[] = {
        {1'400'000, true, {{0, 1'400'000}}},
        {1'400'001, true, {{0, 1'400'000}, {1'400'000, 1}}},
        {2'800'001, true, {{0, 1'400'000}, {1'400'000, 1'400'000}, {2'800'000, 1}}},
        {0, true, {{0, 0}}},
        {2'800'001, false, {{0, 2'800'001}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<MediumHeader> media = PlanMedia(c.length, c.split, 20070305, 77);
        ASSERT_EQ(media.size(), c.chunks.size());
        for (uint32_t i = 0; i < media.size(); ++i) {
            EXPECT_EQ(media[i].chunkOffset, c.chunks[i].first);
            EXPECT_EQ(media[i].chunkLength, c.chunks[i].second);
            EXPECT_EQ(media[i].mediumIndex, i);
            EXPECT_EQ(media[i].mediaCount, c.chunks.size());
            EXPECT_EQ(media[i].totalLength, c.length);
            EXPECT_TRUE(FitsSeries(media[0], media[i], i, c.chunks[i].first));
        }
    }
}

TEST(BackupMediumTest, HeaderIsEightLittleEndianWords) {
    MediumHeader header{1'400'000, 1, 1'400'001, 2, 1, 20070305, kHeaderMagic, 0x01020304};
    std::array<uint8_t, 32> expected = {0xC0, 0x5C, 0x15, 0x00, 0x01, 0x00, 0x00, 0x00, 0xC1, 0x5C, 0x15,
                                        0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xA1, 0x3F,
                                        0x32, 0x01, 0x33, 0xCC, 0x00, 0xCC, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(EncodeHeader(header), expected);
    MediumHeader decoded = DecodeHeader(expected);
    EXPECT_EQ(EncodeHeader(decoded), expected);
    EXPECT_EQ(EncodeWord(kTrailerMagic), (std::array<uint8_t, 4>{0x00, 0xCC, 0x33, 0xCC}));
}

TEST(BackupMediumTest, MediaAreNamedFromTheBaseOfThePath) {
    EXPECT_EQ(MediumBase("/d/Export/Zaloha.vml"), "/d/Export/Zaloha.");
    EXPECT_EQ(MediumBase("/d/Export/zaloha.2007.bak"), "/d/Export/zaloha.2007.");
    // Only the file name's dot counts: a dot in a folder name does not cut the path.
    EXPECT_EQ(MediumBase("/home/jan.novak/Zaloha"), "/home/jan.novak/Zaloha");
    EXPECT_EQ(MediumName("/m/Zaloha.", 0), "/m/Zaloha.vml");
    EXPECT_EQ(MediumName("/m/Zaloha.", 1), "/m/Zaloha.v00");
    EXPECT_EQ(MediumName("/m/Zaloha.", 12), "/m/Zaloha.v11");
    EXPECT_EQ(MediumName("/m/Zaloha", 0), "/m/Zalohavml");
}

TEST(BackupMediumTest, ProgressIsRoundedAndClamped) {
    EXPECT_EQ(ProgressPercent(200, 1), 1);  // 0.5 rounds up
    EXPECT_EQ(ProgressPercent(3, 2), 67);
    EXPECT_EQ(ProgressPercent(10, 20), 100);
    EXPECT_EQ(ProgressPercent(0, 0), 100);
    EXPECT_EQ(PercentLabel(42), "42 % hotovo");
}

// A medium is written in blocks that cut across its header, its chunk and its trailer
// anywhere; each block holds the medium's bytes from where it begins.
TEST(BackupMediumTest, AnyRangeOfAMediumHoldsItsBytes) {
    TempDir dir;
    std::string database;
    for (int i = 0; i < 100; ++i) database += static_cast<char>('A' + i % 26);
    WriteBytes(dir.Path() / "Vemol.mdb", database);
    FileHandle file(::open(dir.File("Vemol.mdb").c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(file.IsOpen());
    const MediumHeader header{10, 50, 100, 2, 0, 20070305, kHeaderMagic, 77};
    const std::array<uint8_t, 32> head = EncodeHeader(header);
    const std::array<uint8_t, 4> trailer = EncodeWord(kTrailerMagic);
    const std::string medium = std::string(head.begin(), head.end()) + database.substr(10, 50) +
                               std::string(trailer.begin(), trailer.end());
    ASSERT_EQ(MediumSize(header), medium.size());
    struct Case {
        const char* what;
        uint64_t at;
        size_t size;
    } cases[] = {
        {"whole medium", 0, 86},      {"inside the header", 3, 20},   {"header into chunk", 20, 30},
        {"inside the chunk", 40, 10}, {"chunk into trailer", 70, 14}, {"inside the trailer", 83, 2},
        {"nothing", 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string block(c.size, '?');
        ASSERT_TRUE(
            ReadMediumBytes(header, file.Get(), c.at, reinterpret_cast<uint8_t*>(block.data()), c.size));
        EXPECT_EQ(block, medium.substr(c.at, c.size));
    }
    // A database file that ends before the chunk does.
    MediumHeader beyond = header;
    beyond.chunkOffset = 80;
    std::string block(40, '?');
    EXPECT_FALSE(ReadMediumBytes(beyond, file.Get(), 40, reinterpret_cast<uint8_t*>(block.data()), 40));
}

class FullBackupTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        AddRow(*doc, TestStore{.name = "Dílna"});
    }

    // Makes the database file longer than two chunks of a series.
    void GrowDatabase() {
        Db().Execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2400) "
            "INSERT INTO LIDE (JMENO, PRIJMENI, KOD, POZNAMKA, ID_LIDE_LIDE, UKAZOVAT, ID_LIDE_VEMOL) "
            "SELECT hex(randomblob(300)), 'P', 'K' || i, hex(randomblob(300)), i, 1, 0 FROM n");
        // The counter stays above the clients in use, or the file would refuse every write.
        Db().Execute("UPDATE IDS SET ID_LIDE_FF = (SELECT MAX(ID_LIDE_LIDE) + 1 FROM LIDE)");
        ASSERT_GT(fs::file_size(DatabasePath(dir.Path().string())), 2 * kMediumChunkSize);
    }

    CopyOutcome Export(FullExport& exporter, TestChannel& channel) {
        EXPECT_FALSE(exporter.Begin());
        CopyOutcome outcome = exporter.Run(channel);
        lastEnd = exporter.End(outcome);
        EXPECT_TRUE(Db().IsOpen());
        return outcome;
    }

    CopyOutcome Import(const fs::path& source, TestChannel& channel) {
        FullImport importer(*doc);
        importer.SetSource(source.string());
        EXPECT_FALSE(importer.Begin());
        CopyOutcome outcome = importer.Run(channel);
        lastEnd = importer.End(outcome);
        EXPECT_TRUE(Db().IsOpen());
        EXPECT_FALSE(fs::exists(dir.Path() / kImportFolder));
        return outcome;
    }

    // Exports the database as a series into `folder`; the database's bytes then.
    std::string ExportSeries(const fs::path& folder) {
        fs::create_directories(folder);
        FullExport exporter(*doc);
        exporter.SetMode(ExportMode::Removable);
        exporter.SetTarget(folder.string());
        TestChannel channel(ui);
        EXPECT_EQ(Export(exporter, channel), CopyOutcome::Finished);
        exportPrompts = channel.prompts;
        return ReadBytes(DatabasePath(dir.Path().string()));
    }

    std::string Database() { return ReadBytes(DatabasePath(dir.Path().string())); }

    RunEnd lastEnd;
    std::vector<std::string> exportPrompts;
};

TEST_F(FullBackupTest, FileBackupIsOneMediumOfTheWholeFile) {
    FullExport exporter(*doc);
    EXPECT_EQ(exporter.Target(), (dir.Path() / "Export" / "Zaloha.vml").string());
    TestChannel channel(ui);
    ASSERT_EQ(Export(exporter, channel), CopyOutcome::Finished);
    EXPECT_EQ(lastEnd.dialog, RunEnd::Dialog::Accept);
    EXPECT_EQ(lastEnd.notice, texts::kExportDone);

    std::string database = Database();
    std::string medium = ReadBytes(exporter.Target());
    ASSERT_EQ(medium.size(), 32 + database.size() + 4);
    std::array<uint8_t, 32> head{};
    std::copy_n(medium.begin(), 32, head.begin());
    MediumHeader header = DecodeHeader(head);
    EXPECT_EQ(header.chunkOffset, 0u);
    EXPECT_EQ(header.chunkLength, database.size());
    EXPECT_EQ(header.totalLength, database.size());
    EXPECT_EQ(header.mediaCount, 1u);
    EXPECT_EQ(header.mediumIndex, 0u);
    EXPECT_EQ(header.creationDate, static_cast<uint32_t>(TodayValue()));
    EXPECT_EQ(header.magic, kHeaderMagic);
    EXPECT_EQ(medium.substr(32, database.size()), database);
    EXPECT_EQ(medium.substr(32 + database.size()), std::string("\x00\xCC\x33\xCC", 4));
    EXPECT_EQ(channel.percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(channel.percents.begin(), channel.percents.end()));
    ASSERT_EQ(exporter.Written().size(), 1u);
    EXPECT_EQ(exporter.Written()[0].size, medium.size());
}

// A target that takes no sync, here a pipe, still gets every byte, and the backup is done.
TEST_F(FullBackupTest, TargetThatTheKernelDoesNotCopyIntoGetsEveryByte) {
    GrowDatabase();
    fs::path pipe = dir.Path() / "roura.vml";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = ReadBytes(pipe); });
    FullExport exporter(*doc);
    exporter.SetTarget(pipe.string());
    TestChannel channel(ui);
    CopyOutcome outcome = Export(exporter, channel);
    // A reader still waiting for a writer (the export failed before its open) is let go.
    if (int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) ::close(writer);
    reader.join();
    EXPECT_EQ(outcome, CopyOutcome::Finished);
    std::string database = Database();
    ASSERT_EQ(received.size(), 32 + database.size() + 4);
    EXPECT_EQ(received.substr(32, database.size()), database);
}

TEST_F(FullBackupTest, SeriesRestoresTheDatabaseByteForByte) {
    GrowDatabase();
    fs::path media = dir.Path() / "usb";
    std::string exported = ExportSeries(media);
    for (const char* name : {"Zaloha.vml", "Zaloha.v00", "Zaloha.v01"})
        EXPECT_TRUE(fs::exists(media / name)) << name;
    EXPECT_FALSE(fs::exists(media / "Zaloha.v02"));
    EXPECT_EQ(ReadBytes(media / "Zaloha.v00").substr(32, kMediumChunkSize),
              exported.substr(kMediumChunkSize, kMediumChunkSize));

    AddRow(*doc, TestStore{.name = "Po záloze"});
    TestChannel channel(ui);
    ASSERT_EQ(Import(media / "Zaloha.vml", channel), CopyOutcome::Finished);
    EXPECT_EQ(lastEnd.dialog, RunEnd::Dialog::Accept);
    EXPECT_EQ(lastEnd.notice, texts::kImportDone);
    EXPECT_EQ(StoreNames(Db()), std::vector<std::string>{"Dílna"});
    doc->CloseDatabase();
    EXPECT_EQ(Database(), exported);
    ASSERT_EQ(channel.prompts.size(), 2u);
    EXPECT_EQ(channel.prompts[0], "Vložte, prosím, disk s číslem : 2 ");
    ASSERT_FALSE(channel.questions.empty());
    EXPECT_NE(channel.questions[0].find("Počet médií:  3"), std::string::npos);
}

TEST_F(FullBackupTest, ExportSeriesPromptsForEveryMedium) {
    GrowDatabase();
    ExportSeries(dir.Path() / "usb");
    EXPECT_EQ(exportPrompts, (std::vector<std::string>{FillPattern(texts::kMediaCount, {"3"}),
                                                       "Vložte, prosím, disketu s pořadovým číslem: 2",
                                                       "Vložte, prosím, disketu s pořadovým číslem: 3"}));
}

// Every medium that does not belong at its place is refused with the question about a
// wrong backup; answered No, the restore ends and Vemol.mdb stays as it was.
TEST_F(FullBackupTest, WrongMediumIsRefusedAndTheDatabaseStays) {
    GrowDatabase();
    fs::path media = dir.Path() / "usb";
    ExportSeries(media);
    const char* names[] = {"Zaloha.vml", "Zaloha.v00", "Zaloha.v01"};
    std::map<std::string, std::string> pristine;
    for (const char* name : names) pristine[name] = ReadBytes(media / name);
    AddRow(*doc, TestStore{.name = "Po záloze"});
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    auto patchWord = [&](const char* name, size_t word, uint32_t value) {
        std::string bytes = ReadBytes(media / name);
        std::array<uint8_t, 4> encoded = EncodeWord(value);
        bytes.replace(word * 4, 4, reinterpret_cast<const char*>(encoded.data()), 4);
        WriteBytes(media / name, bytes);
    };
    const Case cases[] = {
        {"out of order",
         [&] {
             WriteBytes(media / "Zaloha.v00", pristine["Zaloha.v01"]);
             WriteBytes(media / "Zaloha.v01", pristine["Zaloha.v00"]);
         }},
        {"other identifier", [&] { patchWord("Zaloha.v00", 7, 12345); }},
        {"other date", [&] { patchWord("Zaloha.v01", 5, 19991231); }},
        {"other total", [&] { patchWord("Zaloha.v00", 2, 5'000'000); }},
        {"header magic", [&] { patchWord("Zaloha.v00", 6, 0); }},
        {"gap in the file", [&] { patchWord("Zaloha.v00", 0, kMediumChunkSize + 1); }},
        {"last chunk short of the end",
         [&] {
             std::string last = pristine["Zaloha.v01"];
             uint32_t length = DecodeWord(reinterpret_cast<const uint8_t*>(last.data()) + 4) - 1;
             std::array<uint8_t, 4> encoded = EncodeWord(length);
             last.replace(4, 4, reinterpret_cast<const char*>(encoded.data()), 4);
             last.erase(32 + length, 1);
             WriteBytes(media / "Zaloha.v01", last);
         }},
        {"short header", [&] { WriteBytes(media / "Zaloha.v00", "kratky"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : names) WriteBytes(media / name, pristine[name]);
        c.spoil();
        TestChannel channel(ui);
        EXPECT_EQ(Import(media / "Zaloha.vml", channel), CopyOutcome::Cancelled);
        EXPECT_EQ(lastEnd.dialog, RunEnd::Dialog::StayOpen);
        EXPECT_EQ(lastEnd.notice, texts::kImportCancelled);
        ASSERT_FALSE(channel.questions.empty());
        EXPECT_EQ(channel.questions.back(), texts::kWrongMedium);
        EXPECT_EQ(StoreNames(Db()), (std::vector<std::string>{"Dílna", "Po záloze"}));
    }
}

TEST_F(FullBackupTest, YesReadsTheSameNameAgain) {
    GrowDatabase();
    fs::path media = dir.Path() / "usb";
    std::string exported = ExportSeries(media);
    fs::rename(media / "Zaloha.v00", media / "stranou");
    TestChannel channel(ui);
    channel.retries = 1;
    channel.beforeRetry = [&] { fs::rename(media / "stranou", media / "Zaloha.v00"); };
    ASSERT_EQ(Import(media / "Zaloha.vml", channel), CopyOutcome::Finished);
    EXPECT_EQ(channel.questions.back(), texts::kMediumNotFound);
    doc->CloseDatabase();
    EXPECT_EQ(Database(), exported);
}

TEST_F(FullBackupTest, CutMediumFailsAndMissingTrailerAsksToReadAgain) {
    FullExport exporter(*doc);
    TestChannel exportChannel(ui);
    ASSERT_EQ(Export(exporter, exportChannel), CopyOutcome::Finished);
    std::string medium = ReadBytes(exporter.Target());
    AddRow(*doc, TestStore{.name = "Po záloze"});

    WriteBytes(exporter.Target(), medium.substr(0, medium.size() - 4));
    TestChannel trailerChannel(ui);
    EXPECT_EQ(Import(exporter.Target(), trailerChannel), CopyOutcome::Cancelled);
    EXPECT_EQ(trailerChannel.questions.back(), texts::kDamagedMedium);

    WriteBytes(exporter.Target(), medium.substr(0, medium.size() - 100));
    TestChannel cutChannel(ui);
    EXPECT_EQ(Import(exporter.Target(), cutChannel), CopyOutcome::Failed);
    EXPECT_EQ(lastEnd.message, 91);
    EXPECT_EQ(lastEnd.dialog, RunEnd::Dialog::Close);
    EXPECT_EQ(StoreNames(Db()), (std::vector<std::string>{"Dílna", "Po záloze"}));
}

TEST_F(FullBackupTest, ForeignFileInAWholeMediumIsRefusedBeforeTheSwap) {
    std::string payload = "Toto není databáze programu, jen text, který má správné obaly.";
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        fs::path other = dir.Path() / "jiny.mdb";
        fs::remove(other);
        if (damaged) {
            WriteDamagedDatabase(other);
            payload = ReadBytes(other);
        }
        MediumHeader header = PlanMedia(static_cast<uint32_t>(payload.size()), false, 20070305, 1)[0];
        std::array<uint8_t, 32> head = EncodeHeader(header);
        std::array<uint8_t, 4> trailer = EncodeWord(kTrailerMagic);
        fs::path medium = dir.Path() / "Zaloha.vml";
        WriteBytes(medium, std::string(head.begin(), head.end()) + payload +
                               std::string(trailer.begin(), trailer.end()));
        TestChannel channel(ui);
        EXPECT_EQ(Import(medium, channel), CopyOutcome::Finished);
        EXPECT_EQ(lastEnd.message, 91);
        EXPECT_EQ(lastEnd.dialog, RunEnd::Dialog::Close);
        EXPECT_EQ(StoreNames(Db()), std::vector<std::string>{"Dílna"});
    }
}

TEST_F(FullBackupTest, NoToTheConfirmationRestoresNothing) {
    FullExport exporter(*doc);
    TestChannel exportChannel(ui);
    ASSERT_EQ(Export(exporter, exportChannel), CopyOutcome::Finished);
    AddRow(*doc, TestStore{.name = "Po záloze"});
    TestChannel channel(ui);
    channel.confirm = false;
    EXPECT_EQ(Import(exporter.Target(), channel), CopyOutcome::Cancelled);
    std::string expected = "Záloha, kterou se snažíte importovat, má tyto vlastnosti:\n\nDatum vytvoření:  " +
                           DisplayDate(TodayValue()) + "\nCelková velikost:  " +
                           std::to_string(fs::file_size(DatabasePath(dir.Path().string())) / 1024) +
                           " KB\nPočet médií:  1\n\nChcete skutečně provést kompletní import těchto dat?";
    EXPECT_EQ(channel.questions, std::vector<std::string>{expected});
    EXPECT_EQ(StoreNames(Db()), (std::vector<std::string>{"Dílna", "Po záloze"}));
}

TEST_F(FullBackupTest, RetryQuestionsFollowTheCauseOfTheFailure) {
    fs::create_directories(dir.Path() / "media");
    fs::create_symlink("/dev/full", dir.Path() / "media" / "Zaloha.vml");
    struct Case {
        ExportMode mode;
        fs::path target;
        const char* question;
    } cases[] = {
        {ExportMode::File, dir.Path() / "chybi" / "Zaloha.vml", texts::kBadPath},
        {ExportMode::File, dir.Path() / "media" / "Zaloha.vml", texts::kDiskFull},
        {ExportMode::Removable, dir.Path() / "media", texts::kDiskFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        FullExport exporter(*doc);
        exporter.SetMode(c.mode);
        exporter.SetTarget(c.target.string());
        TestChannel channel(ui);
        channel.retries = 1;
        EXPECT_EQ(Export(exporter, channel), CopyOutcome::Cancelled);
        EXPECT_EQ(channel.questions, (std::vector<std::string>{c.question, c.question}));
        EXPECT_EQ(lastEnd.dialog, RunEnd::Dialog::StayOpen);
        EXPECT_EQ(lastEnd.notice, texts::kExportCancelled);
    }
}

// A backup is written over the file of its name from before, in place.
TEST_F(FullBackupTest, LongerFileOfTheSameNameIsCutToTheMedium) {
    FullExport exporter(*doc);
    WriteBytes(exporter.Target(), std::string(3 * Database().size(), 'x'));
    TestChannel channel(ui);
    ASSERT_EQ(Export(exporter, channel), CopyOutcome::Finished);
    std::string database = Database();
    std::string medium = ReadBytes(exporter.Target());
    ASSERT_EQ(medium.size(), 32 + database.size() + 4);
    EXPECT_EQ(DecodeWord(reinterpret_cast<const uint8_t*>(medium.data()) + 24), kHeaderMagic);
    EXPECT_EQ(medium.substr(32, database.size()), database);
    EXPECT_EQ(medium.substr(32 + database.size()), std::string("\x00\xCC\x33\xCC", 4));
}

// The medium's first bytes are new and the rest are still the older backup's, whose
// trailer stands where the new one's would: such a medium is refused, not restored.
TEST_F(FullBackupTest, BackupCancelledOverAnOlderOneIsRefused) {
    GrowDatabase();
    FullExport exporter(*doc);
    TestChannel whole(ui);
    ASSERT_EQ(Export(exporter, whole), CopyOutcome::Finished);
    TestChannel cancelled(ui);
    cancelled.cancelAtProgress = 2;
    ASSERT_EQ(Export(exporter, cancelled), CopyOutcome::Cancelled);
    AddRow(*doc, TestStore{.name = "Po záloze"});
    TestChannel channel(ui);
    EXPECT_EQ(Import(exporter.Target(), channel), CopyOutcome::Cancelled);
    EXPECT_EQ(channel.questions, std::vector<std::string>{texts::kWrongMedium});
    EXPECT_EQ(StoreNames(Db()), (std::vector<std::string>{"Dílna", "Po záloze"}));
}

TEST_F(FullBackupTest, CancelStopsTheCopyAndAsksNothing) {
    GrowDatabase();
    FullExport exporter(*doc);
    TestChannel exportChannel(ui);
    exportChannel.cancelAtProgress = 3;
    EXPECT_EQ(Export(exporter, exportChannel), CopyOutcome::Cancelled);
    EXPECT_EQ(exportChannel.percents.size(), 3u);
    EXPECT_TRUE(exportChannel.questions.empty());

    TestChannel again(ui);
    ASSERT_EQ(Export(exporter, again), CopyOutcome::Finished);
    AddRow(*doc, TestStore{.name = "Po záloze"});
    TestChannel importChannel(ui);
    importChannel.cancelAtProgress = 5;
    EXPECT_EQ(Import(exporter.Target(), importChannel), CopyOutcome::Cancelled);
    EXPECT_EQ(StoreNames(Db()), (std::vector<std::string>{"Dílna", "Po záloze"}));
}

TEST_F(FullBackupTest, DatabaseFileThatVanishedEndsTheProgram) {
    doc->CloseDatabase();
    fs::path database = DatabasePath(dir.Path().string());
    fs::rename(database, dir.Path() / "stranou");
    FullExport exporter(*doc);
    std::optional<RunEnd> early = exporter.Begin();
    ASSERT_TRUE(early);
    EXPECT_EQ(early->message, 2);
    EXPECT_EQ(early->dialog, RunEnd::Dialog::EndProgram);
}

}  // namespace
}  // namespace vemoly::test
