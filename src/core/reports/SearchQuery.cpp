#include "core/reports/SearchQuery.h"

#include <cmath>

#include "core/store/DateValue.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

struct TextCondition {
    SearchField field;
    const char* column;
    bool exact;
    bool emptyMeansNone;  // an empty field with its box ticked finds only lots without the text
};

struct NumberCondition {
    SearchField field;
    const char* condition;
    bool positive;  // the number must be above 0, not only at least 0
};

// The value columns in the order the form checks them.
constexpr NumberCondition kNumberConditions[] = {
    {SearchField::TotalFrom, "CENA_CELKEM >= ?", false},
    {SearchField::TotalTo, "CENA_CELKEM <= ?", false},
    {SearchField::UnitFrom, "(CENA_CELKEM / KOUPENO_KUSU) >= ?", false},
    {SearchField::UnitTo, "(CENA_CELKEM / KOUPENO_KUSU) <= ?", false},
    {SearchField::BoughtFrom, "KOUPENO_KUSU >= ?", true},
    {SearchField::BoughtTo, "KOUPENO_KUSU <= ?", true},
    {SearchField::LeftFrom, "ZUSTATEK >= ?", false},
    {SearchField::LeftTo, "ZUSTATEK <= ?", false},
    {SearchField::IssuedFrom, "(KOUPENO_KUSU - ZUSTATEK) >= ?", false},
    {SearchField::IssuedTo, "(KOUPENO_KUSU - ZUSTATEK) <= ?", false},
};

struct DateCondition {
    SearchField field;
    const char* condition;
};
constexpr DateCondition kDateConditions[] = {
    {SearchField::DateFrom, "DATUM >= ?"},
    {SearchField::DateTo, "DATUM <= ?"},
};

// A substring pattern for LIKE: the typed text with LIKE's own wildcards escaped.
std::string ContainsPattern(const std::string& text) {
    std::string pattern = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// The statement compares numbers as written with two decimals.
double ToCents(double value) { return std::round(value * 100) / 100; }

void Add(SearchQuery& query, const std::string& condition, SqlValue value) {
    query.conditions += " AND " + condition;
    query.params.push_back(std::move(value));
}

}  // namespace

std::optional<Refusal> SearchForm::Build(SearchInput& input) {
    for (std::string& text : input.texts) text = Trim(text);

    const TextCondition textConditions[] = {
        {SearchField::Code, "KOD", input.codeExact, false},
        {SearchField::Name, "NAZEV", input.nameExact, false},
        {SearchField::Document, "DOKLAD", input.documentExact, true},
        {SearchField::Note, "POZNAMKA", input.noteExact, true},
    };
    for (const TextCondition& text : textConditions) {
        if (HasForbiddenCharacters(input[text.field])) return Refuse(98, static_cast<int>(text.field));
    }

    SearchField lastFailing = SearchField::None;
    for (const NumberCondition& number : kNumberConditions) {
        const std::string& text = input[number.field];
        if (text.empty()) continue;
        std::optional<double> value = ParseNumber(text);
        if (!value || *value < 0 || (number.positive && *value == 0)) lastFailing = number.field;
    }
    for (const DateCondition& date : kDateConditions) {
        const std::string& text = input[date.field];
        if (!text.empty() && !ParseDate(text)) lastFailing = date.field;
    }
    if (lastFailing != SearchField::None) return Refuse(87, static_cast<int>(lastFailing));

    SearchQuery query;
    for (const TextCondition& text : textConditions) {
        const std::string& typed = input[text.field];
        const std::string column = text.column;
        if (!typed.empty()) {
            if (text.exact) {
                Add(query, column + " = ?", typed);
            } else {
                Add(query, column + " LIKE ? ESCAPE '\\'", ContainsPattern(typed));
            }
        } else if (text.exact && text.emptyMeansNone) {
            query.conditions += " AND (" + column + " IS NULL OR " + column + " = '')";
        }
    }
    for (const NumberCondition& number : kNumberConditions) {
        const std::string& text = input[number.field];
        if (!text.empty()) Add(query, number.condition, ToCents(*ParseNumber(text)));
    }
    for (const DateCondition& date : kDateConditions) {
        const std::string& text = input[date.field];
        if (!text.empty()) Add(query, date.condition, DateValue(*ParseDate(text)));
    }
    m_query = std::move(query);
    return std::nullopt;
}

}  // namespace vemoly
