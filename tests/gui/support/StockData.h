#pragma once
// Lots, clients and issue lines written straight into the tables of the active store,
// for the tests of the stock cards.

#include <cstdint>
#include <string>

#include "core/store/CVemolDoc.h"

namespace vemoly::test {

// A lot of its own goods and receipt (both identifiers `id`), bought on `day`.
void AddLotRow(CVemolDoc& doc, int32_t id, const std::string& code, const std::string& name, int32_t day,
               double count, double total, double remaining);
void AddClientRow(CVemolDoc& doc, int32_t id, const std::string& code, const std::string& firstName,
                  const std::string& surname);
// A line of issue `issue` taken from the lot `lot` on `day`, `out` pieces still out.
void AddIssueLineRow(CVemolDoc& doc, int32_t issue, int32_t lot, int32_t client, int32_t day, double issued,
                     double out);

}  // namespace vemoly::test
