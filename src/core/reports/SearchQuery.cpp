#include "core/reports/SearchQuery.h"

namespace vemoly {

std::optional<Refusal> SearchForm::Build(SearchInput&) { return std::nullopt; }

}  // namespace vemoly
