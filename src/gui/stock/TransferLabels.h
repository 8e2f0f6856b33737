#pragma once
// Titles, labels and column headers of the two transfer forms.

namespace vemoly::gui::transfer_labels {

constexpr const char* kTitle = "Převod dat do jiného vemolu";
constexpr const char* kGoodsHeading = "Zvolte zboží, které chcete převést";
constexpr const char* kStoreHeading = "Zvolte vemol, do kterého chcete zboží převést";
constexpr const char* kSourceList = "&Obsah aktuálního vemolu";
constexpr const char* kChosenList = "Převáděné &zboží";
constexpr const char* kSelectAll = "&Vybrat vše";
constexpr const char* kInvertSelection = "&Invertovat výběr";
constexpr const char* kShowEmptyLots = "Zobrazit i &nulové zůstatky";
constexpr const char* kLimitedCount = "Pouze o&mezené množství";
constexpr const char* kPieces = "kusů";
constexpr const char* kAdd = "&Přidat";
constexpr const char* kRemove = "   O&debrat";
constexpr const char* kContinue = "     Po&kračovat...";
constexpr const char* kStoreList = "&Vemoly";

constexpr const char* kCode = "Kód";
constexpr const char* kName = "Název";
constexpr const char* kReceipt = "Č. příjemky";
constexpr const char* kDate = "Datum";
constexpr const char* kBought = "Nakoupeno";
constexpr const char* kRemaining = "Zůstatek";
constexpr const char* kQuantity = "Množství";
constexpr const char* kAfterTransfer = "Po převodu";
constexpr const char* kStoreName = "Název";
constexpr const char* kStoreNote = "Poznámka";

}  // namespace vemoly::gui::transfer_labels
