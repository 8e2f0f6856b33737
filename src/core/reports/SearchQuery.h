#pragma once
// The search view's form (kind 2) and the statement it builds for the search result
// (kind 18). The statement is a query object: condition text with "?" placeholders and the
// values bound to them, so nothing the user typed ever becomes SQL text.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/store/Database.h"
#include "core/ui/Messages.h"

namespace vemoly {

// The sixteen text fields in the order of the form, numbered from 1 for the focus.
enum class SearchField {
    None = 0,
    Code, Name, Document, Note,
    TotalFrom, TotalTo, UnitFrom, UnitTo, BoughtFrom, BoughtTo, LeftFrom, LeftTo, IssuedFrom, IssuedTo,
    DateFrom, DateTo,
};
constexpr int kSearchFieldCount = 16;
// The lengths of the bounds' fields; the four texts are a lot's code, name, document and
// note.
constexpr size_t kSearchNumberLength = 12;
constexpr size_t kSearchDateLength = 20;

struct SearchInput {
    std::array<std::string, kSearchFieldCount> texts;  // indexed by SearchField - 1
    bool codeExact = true;
    bool nameExact = true;
    bool documentExact = false;
    bool noteExact = false;

    std::string& operator[](SearchField field) { return texts[static_cast<int>(field) - 1]; }
    const std::string& operator[](SearchField field) const { return texts[static_cast<int>(field) - 1]; }
};

// Conditions over VECI added after the store condition, each "AND ..." with placeholders.
struct SearchQuery {
    std::string conditions;
    SqlParams params;
};

class SearchForm {
public:
    // The initial and reset state: empty fields, code and name exact, document and note not.
    static SearchInput InitialInput() { return {}; }

    // "Vyhledat": trims the fields in place, applies the free-text rule (98, focus on the
    // first such field) and the value checks (87, focus on the last failing field), and
    // builds Query().
    std::optional<Refusal> Build(SearchInput& input);
    const SearchQuery& Query() const { return m_query; }

private:
    SearchQuery m_query;
};

}  // namespace vemoly
