// The reminders of overdue issues, read from a real database.
#include <gtest/gtest.h>

#include "common/TestRows.h"
#include "core/printing/PrintTexts.h"
#include "core/printing/Reminders.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Hammers (100 Kč a piece) and saws (150 Kč) out with Jan Novák and Eva Abrahámová; only
// some lines are overdue on 20 March 2007.
class RemindersTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        int32_t store = AddRow(*doc, TestStore{.name = "Dílna"});
        doc->SetActiveStore(store, "Dílna");
        int32_t novak = AddRow(*doc, TestClient{.code = "NOV"});
        int32_t abraham =
            AddRow(*doc, TestClient{.code = "ABR", .firstName = "Eva", .surname = "Abrahámová"});
        LotKey hammers =
            AddRow(*doc, TestLot{.date = 20070301, .bought = 5, .code = "KLADIVO", .total = 500});
        LotKey saws = AddRow(
            *doc, TestLot{.date = 20070302, .bought = 2, .code = "PILA", .name = "Pila", .total = 300});
        // Overdue: 2 of 3 hammers still out, due on 10 March; a saw due on 4 March.
        AddRow(*doc, TestIssueLine{.lot = hammers,
                                   .client = novak,
                                   .date = 20070305,
                                   .out = 2,
                                   .issued = 3,
                                   .returnBy = 20070310});
        AddRow(*doc, TestIssueLine{.lot = saws, .client = abraham, .date = 20070303, .returnBy = 20070304});
        // Not overdue: due on the reference day, no return-by date, everything returned.
        AddRow(*doc, TestIssueLine{.lot = hammers, .client = novak, .date = 20070306, .returnBy = 20070320});
        AddRow(*doc, TestIssueLine{.lot = hammers, .client = abraham, .date = 20070306});
        AddRow(*doc,
               TestIssueLine{.lot = saws, .client = novak, .date = 20070303, .out = 0, .returnBy = 20070305});
        // Another store's overdue line stays in its own store.
        int32_t other = AddRow(*doc, TestStore{.name = "Sklad"});
        LotKey elsewhere = AddRow(*doc, TestLot{.store = other, .date = 20070301});
        AddRow(*doc, TestIssueLine{.lot = elsewhere,
                                   .client = AddRow(*doc, TestClient{.store = other, .code = "XY"}),
                                   .date = 20070302,
                                   .returnBy = 20070303});
    }
    std::optional<Refusal> Read(const std::string& date, const std::string& client,
                                std::vector<TablePrintout>& letters) {
        ReminderRequest request{.clientCode = {}, .userName = "Jana Skladová"};
        if (auto refusal = ReadReminderFields(date, client, request)) return refusal;
        return ReadReminders(Db(), doc->Active(), request, letters);
    }
};

TEST_F(RemindersTest, OneLetterPerClientWithTheOverdueLines) {
    std::vector<TablePrintout> letters;
    ASSERT_FALSE(Read(" 20.3.2007 ", "", letters));
    ASSERT_EQ(letters.size(), 2u);
    const TablePrintout& abraham = letters[0];
    EXPECT_EQ(abraham.title, "Upomínka vrácení zboží do vemolu: Dílna");
    EXPECT_EQ(abraham.kind, TableKind::Slip);
    EXPECT_EQ(abraham.header, (std::vector<HeaderLine>{{"Klient", ":  ABR (Eva Abrahámová)"},
                                                       {"Ke dni", ":  20. 3.2007"},
                                                       {"Vyřizuje", ":  Jana Skladová"},
                                                       {"Podpis", ": ", true}}));
    EXPECT_EQ(abraham.rows,
              (Rows{{"PILA", "Pila", " 2. 3.2007", "1.00", "150.00", " 3. 3.2007", " 4. 3.2007", "16"}}));
    EXPECT_EQ(abraham.total, "Celkem položek: 1,  kusů: 1.00,  v ceně: 150.00 Kč");
    EXPECT_EQ(
        letters[1].rows,
        (Rows{{"KLADIVO", "Kladivo", " 1. 3.2007", "2.00", "200.00", " 5. 3.2007", "10. 3.2007", "10"}}));
    EXPECT_EQ(abraham.columns.size(), abraham.borders.size() + 1);

    // Across the end of a month the days overdue are calendar days.
    ASSERT_FALSE(Read("2.4.2007", "NOV", letters));
    ASSERT_EQ(letters.size(), 1u);
    ASSERT_EQ(letters[0].rows.size(), 2u);  // the hammer due on 20 March is overdue by now
    EXPECT_EQ(letters[0].rows[0].back(), "23");
    EXPECT_EQ(letters[0].rows[1].back(), "13");
    EXPECT_EQ(letters[0].total, "Celkem položek: 2,  kusů: 3.00,  v ceně: 300.00 Kč");
}

TEST_F(RemindersTest, Refusals) {
    std::vector<TablePrintout> letters;
    struct Case {
        const char* date;
        const char* client;
        int number;
        const char* text;
    };
    for (const Case& c : {Case{"31.2.2007", "", 154, nullptr}, Case{"", "", 154, nullptr},
                          Case{"20.3.2007", "N'V", 98, nullptr}, Case{"20.3.2007", "XY", 47, nullptr},
                          Case{"10.3.2007", "NOV", 0, print_texts::kNoOverdueIssues},
                          Case{"4.3.2007", "", 0, print_texts::kNoOverdueIssues}}) {
        SCOPED_TRACE(std::string(c.date) + " " + c.client);
        std::optional<Refusal> refusal = Read(c.date, c.client, letters);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->number, c.number);
        if (c.text) {
            EXPECT_EQ(refusal->text, c.text);
        }
    }
}

}  // namespace
}  // namespace vemoly::test
