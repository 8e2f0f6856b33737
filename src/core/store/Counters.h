#pragma once
// Identifier counters of the IDS row and the default store.

#include <cstdint>

#include "core/store/Database.h"

namespace vemoly {

class CSetIDS;

// Which counter of the IDS row an identifier is taken from.
enum class Counter { Store, Client, Goods, Receipt, Issue };

// Takes the next identifier of `counter` inside the caller's open transaction; a rollback
// gives it back.
int32_t TakeIdentifier(Database& db, Counter counter);
// The same on an IDS record set that the caller already has in Edit mode.
int32_t TakeIdentifier(CSetIDS& ids, Counter counter);

constexpr int32_t kNoStore = -1;

int32_t ReadDefaultStore(Database& db);
// Inside the caller's transaction.
void WriteDefaultStore(Database& db, int32_t storeId);

}  // namespace vemoly
