#include <gtest/gtest.h>

#include "core/codelists/Stores.h"
#include "core/store/Counters.h"
#include "support/TestSupport.h"

namespace vemoly {
namespace {

class StoresTest : public test::DbTest {
protected:
    StoreEntry Create(const std::string& name, bool makeDefault = false) {
        StoreEntry created;
        EXPECT_FALSE(CreateStore(Db(), {name, "", makeDefault}, created)) << name;
        return created;
    }

    // A current and a former client, one lot and one issue line in the store.
    void FillStore(int32_t store) {
        for (bool current : {true, false})
            test::AddRow(*doc, test::TestClient{
                                   .store = store, .code = current ? "NOVAK" : "BYVALY", .current = current});
        test::AddRow(
            *doc, test::TestIssueLine{.lot = test::AddRow(*doc, test::TestLot{.store = store, .code = "Z"})});
    }

    int Count(const std::string& table, const std::string& column, int32_t store) {
        int count = 0;
        Db().Query("SELECT COUNT(*) FROM " + table + " WHERE " + column + " = ?", {store},
                   [&](const Statement& row) { count = row.ColumnInt(0); });
        return count;
    }
    int Content(int32_t store) {
        return Count("LIDE", "ID_LIDE_VEMOL", store) + Count("VECI", "ID_VECI_VEMOL", store) +
               Count("VYDEJ", "ID_VYDEJ_VEMOL", store) + Count("VEMOL", "ID_VEMOL_VEMOL", store);
    }
};

TEST_F(StoresTest, NameCheckOnCreate) {
    Create("Hlavní sklad");
    StoreEntry created;
    EXPECT_EQ(test::MessageOf(CreateStore(Db(), {"   ", "", false}, created)), 13);
    EXPECT_EQ(test::MessageOf(CreateStore(Db(), {"Dílna 'B'", "", false}, created)), 98);
    EXPECT_EQ(test::MessageOf(CreateStore(Db(), {"HLAVNÍ SKLAD", "", false}, created)), 14);
    std::optional<Refusal> refusal = CreateStore(Db(), {"Sklad [2]", "", false}, created);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, kFieldStoreName);
    EXPECT_FALSE(CreateStore(Db(), {"  Dílna  ", " note's fine ", false}, created));
    EXPECT_EQ(created.name, "Dílna");
    EXPECT_EQ(created.note, "note's fine");
    EXPECT_EQ(ReadDefaultStore(Db()), kNoStore);
    StoreEntry third = Create("Třetí", true);
    EXPECT_EQ(ReadDefaultStore(Db()), third.id);
}

TEST_F(StoresTest, ListShowsTheTableReversedAndSorts) {
    Create("Beta");
    Create("Alfa");
    Create("Čepice");
    Create("cihla");
    std::vector<StoreEntry> stores;
    ASSERT_FALSE(ListStores(Db(), stores));
    ASSERT_EQ(stores.size(), 4u);
    EXPECT_EQ(stores.front().name, "cihla");
    EXPECT_EQ(stores.back().name, "Beta");
    SortStores(stores, StoreColumn::Name);
    std::vector<std::string> names;
    for (const StoreEntry& store : stores) names.push_back(store.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Alfa", "Beta", "cihla", "Čepice"}));
}

TEST_F(StoresTest, ChangeKeepsItsOwnNameAndTheDefaultRules) {
    StoreEntry main = Create("Hlavní", true);
    StoreEntry other = Create("Vedlejší");
    StoreEntry changed;
    EXPECT_EQ(test::MessageOf(ChangeStore(Db(), nullptr, {"Nový", "", false}, main.id, changed)), 16);
    EXPECT_EQ(test::MessageOf(ChangeStore(Db(), &other, {"Hlavní", "", false}, main.id, changed)), 14);
    // Its own name passes; a non-default store with the box unticked leaves the default alone.
    EXPECT_FALSE(ChangeStore(Db(), &other, {"Vedlejší", "pozn.", false}, main.id, changed));
    EXPECT_EQ(changed, (StoreEntry{other.id, "Vedlejší", "pozn."}));
    // So does its own name in other letter case.
    EXPECT_FALSE(ChangeStore(Db(), &other, {"VEDLEJŠÍ", "pozn.", false}, main.id, changed));
    EXPECT_EQ(test::MessageOf(ChangeStore(Db(), &other, {"hlavní", "", false}, main.id, changed)), 14);
    EXPECT_FALSE(ChangeStore(Db(), &other, {"Vedlejší", "pozn.", false}, main.id, changed));
    EXPECT_EQ(ReadDefaultStore(Db()), main.id);
    // The default store unticked: no default any more.
    EXPECT_FALSE(ChangeStore(Db(), &main, {"Hlavní 2", "", false}, main.id, changed));
    EXPECT_EQ(ReadDefaultStore(Db()), kNoStore);
    EXPECT_FALSE(ChangeStore(Db(), &other, {"Vedlejší", "", true}, kNoStore, changed));
    EXPECT_EQ(ReadDefaultStore(Db()), other.id);
    StoreEntry found;
    ASSERT_FALSE(FindStoreToOpen(Db(), main.id, found));
    EXPECT_EQ(found.name, "Hlavní 2");
}

TEST_F(StoresTest, DeletionTakesTheWholeStoreAndNothingElse) {
    StoreEntry doomed = Create("Zrušit", true);
    StoreEntry kept = Create("Ponechat");
    FillStore(doomed.id);
    FillStore(kept.id);
    ASSERT_EQ(Content(kept.id), 5);

    ui.answers = {MsgResult::Yes, MsgResult::No};
    EXPECT_FALSE(ConfirmStoreDeletion(ui, doomed));
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].kind, MsgKind::WarningQuestion);
    // A stray Enter answers neither question Yes.
    EXPECT_EQ(ui.shown[0].buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_EQ(ui.shown[1].buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_NE(ui.shown[0].text.find("\n\nZrušit"), std::string::npos);
    ui.answers = {MsgResult::Yes, MsgResult::Yes};
    EXPECT_TRUE(ConfirmStoreDeletion(ui, doomed));

    ASSERT_FALSE(DeleteStore(Db(), doomed.id));
    EXPECT_EQ(Content(doomed.id), 0);
    EXPECT_EQ(Content(kept.id), 5);
    EXPECT_EQ(ReadDefaultStore(Db()), kNoStore);
    StoreEntry found;
    EXPECT_EQ(test::MessageOf(FindStoreToOpen(Db(), doomed.id, found)), 17);
}

TEST_F(StoresTest, TableStateForTheStart) {
    StoreTableState state;
    ASSERT_FALSE(ReadStoreTableState(Db(), state));
    EXPECT_TRUE(state.empty);
    StoreEntry store = Create("Sklad", true);
    ASSERT_FALSE(ReadStoreTableState(Db(), state));
    EXPECT_FALSE(state.empty);
    EXPECT_EQ(state.defaultStore, store.id);
}

}  // namespace
}  // namespace vemoly
