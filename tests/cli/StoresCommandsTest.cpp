#include <gtest/gtest.h>

#include <fstream>

#include "TwoStoresCliTest.h"

namespace vemoly::test {
namespace {

// "Sklad" has a client and a lot, "Dílna" has a lot and no clients.
class StoresCommandsTest : public TwoStoresCliTest {
protected:
    void SetUp() override {
        TwoStoresCliTest::SetUp();
        Seed([](CVemolDoc& doc) {
            AddRow(doc, TestLot{.store = 0,
                                .goodsId = 0,
                                .receipt = 0,
                                .date = 20070101,
                                .bought = 1,
                                .remaining = 1,
                                .code = "KLADIVO",
                                .name = "Zboží KLADIVO",
                                .total = 10});
            AddRow(doc, TestLot{.store = 1,
                                .goodsId = 1,
                                .receipt = 0,
                                .date = 20070101,
                                .bought = 1,
                                .remaining = 1,
                                .code = "PILA",
                                .name = "Zboží PILA",
                                .total = 10});
            AddRow(doc, TestClient{.store = 0, .id = 0});
        });
        file = (cli.Dir() / "sklady.vms").string();
    }

    std::string file;
};

TEST_F(StoresCommandsTest, ExportAndImportTwoStores) {
    CliResult exported = Run({"export-stores", "--to", file, "Sklad", "dílna"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    std::string size = std::to_string(std::filesystem::file_size(file));
    EXPECT_EQ(exported.out,
              file + "\t" + size + "\nstore\tSklad\nstore\tDílna\nclients\t1\nlots\t2\nissues\t0\n");
    EXPECT_NE(exported.err.find("Exportuji zboží\n50 %\n100 %\n"), std::string::npos) << exported.err;

    // The target has "DÍLNA" (replaced: the name differs only in case) and "Sklep" (kept).
    ASSERT_EQ(Run({"store", "change", "Dílna", "--name", "DÍLNA"}).status, 0);
    ASSERT_EQ(Run({"store", "change", "Sklad", "--name", "Sklep"}).status, 0);
    CliResult unanswered = Run({"import-stores", file});
    EXPECT_EQ(unanswered.status, 4);
    EXPECT_NE(unanswered.err.find("Přejete si pokračovat?"), std::string::npos);

    CliResult imported = Run({"import-stores", file, "--yes"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "store\tSklad\nstore\tDílna\nclients\t1\nlots\t2\nissues\t0\nkept\t1\n");
    EXPECT_EQ(Run({"store", "list"}).out, "2\tDílna\t\t0\n1\tSklad\t\t0\n0\tSklep\t\t0\n");
    EXPECT_EQ(Run({"client", "list", "--store", "Sklad"}).out, "1\tNOVAK\tJan\tNovák\t\t1\n");
    EXPECT_EQ(Run({"goods", "list", "--store", "Sklep"}).out, "0\tKLADIVO\tZboží KLADIVO\t1.00\n");
    EXPECT_EQ(Run({"goods", "list", "--store", "Dílna"}).out, "2\tPILA\tZboží PILA\t1.00\n");
}

TEST_F(StoresCommandsTest, RefusalsLeaveTheDatabase) {
    EXPECT_EQ(Run({"export-stores", "Nikde"}).status, 3);
    CliResult badFolder = Run({"export-stores", "--to", (cli.Dir() / "chybí" / "x.vms").string(), "Sklad"});
    EXPECT_EQ(badFolder.status, 3);
    EXPECT_EQ(badFolder.err.rfind("message 94\n", 0), 0u);
    EXPECT_EQ(Run({"export-stores"}).status, 2);

    ASSERT_EQ(Run({"export-stores", "Sklad"}).status, 0);
    std::filesystem::path standard = cli.Dir() / "Export" / "Zaloha.vms";
    ASSERT_TRUE(std::filesystem::exists(standard));
    std::filesystem::resize_file(standard, std::filesystem::file_size(standard) - 1);
    CliResult damaged = Run({"import-stores", standard.string(), "--yes"});
    EXPECT_EQ(damaged.status, 3);
    EXPECT_NE(damaged.err.find("\nmessage 97\n"), std::string::npos) << damaged.err;
    CliResult missing = Run({"import-stores", (cli.Dir() / "nic.vms").string(), "--yes"});
    EXPECT_EQ(missing.err.rfind("message 96\n", 0), 0u);
    EXPECT_EQ(Run({"store", "list"}).out, "1\tDílna\t\t0\n0\tSklad\t\t0\n");
}

}  // namespace
}  // namespace vemoly::test
