#pragma once
// Texts of the search view (the report and parameter form texts are the core's, in
// core/reports/ReportTexts.h; numbered messages are in the catalogue).

namespace vemoly::gui::texts {

// The search view.
inline constexpr const char* kSearchCode = "&Kód zboží";
inline constexpr const char* kSearchName = "&Název";
inline constexpr const char* kSearchDocument = "&Doklad";
inline constexpr const char* kSearchNote = "P&oznámka";
inline constexpr const char* kSearchTotalFrom = "&Cena celkem od";
inline constexpr const char* kSearchUnitFrom = "&Cena kusu od";
inline constexpr const char* kSearchBoughtFrom = "N&akoupeno od";
inline constexpr const char* kSearchLeftFrom = "&Zustatek od";
inline constexpr const char* kSearchIssuedFrom = "&Vydáno od";
inline constexpr const char* kSearchDateFrom = "Dat&um nákupu od";
inline constexpr const char* kSearchTo = "do";
inline constexpr const char* kSearchCrowns = "Kč";
inline constexpr const char* kSearchPieces = "Ks.";
inline constexpr const char* kSearchExact = "Přesná shoda";
inline constexpr const char* kSearchPick = "Nalistovat...";
inline constexpr const char* kSearchRun = "    Vyhledat";
inline constexpr const char* kSearchReset = "Storno";

}  // namespace vemoly::gui::texts
