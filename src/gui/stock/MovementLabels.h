#pragma once
// Labels, column headers and titles of the return card, the corrections card and their
// dialogs.

namespace vemoly::gui::labels {

// Return card
constexpr const char* kReturnTitle = "  Vrácení zboží  ";
constexpr const char* kGoodsCodeFilter = "Kód &zboží";
constexpr const char* kClientCodeFilter = "Kód &klienta";
constexpr const char* kIssuedFrom = "Vydáno &od";
constexpr const char* kIssuedTo = "&do";
constexpr const char* kReturnDate = "D&atum vrácení";
constexpr const char* kChooserButton = "...";
constexpr const char* kSearch = "   Vyhledat";
constexpr const char* kAdd = "  Přidat";
constexpr const char* kRemove = " Odebrat";
constexpr const char* kCarryOut = "   Provést";
constexpr const char* kCancel = "Storno";
constexpr const char* kIssuedList = "Vydané zboží";
constexpr const char* kReturnedList = "Vrácené zboží";
constexpr const char* kIssuedColumns[] = {"Kód zboží", "Název",   "Klient",    "Vydáno ks",
                                          "V ceně",    "Cena ks", "Vydáno dne"};
constexpr const char* kReturnedColumns[] = {"Kód zboží",  "Název",  "Klient",
                                            "Vráceno ks", "V ceně", "Cena ks"};

// Number of returned pieces
constexpr const char* kReturnCountTitle = "Zadejte počet vracených kusů";
constexpr const char* kCountGoodsCode = "Kód zboží";
constexpr const char* kCountIssuedOn = "Vydáno dne";
constexpr const char* kCountName = "Název";
constexpr const char* kCountOut = "Vydáno ks.";
constexpr const char* kCountValue = "v celk. ceně";
constexpr const char* kCountUnitPrice = "Cena ks.";
constexpr const char* kCountToReturn = "Vrátit kusů";

// Corrections card
constexpr const char* kCorrectionsTitle = "  Opravy v datech  ";
constexpr const char* kOldCode = "&Původní kód";
constexpr const char* kNewCode = "Nový &kód";
constexpr const char* kName = "&Název";
constexpr const char* kBrowse = "Nalistovat...";
constexpr const char* kLotList = "Ú&daje o nákupech, počtech a cenách";
constexpr const char* kLotColumns[] = {"Datum nákupu", "Doklad", "Koupeno ks.", "Cena kusu [Kč]", "Poznámka"};
constexpr const char* kCorrect = "  Opravit";
constexpr const char* kOriginal = "    Původní";

// Purchase change
constexpr const char* kPurchaseTitle = "Změna údajů o nákupu zboží do vemolu";
constexpr const char* kPurchaseHeading = "Zadejte opravené údaje o nákupu zboží";
constexpr const char* kPurchaseDate = "&Datum koupě";
constexpr const char* kPurchaseDocument = "D&oklad *";
constexpr const char* kPurchaseCount = "&Koupeno kusů";
constexpr const char* kPurchasePrice = "Cena za kus (Kč)";
constexpr const char* kPurchaseNote = "&Poznámka";

}  // namespace vemoly::gui::labels
