#include "core/codelists/Stores.h"

#include <algorithm>

#include "core/store/Change.h"
#include "core/store/Counters.h"
#include "core/store/RecordSets.h"
#include "core/store/TextCollation.h"
#include "core/ui/FieldRules.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

constexpr int kStoreDbError = 15;

const char* const kDeleteQuestion =
    "Pozor, skutečně si přejete odebrat uvedený vemol včetně jeho obsahu?\nTato akce je nevratná!\n\n";
const char* const kDeleteLastChance = "Opravdu? Toto je Vaše poslední možnost stornování akce!";

// The name check of the new-store and change forms; `changing` is the selected store of
// the change form, which may keep its own name. Names compare without letter case, so the
// store that matches may be the changed store itself ("Dílna" renamed to "DÍLNA"): only
// another store's row makes the name taken.
std::optional<Refusal> CheckStoreName(Database& db, const std::string& name, bool isChange,
                                      const StoreEntry* changing) {
    if (name.empty()) return Refuse(13, kFieldStoreName);
    if (HasForbiddenCharacters(name)) return Refuse(98, kFieldStoreName);
    if (isChange && changing == nullptr) return Refuse(16, kFieldStoreName);
    std::optional<Refusal> refusal = RunRead(kStoreDbError, [&]() -> std::optional<Refusal> {
        CSetVemol stores(db);
        stores.Open("SELECT * FROM VEMOL WHERE VEMOL.NAZEV = ?", {name});
        for (; !stores.IsEOF(); stores.MoveNext()) {
            if (changing == nullptr || stores.m_ID_VEMOL_VEMOL != changing->id)
                return Refuse(14, kFieldStoreName);
        }
        return std::nullopt;
    });
    if (refusal && refusal->field == 0) refusal->field = kFieldStoreName;
    return refusal;
}

// The name and note as the forms' fields hold them.
void RequireStoreTexts(const StoreInput& input) {
    RequireFieldText(input.name, kStoreTextLength);
    RequireFieldText(input.note, kStoreTextLength);
}

void OpenIdsForEdit(CSetIDS& ids) {
    ids.Open("SELECT * FROM IDS");
    ids.MoveFirst();
    ids.Edit();
}

void DeleteAllRows(CRecordSet& rows, const std::string& sql, int32_t storeId) {
    rows.Open(sql, {storeId});
    while (!rows.IsEOF()) {
        rows.Delete();
        rows.MoveFirst();
    }
    rows.Close();
}

}  // namespace

std::optional<Refusal> ListStores(Database& db, std::vector<StoreEntry>& stores) {
    stores.clear();
    std::optional<Refusal> refusal = RunRead(kStoreDbError, [&]() -> std::optional<Refusal> {
        CSetVemol rows(db);
        rows.Open("SELECT * FROM VEMOL");
        for (; !rows.IsEOF(); rows.MoveNext())
            stores.push_back({rows.m_ID_VEMOL_VEMOL, rows.m_NAZEV, rows.m_POZNAMKA});
        return std::nullopt;
    });
    if (refusal) {
        stores.clear();
        return refusal;
    }
    std::reverse(stores.begin(), stores.end());
    return std::nullopt;
}

void SortStores(std::vector<StoreEntry>& stores, StoreColumn column) {
    std::stable_sort(stores.begin(), stores.end(), [column](const StoreEntry& a, const StoreEntry& b) {
        return column == StoreColumn::Name ? CompareCzech(a.name, b.name) < 0
                                           : CompareCzech(a.note, b.note) < 0;
    });
}

std::optional<Refusal> CreateStore(Database& db, const StoreInput& input, StoreEntry& created) {
    RequireStoreTexts(input);
    std::string name = Trim(input.name);
    std::string note = Trim(input.note);
    if (std::optional<Refusal> refusal = CheckStoreName(db, name, false, nullptr)) return refusal;
    return RunChange(db, kStoreDbError, [&]() -> std::optional<Refusal> {
        CSetIDS ids(db);
        OpenIdsForEdit(ids);
        CSetVemol store(db);
        store.Open("SELECT * FROM VEMOL");
        store.AddNew();
        store.m_NAZEV = name;
        store.m_POZNAMKA = note;
        store.m_ID_VEMOL_VEMOL = TakeIdentifier(ids, Counter::Store);
        if (input.makeDefault) ids.m_ID_VEMOL_DEFAULT = store.m_ID_VEMOL_VEMOL;
        store.Update();
        ids.Update();
        created = {store.m_ID_VEMOL_VEMOL, name, note};
        return std::nullopt;
    });
}

std::optional<Refusal> ChangeStore(Database& db, const StoreEntry* selected, const StoreInput& input,
                                   int32_t currentDefault, StoreEntry& changed) {
    RequireStoreTexts(input);
    std::string name = Trim(input.name);
    std::string note = Trim(input.note);
    if (std::optional<Refusal> refusal = CheckStoreName(db, name, true, selected)) return refusal;
    return RunChange(db, kStoreDbError, [&]() -> std::optional<Refusal> {
        CSetIDS ids(db);
        OpenIdsForEdit(ids);
        CSetVemol store(db);
        store.Open("SELECT * FROM VEMOL WHERE VEMOL.ID_VEMOL_VEMOL = ?", {selected->id});
        store.MoveFirst();
        store.Edit();
        store.m_NAZEV = name;
        store.m_POZNAMKA = note;
        if (input.makeDefault) {
            ids.m_ID_VEMOL_DEFAULT = selected->id;
        } else if (currentDefault == selected->id) {
            ids.m_ID_VEMOL_DEFAULT = kNoStore;
        }
        store.Update();
        ids.Update();
        changed = {selected->id, name, note};
        return std::nullopt;
    });
}

bool ConfirmStoreDeletion(Interaction& interaction, const StoreEntry& store) {
    return AskWarning(interaction, kDeleteQuestion + store.name) && AskBeforeDestroying(interaction, kDeleteLastChance);
}

std::optional<Refusal> DeleteStore(Database& db, int32_t storeId) {
    return RunChange(db, 27, [&]() -> std::optional<Refusal> {
        CSetIDS ids(db);
        ids.Open("SELECT * FROM IDS");
        ids.MoveFirst();
        if (ids.m_ID_VEMOL_DEFAULT == storeId) {
            ids.Edit();
            ids.m_ID_VEMOL_DEFAULT = kNoStore;
            ids.Update();
        }
        ids.Close();
        CSetLide clients(db);
        DeleteAllRows(clients, "SELECT * FROM LIDE WHERE LIDE.ID_LIDE_VEMOL = ?", storeId);
        CSetVemol store(db);
        DeleteAllRows(store, "SELECT * FROM VEMOL WHERE VEMOL.ID_VEMOL_VEMOL = ?", storeId);
        CSetVeci lots(db);
        DeleteAllRows(lots, "SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ?", storeId);
        CSetVydej issues(db);
        DeleteAllRows(issues, "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ?", storeId);
        return std::nullopt;
    });
}

std::optional<Refusal> ReadStoreTableState(Database& db, StoreTableState& state) {
    return RunRead(kStoreDbError, [&]() -> std::optional<Refusal> {
        CSetVemol stores(db);
        stores.Open("SELECT * FROM VEMOL");
        state.empty = stores.IsEOF();
        stores.Close();
        state.defaultStore = ReadDefaultStore(db);
        return std::nullopt;
    });
}

std::optional<Refusal> FindStoreToOpen(Database& db, int32_t storeId, StoreEntry& store) {
    return RunRead(kStoreDbError, [&]() -> std::optional<Refusal> {
        CSetVemol rows(db);
        rows.Open("SELECT * FROM VEMOL WHERE VEMOL.ID_VEMOL_VEMOL = ?", {storeId});
        if (rows.IsEOF()) return Refuse(17);
        store = {rows.m_ID_VEMOL_VEMOL, rows.m_NAZEV, rows.m_POZNAMKA};
        return std::nullopt;
    });
}

}  // namespace vemoly
