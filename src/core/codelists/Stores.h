#pragma once
// Stores: listing, the name check, creating, changing, deleting with all their content,
// and finding the store to open.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/store/Database.h"
#include "core/ui/Interaction.h"
#include "core/ui/Messages.h"

namespace vemoly {

// Fields of the store forms that a refusal puts the focus into.
enum StoreField { kFieldStoreName = 1, kFieldStoreList };

constexpr size_t kStoreTextLength = 128;

struct StoreEntry {
    int32_t id = -1;
    std::string name;
    std::string note;
    bool operator==(const StoreEntry&) const = default;
};

// What the new-store and change forms hand over (untrimmed, as typed).
struct StoreInput {
    std::string name;
    std::string note;
    bool makeDefault = false;
};

// Every store in the order the store lists show them: the reverse of the table's order.
// Message 15 on a database error.
std::optional<Refusal> ListStores(Database& db, std::vector<StoreEntry>& stores);

enum class StoreColumn { Name, Note };
// Ascending by that column, Czech collation.
void SortStores(std::vector<StoreEntry>& stores, StoreColumn column);

// The new-store form: the name check, then the new row (and the default when asked).
// A refusal with a field comes from the check and keeps the form open; one without (a
// failed save) closes the form as cancelled.
std::optional<Refusal> CreateStore(Database& db, const StoreInput& input, StoreEntry& created);

// The change form on `selected` (nullptr when no row is selected); `currentDefault` is the
// default read when the form opened.
std::optional<Refusal> ChangeStore(Database& db, const StoreEntry* selected, const StoreInput& input,
                                   int32_t currentDefault, StoreEntry& changed);

// The two questions before a deletion; true only for two Yes answers.
bool ConfirmStoreDeletion(Interaction& interaction, const StoreEntry& store);
// Deletes the store with its clients, lots and issue lines in one transaction (message 27).
std::optional<Refusal> DeleteStore(Database& db, int32_t storeId);

// The store that the start-up opens when the table is not empty.
struct StoreTableState {
    bool empty = true;
    int32_t defaultStore = -1;
};
std::optional<Refusal> ReadStoreTableState(Database& db, StoreTableState& state);

// The store to make active: message 17 when it does not exist, 15 on a database error.
std::optional<Refusal> FindStoreToOpen(Database& db, int32_t storeId, StoreEntry& store);

}  // namespace vemoly
