#pragma once
// Texts of the report views, the parameter forms and the search view (the parameter forms'
// headings and labels are the core forms', numbered messages are in the catalogue).

namespace vemoly::gui::texts {

// Saving a report to a file.
inline constexpr const char* kSaveReportTitle = "Zadejte jméno výstupního souboru";
inline constexpr const char* kHtmlFilter = "WWW stránky v HTML (*.html)";
inline constexpr const char* kXlsxFilter = "Microsoft Excel 2007 (*.xlsx)";

// The parameter forms.
inline constexpr const char* kPickButton = "...";
inline constexpr const char* kGoodsNameLabel = "Název zboží";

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
