#include <gtest/gtest.h>

#include "core/codelists/ClientImport.h"
#include "core/codelists/Clients.h"
#include "core/store/RecordSets.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

class ClientsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        store = AddRow(*doc, TestStore{.name = "Sklad"});
    }

    ClientRow Add(const std::string& code, int32_t inStore = -1) {
        ClientFormAnswer answer =
            SaveNewClient(Db(), inStore < 0 ? store : inStore, {code, "Jan", "Novák", ""});
        EXPECT_FALSE(answer.refusal) << code;
        return {answer.notice.id, code, "Jan", "Novák", "", true};
    }

    std::vector<std::string> Codes(bool currentOnly = true) {
        std::vector<std::string> codes;
        for (const ClientRow& row : ListClients(Db(), store, currentOnly)) codes.push_back(row.code);
        return codes;
    }

    int32_t store = -1;
};

TEST_F(ClientsTest, NewClientValidatesInOrderWithFocus) {
    Add("A1");
    struct Case {
        ClientFields fields;
        int message;
        int field;
    };
    const Case cases[] = {
        {{"  ", "Jan", "Novák", ""}, 18, kClientFieldCode},
        {{"X", " ", "", ""}, 19, kClientFieldFirstName},
        {{"X", "Jan", "", ""}, 20, kClientFieldSurname},
        {{"X'1", "Jan", "Novák", ""}, 98, kClientFieldCode},
        {{"a1", "Petr", "Malý", ""}, 21, kClientFieldCode},
    };
    for (const Case& c : cases) {
        ClientFormAnswer answer = SaveNewClient(Db(), store, c.fields);
        ASSERT_TRUE(answer.refusal) << c.message;
        EXPECT_EQ(answer.refusal->number, c.message);
        EXPECT_EQ(answer.refusal->field, c.field);
        EXPECT_FALSE(answer.close);
    }
    EXPECT_EQ(Codes(), std::vector<std::string>{"A1"});
}

TEST_F(ClientsTest, NewClientIsTrimmedAndNoticed) {
    ClientFormAnswer answer = SaveNewClient(Db(), store, {"  K7 ", " Jana ", " Malá", " pozn "});
    ASSERT_FALSE(answer.refusal);
    EXPECT_TRUE(answer.close);
    EXPECT_TRUE(answer.notice.added);
    EXPECT_EQ(answer.notice.code, "K7");
    EXPECT_EQ(answer.notice.previousCode, "K7");
    EXPECT_EQ(answer.notice.firstName, "Jana");
    std::vector<ClientRow> rows = ListClients(Db(), store, true);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, answer.notice.id);
    EXPECT_EQ(rows[0].note, "pozn");
}

TEST_F(ClientsTest, FormerCodeIsNeverGivenAgainButOtherStoresMayUseIt) {
    ClientRow removed = Add("B2");
    ui.answers = {MsgResult::Yes};
    EXPECT_TRUE(RemoveClient(Db(), ui, store, removed).close);
    EXPECT_EQ(ui.shown.back().text,
              "Pozor, tato akce je nevratná! Skutečně si přejete z aktivního vemolu odebrat vybraného "
              "klienta?\n\n B2  -  Jan Novák ");
    EXPECT_EQ(ui.shown.back().buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(Codes(false), std::vector<std::string>{"B2"});
    ClientFormAnswer again = SaveNewClient(Db(), store, {"b2", "Jan", "Novák", ""});
    ASSERT_TRUE(again.refusal);
    EXPECT_EQ(again.refusal->number, 24);
    Add("B2", AddRow(*doc, TestStore{.name = "Jiný"}));
}

TEST_F(ClientsTest, RemoveAsksAndNeedsASelection) {
    ClientRow client = Add("C3");
    EXPECT_EQ(RemoveClient(Db(), ui, store, std::nullopt).refusal->number, 23);
    ClientFormAnswer no = RemoveClient(Db(), ui, store, client);
    EXPECT_FALSE(no.close);
    EXPECT_FALSE(no.refusal);
    EXPECT_EQ(Codes(), std::vector<std::string>{"C3"});
}

TEST_F(ClientsTest, ChangeKeepsOrChangesTheCodeButNotToATakenOne) {
    ClientRow client = Add("D4");
    Add("E5");
    ClientFormAnswer same = SaveChangedClient(Db(), store, client, {"D4", "Josef", "Dlouhý", "x"});
    ASSERT_FALSE(same.refusal);
    EXPECT_FALSE(same.notice.added);
    EXPECT_EQ(same.notice.previousCode, "D4");
    EXPECT_EQ(SaveChangedClient(Db(), store, client, {"e5", "J", "D", ""}).refusal->number, 21);
    EXPECT_EQ(SaveChangedClient(Db(), store, std::nullopt, {"F6", "J", "D", ""}).refusal->number, 23);
    ClientFormAnswer renamed = SaveChangedClient(Db(), store, client, {"d4x", "J", "D", ""});
    ASSERT_FALSE(renamed.refusal);
    EXPECT_EQ(renamed.notice.previousCode, "D4");
    EXPECT_EQ(renamed.notice.code, "d4x");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"d4x", "E5"}));
}

class ClientImportTest : public ClientsTest {
protected:
    void SetUp() override {
        ClientsTest::SetUp();
        source = AddRow(*doc, TestStore{.name = "Zdroj"});
        Add("P1");
        ClientRow former = Add("P2");
        ui.answers = {MsgResult::Yes};
        RemoveClient(Db(), ui, store, former);
        for (const char* code : {"P1", "P2", "P3"}) Add(code, source);
    }

    // Picks every client of the source into the lower list.
    ClientImport Prepared() {
        ClientImport import(Db(), store);
        EXPECT_FALSE(import.ChooseSource(source));
        EXPECT_FALSE(import.Add({0, 1, 2}));
        return import;
    }

    int32_t source = -1;
};

TEST_F(ClientImportTest, ListsOtherStoresAndKeepsTheLowerListUnique) {
    ClientImport import(Db(), store);
    std::vector<StoreEntry> stores = import.SourceStores();
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0].name, "Zdroj");
    ASSERT_FALSE(import.ChooseSource(source));
    ASSERT_EQ(import.Available().size(), 3u);
    EXPECT_EQ(import.Available()[0].code, "P3");
    EXPECT_EQ(MessageOf(import.Add({})), 25);
    EXPECT_EQ(MessageOf(import.Remove({})), 26);
    ASSERT_FALSE(import.Add({0}));
    ASSERT_FALSE(import.Add({0, 1}));
    ASSERT_EQ(import.Chosen().size(), 2u);
    EXPECT_EQ(import.Chosen()[0].code, "P2");
    ASSERT_FALSE(import.Remove({0}));
    EXPECT_EQ(import.Chosen()[0].code, "P3");
}

TEST_F(ClientImportTest, SkipOneAndNewCodeImportExactlyWhatWasAnswered) {
    ClientImport import = Prepared();  // lower list: P1, P2, P3 from the top
    ui.duplicateReplies = {
        {DuplicateAnswer::SkipOne, ""}, {DuplicateAnswer::NewCode, "P1"}, {DuplicateAnswer::NewCode, " Q2 "}};
    std::vector<ClientRow> imported;
    ClientFormAnswer answer = import.Run(ui, imported);
    EXPECT_TRUE(answer.close);
    EXPECT_FALSE(answer.refusal);
    ASSERT_EQ(ui.duplicateQuestions.size(), 3u);
    EXPECT_EQ(ui.duplicateQuestions[0].situation,
              "Pro aktuální vemol již existuje klient se stejným kódem. Zvolte řešení této situace!");
    EXPECT_EQ(
        ui.duplicateQuestions[1].situation,
        "Pro aktuální vemol již kdysi dříve existoval klient se stejným kódem. Zvolte řešení této situace!");
    // The corrected code clashed again, so the form came back for the same client.
    EXPECT_EQ(ui.duplicateQuestions[2].code, "P1");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"P1", "P3", "Q2"}));
    ASSERT_EQ(imported.size(), 2u);
    EXPECT_EQ(ListClients(Db(), source, true).size(), 3u);
}

TEST_F(ClientImportTest, SkipAllEndsTheImportButKeepsWhatCameBefore) {
    ClientImport import(Db(), store);
    ASSERT_FALSE(import.ChooseSource(source));                     // P3, P2, P1
    for (size_t row : {2, 1, 0}) ASSERT_FALSE(import.Add({row}));  // lower list: P3, P2, P1
    std::vector<ClientRow> imported;
    import.Run(ui, imported);  // P3 is imported, then P2 clashes and no reply means skip-all
    EXPECT_EQ(Codes(), (std::vector<std::string>{"P1", "P3"}));
    EXPECT_EQ(imported.size(), 1u);
}

// The corrected code is held to a new client's code rule by the import itself, not only by
// the form: an answer that breaks it refuses the import, and the client imported before the
// clash is rolled back with it.
TEST_F(ClientImportTest, ACorrectedCodeThatNoNewClientCouldHaveImportsNothing) {
    struct Case {
        std::string code;
        int message;  // 0: the refusal's own text says why the field cannot hold it
    };
    const Case cases[] = {
        {std::string(33, 'Q'), 0},
        {"Q\t2", 0},
        {"Q2\n", 0},
        {"Q\xF0\x9F\x98\x80", 0},
        {"   ", 18},
        {"Q'2", 98},
        {"Q[2]", 98},
    };
    for (const Case& c : cases) {
        ClientImport import(Db(), store);
        ASSERT_FALSE(import.ChooseSource(source));                     // P3, P2, P1
        for (size_t row : {2, 1, 0}) ASSERT_FALSE(import.Add({row}));  // lower list: P3, P2, P1
        ui.duplicateReplies = {{DuplicateAnswer::NewCode, c.code}};    // for P2, a former client's code
        std::vector<ClientRow> imported;
        ClientFormAnswer answer = import.Run(ui, imported);
        ASSERT_TRUE(answer.refusal) << c.code;
        EXPECT_EQ(answer.refusal->number, c.message) << c.code;
        EXPECT_FALSE(answer.refusal->text.empty()) << c.code;
        EXPECT_EQ(answer.refusal->field, kClientFieldCode);
        EXPECT_TRUE(imported.empty());
        EXPECT_FALSE(Db().InTransaction());
        EXPECT_EQ(Codes(false), (std::vector<std::string>{"P1", "P2"})) << c.code;
        EXPECT_EQ(import.Chosen().size(), 3u);
    }
}

// The duplicate-code form is answered while the import's transaction is open; the answer to
// the clash with the former client's code breaks the database, so the client added before it
// is rolled back too.
TEST_F(ClientImportTest, QuestionsComeInsideTheTransactionAndAFailureImportsNothing) {
    struct Answers : ScriptedAnswers {
        explicit Answers(Database& db) : db(db) {}
        DuplicateAnswer ResolveDuplicateCode(const DuplicateCodeQuestion& question,
                                             std::string& code) override {
            inTransaction.push_back(db.InTransaction());
            if (question.code == "P2") db.Execute("DROP TABLE IDS");
            return ScriptedAnswers::ResolveDuplicateCode(question, code);
        }
        Database& db;
        std::vector<bool> inTransaction;
    } answers(Db());
    answers.duplicateReplies = {{DuplicateAnswer::NewCode, "Q2"}};
    ClientImport import(Db(), store);
    ASSERT_FALSE(import.ChooseSource(source));                     // P3, P2, P1
    for (size_t row : {2, 1, 0}) ASSERT_FALSE(import.Add({row}));  // lower list: P3, P2, P1
    std::vector<ClientRow> imported;
    ClientFormAnswer answer = import.Run(answers, imported);
    EXPECT_EQ(answers.inTransaction, std::vector<bool>{true});
    ASSERT_TRUE(answer.refusal);
    EXPECT_EQ(answer.refusal->number, 22);
    EXPECT_TRUE(answer.close);
    EXPECT_TRUE(imported.empty());
    EXPECT_FALSE(Db().InTransaction());
    EXPECT_EQ(Codes(false), (std::vector<std::string>{"P1", "P2"}));
}

}  // namespace
}  // namespace vemoly::test
