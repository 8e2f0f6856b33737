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

// The collation of the text columns. It has a name of its own, so that a tool without it
// refuses to touch their indexes instead of rebuilding them in another order; the stock
// sqlite3 tool gets it from the loadable extension built with the program.
constexpr const char* kTextCollation = "CZECH_CI";

// Czech order that ignores letter case: texts that differ only in the case of their
// letters are equal (as EqualIgnoringCase says), the rest sort as Czech lists do.
int CompareIgnoringCase(std::string_view a, std::string_view b);

// Registers the collation and a LIKE that ignores the case of every letter, not only of
// ASCII ones, on this connection.
int InstallTextCollation(sqlite3* db);

}  // namespace vemoly
