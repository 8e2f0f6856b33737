#pragma once
// Text comparison as users of a Czech program expect it: lookups ignore letter case,
// Czech letters included ("č" finds "Č"), and lists sort by Czech collation.

#include <string_view>

struct sqlite3;

namespace vemoly {

// Equal when the texts differ only in letter case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Czech collation, letter case counted as the last difference (for sorting lists).
int CompareCzech(std::string_view a, std::string_view b);

// Replaces SQLite's NOCASE collation (which the text columns use) and its LIKE with ones
// that ignore the case of every letter, not only of ASCII ones, on this connection.
void InstallTextCollation(sqlite3* db);

}  // namespace vemoly
