#include <gtest/gtest.h>

#include "common/TestRows.h"
#include "support/CliRunner.h"

namespace vemoly::test {
namespace {

// Store "Sklad" with receipt 1 of two lots (5 hammers, 2 saws, document FA-1) and issue 1
// of 4 hammers and 1 saw to NOVAK on 12 March 2007.
class MovementCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CVemolDoc doc(cli.Dir().string());
        int32_t store = AddRow(doc, TestStore{.name = "Sklad"});
        int32_t client = AddRow(doc, TestClient{.store = store});
        LotKey hammer = AddRow(doc, TestLot{.store = store, .remaining = 1, .document = "FA-1"});
        LotKey saw = AddRow(doc, TestLot{.store = store,
                                         .receipt = hammer.receipt,
                                         .bought = 2,
                                         .remaining = 1,
                                         .code = "PILA",
                                         .name = "Pila",
                                         .total = 60,
                                         .document = "FA-1"});
        int32_t issue = AddRow(doc, TestIssueLine{.lot = hammer, .client = client, .issued = 4});
        AddRow(doc, TestIssueLine{.lot = saw, .number = issue, .client = client, .issued = 1});
    }

    CliRunner cli;
};

TEST_F(MovementCommandsTest, OutListsTheLinesWithPiecesOut) {
    CliResult all = cli.Run({"out", "--store", "Sklad"});
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out,
              "1\tPILA\tPila\tNOVAK (Jan Novák)\t1.00\t30.00\t30.00\t12. 3.2007\n"
              "1\tKLADIVO\tKladivo\tNOVAK (Jan Novák)\t4.00\t400.00\t100.00\t12. 3.2007\n");
    EXPECT_EQ(cli.Run({"out", "--store", "Sklad", "--goods", "pila"}).out,
              "1\tPILA\tPila\tNOVAK (Jan Novák)\t1.00\t30.00\t30.00\t12. 3.2007\n");
    CliResult none = cli.Run({"out", "--store", "Sklad", "--from", "13.3.2007"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "Nebyl nalezen žádný výdej odpovídající zadaným parametrům!\n");
    CliResult unknown = cli.Run({"out", "--store", "Sklad", "--client", "NIKDO"});
    EXPECT_EQ(unknown.status, 3);
    EXPECT_EQ(unknown.err,
              "message 132\nKlient se zadaným kódem nebyl nalezen, opravte jej nebo ho nezadávejte!\n");
}

TEST_F(MovementCommandsTest, ReturnCarriesTheListOut) {
    CliResult returned =
        cli.Run({"return", "--store", "Sklad", "--date", "20.3.2007", "1;kladivo;1;3", "1;PILA;1;1"});
    ASSERT_EQ(returned.status, 0) << returned.err;
    EXPECT_EQ(returned.out,
              "1\tKLADIVO\tKladivo\tNOVAK (Jan Novák)\t3.00\t300.00\t100.00\n"
              "1\tPILA\tPila\tNOVAK (Jan Novák)\t1.00\t30.00\t30.00\n");
    EXPECT_EQ(cli.Run({"out", "--store", "Sklad"}).out,
              "1\tKLADIVO\tKladivo\tNOVAK (Jan Novák)\t1.00\t100.00\t100.00\t12. 3.2007\n");

    struct RefusedCase {
        std::vector<std::string> arguments;
        std::string err;
    };
    const RefusedCase refused[] = {
        {{"1;KLADIVO;1;2"},
         "message 139\nZadali jste větší počet vracených kusů než bylo vydáno, opravte ho!\n"},
        {{"--date", "11.3.2007", "1;KLADIVO;1;1"},
         "message 152\nNelze vrátit zboží dříve, než bylo vydáno, opravte datum!\n"},
        {{"1;KLADIVO;1;1", "1;KLADIVO;1;1"},
         "message 140\nZboží vybraného výdeje je již v seznamu vráceného zboží!\n"},
        {{"1;PILA;1;1"}, "message 134\nV seznamu vydaného zboží není žádné vybrané, vyberte si nějaké!\n"},
    };
    for (const RefusedCase& c : refused) {
        std::vector<std::string> arguments{"return", "--store", "Sklad"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        CliResult result = cli.Run(arguments);
        EXPECT_EQ(result.status, 3);
        EXPECT_EQ(result.err, c.err);
    }
    EXPECT_EQ(cli.Run({"return", "--store", "Sklad", "1;KLADIVO;1"}).status, 2);
    EXPECT_EQ(cli.Run({"return", "--store", "Sklad", "0;KLADIVO;1;1"}).status, 2);
}

TEST_F(MovementCommandsTest, CorrectWritesTheCascades) {
    CliResult asked = cli.Run({"correct", "--store", "Sklad", "PILA", "--lot", "1", "--doc", "FA-2"});
    EXPECT_EQ(asked.status, 4);
    EXPECT_NE(asked.err.find("Pozor, byl změněn doklad"), std::string::npos);

    CliResult corrected =
        cli.Run({"correct", "--store", "Sklad", "PILA", "--code", "PILA2", "--name", "Pila ocaska", "--lot",
                 "1", "--doc", "FA-2", "--count", "3", "--note", "opraveno", "--yes"});
    ASSERT_EQ(corrected.status, 0) << corrected.err;
    EXPECT_EQ(corrected.out, "PILA2\tPila ocaska\n1\t10. 3.2007\tFA-2\t3.00\t30.00\topraveno\n");
    // The document is the receipt's: the hammers took it too.
    EXPECT_EQ(cli.Run({"correct", "--store", "Sklad", "KLADIVO"}).out,
              "KLADIVO\tKladivo\n1\t10. 3.2007\tFA-2\t5.00\t100.00\t\n");

    CliResult lowered = cli.Run({"correct", "--store", "Sklad", "KLADIVO", "--lot", "1", "--count", "x"});
    EXPECT_EQ(lowered.status, 3);
    EXPECT_EQ(lowered.err, "message 70\nZadaný nový počet kusů není platný, opravte ho!\n");
    EXPECT_EQ(cli.Run({"correct", "--store", "Sklad", "KLADIVO", "--code", "PILA2"}).err,
              "message 74\nNový kód je již přidělen jinému zboží, zadejte jiný anebo ponechte původní!\n");
    EXPECT_EQ(cli.Run({"correct", "--store", "Sklad", "KLADIVO", "--doc", "X"}).status, 2);
    EXPECT_EQ(cli.Run({"correct", "--store", "Sklad", "KLADIVO", "--lot", "7"}).status, 2);
}

TEST_F(MovementCommandsTest, CancellingIssuesAndReceipts) {
    CliResult blocked = cli.Run({"cancel-receipt", "--store", "Sklad", "1", "--yes"});
    EXPECT_EQ(blocked.status, 3);
    EXPECT_EQ(blocked.err.rfind("message 117\n", 0), 0u);

    EXPECT_EQ(cli.Run({"cancel-issue", "--store", "Sklad", "1"}).status, 4);
    CliResult line = cli.Run({"cancel-issue", "--store", "Sklad", "1", "--line", "PILA;1", "--yes"});
    ASSERT_EQ(line.status, 0) << line.err;
    EXPECT_EQ(line.out, "");
    EXPECT_EQ(cli.Run({"out", "--store", "Sklad"}).out,
              "1\tKLADIVO\tKladivo\tNOVAK (Jan Novák)\t4.00\t400.00\t100.00\t12. 3.2007\n");
    ASSERT_EQ(cli.Run({"cancel-receipt", "--store", "Sklad", "1", "--line", "PILA", "--yes"}).status, 0);
    EXPECT_EQ(cli.Run({"correct", "--store", "Sklad", "PILA"}).status, 3);

    EXPECT_EQ(cli.Run({"cancel-issue", "--store", "Sklad", "9", "--yes"}).err,
              "message 115\nPři stornování výdeje byla zjištěna chyba integrity dat, zkuste program "
              "restartovat!\n");
    ASSERT_EQ(cli.Run({"cancel-issue", "--store", "Sklad", "1", "--yes"}).status, 0);
    ASSERT_EQ(cli.Run({"cancel-receipt", "--store", "Sklad", "1", "--yes"}).status, 0);
    EXPECT_EQ(cli.Run({"correct", "--store", "Sklad", "KLADIVO"}).status, 3);
    EXPECT_EQ(cli.Run({"cancel-issue", "--store", "Sklad", "1", "--line", "NIC;1", "--yes"}).status, 3);
}

}  // namespace
}  // namespace vemoly::test
