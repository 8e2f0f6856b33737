#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "common/TestRows.h"
#include "core/backup/StoresExport.h"
#include "core/backup/StoresImport.h"
#include "core/backup/StoresTexts.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

namespace fs = std::filesystem;

// Records the sections and cancels after `cancelAfter` records of one section.
class RecordedProgress : public StoresProgress {
public:
    void Section(const char* label, int64_t count) override {
        sections.push_back({label, count});
        if (onSection) onSection(label);
    }
    bool Step(int64_t done) override { return done != cancelAfter; }

    std::vector<std::pair<std::string, int64_t>> sections;
    int64_t cancelAfter = -1;
    std::function<void(const std::string& label)> onSection;
};

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Le(uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string Text(const std::string& cp1250) { return Le(static_cast<uint32_t>(cp1250.size())) + cp1250; }

// The rows of a table as text, ordered, for comparing whole databases.
std::vector<std::string> Rows(Database& db, const std::string& select) {
    std::vector<std::string> rows;
    db.Query(select, {}, [&](const Statement& row) { rows.push_back(row.ColumnText(0)); });
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Source database: "Sklad" with two clients, two lots and an issue line; "Dílna" with a lot
// and no clients; "Kancelář" that is not exported.
class StoresFileTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        sourceDoc = std::make_unique<CVemolDoc>(sourceDir.Path().string());
        Database& db = sourceDoc->Db();
        db.Execute(
            "UPDATE IDS SET ID_VEMOL_FF = 13, ID_LIDE_FF = 20, ID_VECI_FF = 50, ID_NAKUP_FF = 70, "
            "ID_VYDEJ_FF = 90, ID_VEMOL_DEFAULT = 10");
        for (auto [id, name] : {std::pair{10, "Sklad"}, std::pair{11, "Dílna"}, std::pair{12, "Kancelář"}}) {
            db.Execute("INSERT INTO VEMOL (ID_VEMOL_VEMOL, NAZEV, POZNAMKA) VALUES (?, ?, ?)",
                       {id, std::string(name), std::string("poznámka ") + name});
        }
        AddRow(*sourceDoc, TestClient{.store = 10, .code = "NOVAK", .firstName = "Jan", .surname = "Novák"});
        AddRow(*sourceDoc,
               TestClient{
                   .store = 10, .code = "BÝVALÝ", .firstName = "Petr", .surname = "Starý", .current = false});
        AddRow(*sourceDoc, TestLot{.store = 10,
                                   .goodsId = 40,
                                   .receipt = 60,
                                   .date = 20070310,
                                   .bought = 10,
                                   .remaining = 6,
                                   .code = "KLADIVO",
                                   .name = "Kladivo",
                                   .total = 100,
                                   .document = "FA-1",
                                   .note = "ok"});
        AddRow(*sourceDoc, TestLot{.store = 10,
                                   .goodsId = 41,
                                   .receipt = 60,
                                   .date = 20070310,
                                   .bought = 2,
                                   .remaining = 2,
                                   .code = "PILA",
                                   .name = "Pila",
                                   .total = 60.5});
        AddRow(*sourceDoc, TestLot{.store = 11,
                                   .goodsId = 40,
                                   .receipt = 61,
                                   .date = 20070311,
                                   .bought = 1,
                                   .remaining = 1,
                                   .code = "KLADIVO",
                                   .name = "Kladivo",
                                   .total = 10});
        AddRow(*sourceDoc, TestLot{.store = 12,
                                   .goodsId = 42,
                                   .receipt = 62,
                                   .date = 20070311,
                                   .bought = 1,
                                   .remaining = 1,
                                   .code = "K1",
                                   .total = 0});
        AddRow(*sourceDoc,
               TestIssueLine{
                   .lot = {10, 40, 60}, .number = 80, .client = 20, .date = 20070312, .out = 4, .issued = 4});
        file = dir.File(kStoresFileName);
    }

    StoresExportResult Export(const std::vector<int32_t>& stores) {
        return ExportStores(sourceDoc->Db(), stores, file, progress);
    }

    StoresImportResult Import() {
        ui.answers.push_back(MsgResult::Yes);
        return ImportStores(*doc, file, ui, progress);
    }

    // Everything the open database holds, to see that a refused import changed nothing.
    std::vector<std::string> Everything() {
        std::vector<std::string> all;
        for (const char* select :
             {"SELECT ID_VEMOL_VEMOL || NAZEV || POZNAMKA FROM VEMOL",
              "SELECT ID_LIDE_LIDE || KOD || ID_LIDE_VEMOL FROM LIDE",
              "SELECT ID_VECI_VECI || '/' || ID_VECI_NAKUP || '/' || ID_VECI_VEMOL || KOD || ZUSTATEK FROM "
              "VECI",
              "SELECT ID_VYDEJ_VYDEJ || '/' || ID_VYDEJ_LIDE || '/' || ID_VYDEJ_VEMOL FROM VYDEJ",
              "SELECT ID_VEMOL_FF || '/' || ID_LIDE_FF || '/' || ID_VEMOL_DEFAULT FROM IDS"}) {
            std::vector<std::string> rows = Rows(Db(), select);
            all.insert(all.end(), rows.begin(), rows.end());
        }
        return all;
    }

    TempDir sourceDir;
    std::unique_ptr<CVemolDoc> sourceDoc;
    std::string file;
    RecordedProgress progress;
};

TEST_F(StoresFileTest, OneStoreIsWrittenByteForByte) {
    ASSERT_EQ(Export({11}).refusal, std::nullopt);
    std::string lot = Le(kStoresRecordMagic) + Text("KLADIVO") + Text("Kladivo") + Text("") + Text("") +
                      Le(20070311) + std::string("\0\0\0\0\0\0\xf0\x3f", 8) +
                      std::string("\0\0\0\0\0\0\x24\x40", 8) + std::string("\0\0\0\0\0\0\xf0\x3f", 8) +
                      Le(40) + Le(61) + Le(11) + Le(kStoresRecordEndMagic);
    std::string expected = Le(static_cast<uint32_t>(TodayValue())) + Le(kStoresHeaderMagic) + Le(1) +
                           Le(kStoresRecordMagic) + Text("D\xedlna") + Text("pozn\xe1mka D\xedlna") + Le(11) +
                           Le(kStoresRecordEndMagic) + Le(0) + Le(1) + lot + Le(0) + Le(kStoresTrailerMagic);
    EXPECT_EQ(FileBytes(file), expected);
    EXPECT_FALSE(fs::exists(file + ".part"));
    using namespace stores_texts;
    EXPECT_EQ(
        progress.sections,
        (std::vector<std::pair<std::string, int64_t>>{
            {kExportingStores, 1}, {kExportingClients, 0}, {kExportingLots, 1}, {kExportingIssues, 0}}));
}

TEST_F(StoresFileTest, ImportReplacesTheStoreOfTheSameNameKeepsTheOthersAndNumbersAfresh) {
    const char* indexes = "SELECT name || ': ' || sql FROM sqlite_master WHERE type = 'index' ORDER BY name";
    const std::vector<std::string> programIndexes = Rows(Db(), indexes);
    StoresExportResult exported = Export({10, 11});
    ASSERT_EQ(exported.refusal, std::nullopt);
    EXPECT_EQ(exported.counts.clients, 2);
    // The working database: "dílna" is replaced (the name differs only in case), "Ostatní"
    // with its client and lot stays and comes first.
    int32_t other = AddRow(*doc, TestStore{.name = "Ostatní"});
    int32_t old = AddRow(*doc, TestStore{.name = "dílna"});
    AddRow(*doc, TestClient{.store = other, .code = "X", .firstName = "Eva", .surname = "Malá"});
    AddRow(*doc, TestLot{.store = other,
                         .goodsId = 7,
                         .receipt = 8,
                         .date = 20060101,
                         .bought = 3,
                         .remaining = 3,
                         .code = "K1",
                         .total = 0});
    AddRow(*doc, TestLot{.store = old,
                         .goodsId = 9,
                         .receipt = 9,
                         .date = 20060101,
                         .bought = 3,
                         .remaining = 3,
                         .code = "K1",
                         .total = 0});
    doc->SetActiveStore(other, "Ostatní");

    StoresImportResult imported = Import();
    ASSERT_EQ(imported.outcome, StoresImportOutcome::Imported)
        << (imported.refusal ? imported.refusal->number : 0);
    EXPECT_FALSE(doc->Active().IsSet());
    EXPECT_EQ(imported.keptStores, 1);
    EXPECT_EQ(imported.importedStores, (std::vector<std::string>{"Sklad", "Dílna"}));
    EXPECT_EQ(Rows(Db(), "SELECT ID_VEMOL_VEMOL || ' ' || NAZEV FROM VEMOL"),
              (std::vector<std::string>{"0 Ostatní", "1 Sklad", "2 Dílna"}));
    // The kept store's client comes first; the imported ones follow in the order the
    // database returned them.
    EXPECT_EQ(Rows(Db(), "SELECT ID_LIDE_LIDE FROM LIDE WHERE KOD = 'X'"), (std::vector<std::string>{"0"}));
    EXPECT_EQ(Rows(Db(), "SELECT KOD || ' ' || ID_LIDE_VEMOL || ' ' || UKAZOVAT FROM LIDE"),
              (std::vector<std::string>{"BÝVALÝ 1 0", "NOVAK 1 1", "X 0 1"}));
    EXPECT_EQ(
        Rows(Db(), "SELECT group_concat(ID_LIDE_LIDE, ' ') FROM (SELECT ID_LIDE_LIDE FROM LIDE ORDER BY 1)"),
        (std::vector<std::string>{"0 1 2"}));
    // Goods 40 of both stores stays one goods; each receipt gets its own number.
    EXPECT_EQ(Rows(Db(),
                   "SELECT ID_VECI_VEMOL || ' ' || ID_VECI_VECI || ' ' || ID_VECI_NAKUP || ' ' || KOD || ' ' "
                   "|| ZUSTATEK || ' ' || CENA_CELKEM || ' ' || DOKLAD || ' ' || POZNAMKA FROM VECI"),
              (std::vector<std::string>{"0 0 0 K1 3.0 0.0  ", "1 1 1 KLADIVO 6.0 100.0 FA-1 ok",
                                        "1 2 1 PILA 2.0 60.5  ", "2 1 2 KLADIVO 1.0 10.0  "}));
    EXPECT_EQ(Rows(Db(),
                   "SELECT ID_VYDEJ_VYDEJ || ' ' || ID_VYDEJ_VEMOL || ' ' || "
                   "(SELECT KOD FROM LIDE WHERE ID_LIDE_LIDE = ID_VYDEJ_LIDE) || ' ' || "
                   "ID_VYDEJ_VECI || ' ' || ID_VYDEJ_NAKUP || ' ' || POCET || ' ' || VRATIT_DO FROM VYDEJ"),
              (std::vector<std::string>{"0 1 NOVAK 1 1 4.0 -1"}));
    EXPECT_EQ(
        Rows(Db(),
             "SELECT ID_VEMOL_FF || ' ' || ID_LIDE_FF || ' ' || ID_VECI_FF || ' ' || ID_NAKUP_FF || ' ' "
             "|| ID_VYDEJ_FF || ' ' || ID_VEMOL_DEFAULT FROM IDS"),
        (std::vector<std::string>{"3 3 3 3 1 -1"}));
    // The working file's indexes, made after its rows, are all there.
    EXPECT_EQ(Rows(Db(), indexes), programIndexes);
    EXPECT_FALSE(fs::exists(dir.Path() / "Temp"));
    EXPECT_FALSE(fs::exists(dir.Path() / "backup.mdb"));
}

TEST_F(StoresFileTest, ImportReadsTheFileThroughThenAddsTheKeptStoresAndTheFileAgain) {
    ASSERT_EQ(Export({10, 11}).refusal, std::nullopt);
    AddRow(*doc, TestStore{.name = "Ostatní"});
    progress.sections.clear();
    ASSERT_EQ(Import().outcome, StoresImportOutcome::Imported);
    using namespace stores_texts;
    EXPECT_EQ(progress.sections,
              (std::vector<std::pair<std::string, int64_t>>{
                  {kReadingStores, 2},    {kReadingClients, 2},   {kReadingLots, 3},    {kReadingIssues, 1},
                  {kCheckingDatabase, 0}, {kImportingStores, 1},  {kImportingClients, 0}, {kImportingLots, 0},
                  {kImportingIssues, 0},  {kImportingStores, 2},  {kImportingClients, 2}, {kImportingLots, 3},
                  {kImportingIssues, 1}}));
}

TEST_F(StoresFileTest, FileChangedAfterItsCheckLeavesTheDatabaseAsItWas) {
    ASSERT_EQ(Export({10}).refusal, std::nullopt);
    const std::string good = FileBytes(file);
    AddRow(*doc, TestStore{.name = "Sklad"});
    const std::vector<std::string> before = Everything();
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut in a record", good.substr(0, good.size() / 2)},
        {"bytes after the trailer", good + "x"},
        {"another header magic", good.substr(0, 4) + Le(0) + good.substr(8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(file, good);
        progress.onSection = [&](const std::string& label) {
            if (label == stores_texts::kCheckingDatabase) WriteBytes(file, c.bytes);
        };
        StoresImportResult result = Import();
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.refusal->number, 97);
        EXPECT_EQ(Everything(), before);
        EXPECT_FALSE(fs::exists(dir.Path() / "Temp"));
    }
}

TEST_F(StoresFileTest, RecordsThatDisagreeWithEachOtherAreRefused) {
    AddRow(*doc, TestStore{.name = "Sklad"});
    const std::vector<std::string> before = Everything();
    const std::string line =
        "INSERT INTO VYDEJ (ID_VYDEJ_VYDEJ, ID_VYDEJ_VECI, ID_VYDEJ_VEMOL, ID_VYDEJ_LIDE, DATUM, POCET, POZNAMKA, "
        "ID_VYDEJ_NAKUP, POCET_ORIG, VRATIT_DO, POSLEDNI_VRACENI) VALUES ";
    struct Case {
        const char* what;
        std::string sql;
    } cases[] = {
        {"one lot twice",
         "INSERT INTO VECI (NAZEV, DATUM, KOUPENO_KUSU, CENA_CELKEM, DOKLAD, POZNAMKA, KOD, ZUSTATEK, "
         "ID_VECI_VECI, ID_VECI_NAKUP, ID_VECI_VEMOL) VALUES ('Pila', 20070310, 1, 1, '', '', 'PILA', 1, 41, 60, 10)"},
        {"one client twice",
         "INSERT INTO LIDE (JMENO, PRIJMENI, KOD, POZNAMKA, ID_LIDE_LIDE, UKAZOVAT, ID_LIDE_VEMOL) VALUES "
         "('Jiný', 'Klient', 'JINY', '', 20, 1, 10)"},
        {"issue line of the other store's lot", line + "(81, 40, 10, 20, 20070312, 1, '', 61, 1, -1, -1)"},
        {"issue line of the other store's client", line + "(81, 40, 11, 20, 20070312, 1, '', 61, 1, -1, -1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Database& source = sourceDoc->Db();
        source.BeginTrans();
        source.Execute(c.sql);
        StoresExportResult exported = Export({10, 11});
        source.Rollback();
        ASSERT_EQ(exported.refusal, std::nullopt);
        StoresImportResult result = Import();
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.refusal->number, 97);
        EXPECT_EQ(Everything(), before);
    }
    ASSERT_EQ(Export({10, 11}).refusal, std::nullopt);
    EXPECT_EQ(Import().outcome, StoresImportOutcome::Imported);
}

TEST_F(StoresFileTest, StoresWithoutClientsRoundTripIntoAnEmptyDatabase) {
    ASSERT_EQ(Export({11, 12}).refusal, std::nullopt);
    StoresImportResult imported = Import();
    ASSERT_EQ(imported.outcome, StoresImportOutcome::Imported);
    EXPECT_EQ(imported.keptStores, 0);
    EXPECT_EQ(imported.imported.clients, 0);
    EXPECT_EQ(Rows(Db(), "SELECT ID_VEMOL_VEMOL || ' ' || NAZEV || ' ' || POZNAMKA FROM VEMOL"),
              (std::vector<std::string>{"0 Dílna poznámka Dílna", "1 Kancelář poznámka Kancelář"}));
    EXPECT_EQ(Rows(Db(), "SELECT COUNT(*) FROM VECI"), std::vector<std::string>{"2"});
}

TEST_F(StoresFileTest, DamagedFilesLeaveTheDatabaseAsItWas) {
    ASSERT_EQ(Export({10}).refusal, std::nullopt);
    std::string good = FileBytes(file);
    AddRow(*doc, TestStore{.name = "Sklad"});
    std::vector<std::string> before = Everything();
    size_t firstName = 16;  // after the header, the store count and the record magic
    auto changed = [&](size_t at, const std::string& bytes) {
        return good.substr(0, at) + bytes + good.substr(at + bytes.size());
    };
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"header magic", changed(4, Le(0xCC00CC34))},
        {"no trailer", good.substr(0, good.size() - 4)},
        {"cut in a record", good.substr(0, good.size() / 2)},
        {"bytes after the trailer", good + "x"},
        {"store count beyond the file", changed(8, Le(1000))},
        {"negative count", changed(8, Le(0xFFFFFFFF))},
        {"text longer than the file", changed(firstName, Le(0x7FFFFFFF))},
        {"byte undefined in code page 1250", changed(firstName + 4, "\x98")},
        {"record end magic", changed(firstName + 4 + 5 + 4 + 14 + 4, Le(0))},
        {"client of a store not in the file",
         changed(good.find(Le(10) + Le(kStoresRecordEndMagic), 60), Le(99))},
        {"issue of a client not in the file", changed(good.size() - 32, Le(77))},
        {"empty file", ""},
        {"one store twice", Le(TodayValue()) + Le(kStoresHeaderMagic) + Le(2) + Le(kStoresRecordMagic) +
                                Text("A") + Text("") + Le(1) + Le(kStoresRecordEndMagic) +
                                Le(kStoresRecordMagic) + Text("a") + Text("") + Le(2) +
                                Le(kStoresRecordEndMagic) + Le(0) + Le(0) + Le(0) + Le(kStoresTrailerMagic)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(file, c.bytes);
        StoresImportResult result = Import();
        EXPECT_EQ(result.outcome, StoresImportOutcome::Refused);
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.refusal->number, 97);
        EXPECT_TRUE(Db().IsOpen());
        EXPECT_EQ(Everything(), before);
        EXPECT_FALSE(fs::exists(dir.Path() / "Temp"));
    }
    WriteBytes(file, good);
    EXPECT_EQ(Import().outcome, StoresImportOutcome::Imported);
}

TEST_F(StoresFileTest, CancelledOrUnpreparedImportsChangeNothing) {
    ASSERT_EQ(Export({10}).refusal, std::nullopt);
    AddRow(*doc, TestStore{.name = "Sklad"});
    std::vector<std::string> before = Everything();

    StoresImportResult declined = ImportStores(*doc, file, ui, progress);  // the question answered No
    EXPECT_EQ(declined.outcome, StoresImportOutcome::Cancelled);
    EXPECT_NE(ui.shown.front().text.find("ze dne: \n\n" + DisplayDate(TodayValue())), std::string::npos);
    EXPECT_EQ(declined.End().dialog, RunEnd::Dialog::StayOpen);
    EXPECT_EQ(declined.End().notice, stores_texts::kImportCancelled);

    progress.cancelAfter = 1;
    EXPECT_EQ(Import().outcome, StoresImportOutcome::Cancelled);
    progress.cancelAfter = -1;

    StoresImportResult missing = ImportStores(*doc, dir.File("nic.vms"), ui, progress);
    ASSERT_TRUE(missing.refusal);
    EXPECT_EQ(missing.refusal->number, 96);

    // The safety copy cannot be written where a folder stands in its way.
    fs::create_directories(dir.Path() / "backup.mdb" / "obsazeno");
    StoresImportResult unsafe = Import();
    ASSERT_TRUE(unsafe.refusal);
    EXPECT_EQ(unsafe.refusal->number, 100);
    EXPECT_EQ(Everything(), before);
    EXPECT_FALSE(fs::exists(dir.Path() / "Temp"));
}

TEST_F(StoresFileTest, FailedOrCancelledExportsLeaveNoFileAndKeepThePreviousOne) {
    EXPECT_EQ(Export({}).refusal->number, 93);
    EXPECT_EQ(ExportStores(sourceDoc->Db(), {10}, dir.File("chybí/Zaloha.vms"), progress).refusal->number,
              94);
    WriteBytes(file, "předchozí záloha");
    progress.cancelAfter = 1;
    StoresExportResult cancelled = Export({10});
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.refusal, std::nullopt);
    EXPECT_EQ(FileBytes(file), "předchozí záloha");
    EXPECT_FALSE(fs::exists(file + ".part"));
    // A text that code page 1250 cannot hold fails the write.
    sourceDoc->Db().Execute("UPDATE VEMOL SET POZNAMKA = '日本' WHERE ID_VEMOL_VEMOL = 10");
    progress.cancelAfter = -1;
    EXPECT_EQ(Export({10}).refusal->number, 95);
    EXPECT_EQ(FileBytes(file), "předchozí záloha");
    EXPECT_FALSE(fs::exists(file + ".part"));
}

}  // namespace
}  // namespace vemoly::test
