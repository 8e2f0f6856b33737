#pragma once
// The texts of the receipt and issue cards that have no catalogue number: questions,
// labels, list headers and the command line's own refusals.

namespace vemoly::texts {

// Receipt card
inline constexpr const char* kReceiptTitle = "  Příjem zboží  ";
inline constexpr const char* kAskPrintReceipt = "Přejete si vytisknout příjemku?";
inline constexpr const char* kReceiptLeaveQuestion =
    "V seznamu přídávaného zboží máte zatím ještě neuložená data. Pokud nyní opustíte kartu 'Příjem zboží',\n"
    "nebude toto zboží uloženo. Skutečně chcete pokračovat a zboží neukládat?";
inline constexpr const char* kActionNew = "Nové";
inline constexpr const char* kActionTopUp = "Doplnění";
inline constexpr const char* kTopUpLabel = "Pouze navýšení počtu";
inline constexpr const char* kPriceLabel = "&Cena za kus";
inline constexpr const char* kCurrency = "Kč";
inline constexpr const char* kCountLabel = "&Počet";
inline constexpr const char* kDocumentLabel = "&Doklad *";
inline constexpr const char* kReceiptNoteLabel = "P&oznámka *";
inline constexpr const char* kPurchaseDateLabel = "D&atum nákupu";
inline constexpr const char* kReceiptListLabel = "Přidávané &zboží";
inline constexpr const char* kReceiptRemoveButton = "  Odebrat";
inline constexpr const char* kSaveNewButton = "Přidat";
inline constexpr const char* kSaveIntoButton = "    Přidat do...";
inline constexpr const char* kReceiptColumns[] = {"Kód", "Název", "Počet", "Cena kusu", "Poznámka", "Akce"};
// The status bar after a save, with the receipt number as shown.
inline constexpr const char* kReceiptSavedNotice = "Uložena příjemka č. %s";
inline constexpr const char* kReceiptAddedToNotice = "Zboží přidáno do příjemky č. %s";

// Issue card
inline constexpr const char* kIssueTitle = "  Výdej zboží  ";
inline constexpr const char* kAskPrintIssue = "Přejete si vytisknout výdejku?";
inline constexpr const char* kIssueLeaveQuestion =
    "V seznamu vydávaného zboží máte zatím ještě neuložená data. Pokud nyní opustíte kartu 'Výdej zboží',\n"
    "nebude výdej proveden. Skutečně chcete pokračovat a zboží nevydávat?";
inline constexpr const char* kIssueCountLabel = "&Vydat kusů";
inline constexpr const char* kIssueNoteLabel = "&Poznámka *";
inline constexpr const char* kIssueDateLabel = "D&atum výdeje";
inline constexpr const char* kReturnByLabel = "Vratit do *";
inline constexpr const char* kLotListLabel = "Z nák&upu...";
inline constexpr const char* kIssueListLabel = "Vydávané &zboží";
inline constexpr const char* kClientLabel = "&Vydat klientovi";
inline constexpr const char* kChooseClientButton = "...";
inline constexpr const char* kNewClientButton = "Nový...";
inline constexpr const char* kIssueRemoveButton = " Odebrat";
inline constexpr const char* kIssueButton = "Vydat";
inline constexpr const char* kLotColumns[] = {"Koupeno dne",      "Doklad",    "Na vemolě ks.",
                                              "Na skladě k datu", "Cena kusu", "Poznámka k nákupu"};
// The tooltip of a lot that the typed count would leave short on a later issue day.
inline constexpr const char* kLotShortLaterTip =
    "Při výdeji zadaného počtu kusů k tomuto datu by dne %s nezbylo zboží na dříve provedený výdej!";
inline constexpr const char* kIssueColumns[] = {
    "Kód", "Název", "Počet", "Cena kusu", "Poznámka k výdeji", "Vrátit do"};
// The status bar after a save, with the issue number as shown.
inline constexpr const char* kIssueSavedNotice = "Uložena výdejka č. %s";

// Both cards
inline constexpr const char* kGoodsCodeLabel = "&Kód zboží";
inline constexpr const char* kNameLabel = "&Název";
inline constexpr const char* kLookupButton = "OK";
inline constexpr const char* kBrowseButton = "Nalistovat...";
inline constexpr const char* kAddButton = "  Přidat";
inline constexpr const char* kCancelButton = "Storno";

// Command line
inline constexpr const char* kNoSuchReceipt = "Příjemka se zadaným číslem na vemolu neexistuje!";
inline constexpr const char* kNoSuchLot =
    "Zboží se zadaným kódem nemá na vemolu nákup s tímto číslem příjemky!";

}  // namespace vemoly::texts
