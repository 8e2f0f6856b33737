#pragma once
// Every text of the reports, their parameter forms and the search view besides the
// numbered messages.

namespace vemoly::report_texts {

// Titles
constexpr const char* kCurrentStock = "Aktuální stav vemolu";
constexpr const char* kMovement = "Pohyb na vemolě";
constexpr const char* kReceipts = "Příjem zboží";
constexpr const char* kIssues = "Výdej zboží";
constexpr const char* kClients = "Seznam klientů s výdejem zboží";
constexpr const char* kLowStock = "Seznam zboží se zůstatkem na vemolě menším než %.02f";
constexpr const char* kOverdue = "Výdej zboží s prodlením ke dni: ";
constexpr const char* kSearchResult = "Výsledek vyhledávání";
constexpr const char* kTitleGoods = " zboží ";
constexpr const char* kTitleClient = " klientovi ";
constexpr const char* kTitleFrom = " od ";
constexpr const char* kTitleTo = " do ";
// "%s (%s %s)": code, first name, surname
constexpr const char* kClientText = "%s (%s %s)";

// Footers
constexpr const char* kNothingFound = "nebyl nalezen žádný odpovídající záznam";
constexpr const char* kStockFooter = "nalezeno záznamů: %d  -  celkový zůstatek %.02f ks. v ceně %.02f Kč.";
constexpr const char* kReceiptFooter = "nalezeno záznamů: %d  -  přijato %.02f ks. v ceně %.02f Kč";
constexpr const char* kMovementFooter =
    "příjem: %d záznamů, %.02f ks. -  výdej: %d záznamů, %.02f ks - vráceni: %d záznamů, %.02f ks";
constexpr const char* kIssueFooter = "nalezeno záznamů: %d  -  klientů: %d  -  vydáno %.02f ks. - zbývá vrátit %.02f ks.";
constexpr const char* kIssueSumFooter = "Celkem záznamů: %d, vydáno: %.02f ks, vráceno: %.02f ks";
constexpr const char* kClientsFooter = "nalezeno záznamů: %d  -  klientů: %d";
constexpr const char* kCountFooter = "nalezeno záznamů: %d ";
constexpr const char* kSearchFooter =
    "záznamů: %d  -  nakoupeno %.02f ks. v ceně %.02f Kč  -  zůstatek %.02f ks. v ceně %.02f Kč";

// Column headings
constexpr const char* kGoodsCode = "Kód zboží";
constexpr const char* kName = "Název";
constexpr const char* kNote = "Poznámka";
constexpr const char* kLotDate = "Ze dne";
constexpr const char* kDocument = "Z dokladu";
constexpr const char* kUnitPrice = "Cena ks.";
constexpr const char* kBought = "Nakoupeno";
constexpr const char* kReceived = "Přijato";
constexpr const char* kValue = "V ceně";
constexpr const char* kRemaining = "Zůstatek";
constexpr const char* kDate = "Datum";
constexpr const char* kClient = "Klient";
constexpr const char* kReceiptCount = "Příjem ks.";
constexpr const char* kIssueCount = "Výdej ks.";
constexpr const char* kReturnCount = "Vrácení ks.";
constexpr const char* kReturnCountBrief = "Vráceni ks.";  // the brief movement report's own spelling
constexpr const char* kIssued = "Vydáno ks.";
constexpr const char* kReturned = "Vráceno ks.";
constexpr const char* kStillOut = "Zbývá vrátit ks.";
constexpr const char* kGoodsRemaining = "Zůstatek ks.";
constexpr const char* kIssueDate = "Datum výdeje";
constexpr const char* kReturnBy = "Vrátit do";
constexpr const char* kIssueNote = "Poznámka k výdeji";
constexpr const char* kClientCode = "Kód klienta";
constexpr const char* kFirstName = "Jméno";
constexpr const char* kSurname = "Příjmení";

// Print dialog labels that differ from the headings
constexpr const char* kPrintBought = "Počet nakoupených kusů";
constexpr const char* kPrintBoughtValue = "Cena nakoupených kusů";
constexpr const char* kPrintReceived = "Počet přijatých kusů";
constexpr const char* kPrintReceivedValue = "Cena přijatých kusů";
constexpr const char* kPrintRemainingValue = "Cena zůstatku";
constexpr const char* kPrintReceiptCount = "Přijato ks.";

// Period forms
constexpr const char* kMovementFormTitle = "Parametry sestavy: Pohyb na vemolě";
constexpr const char* kReceiptFormTitle = "Parametry sestavy: Příjem zboží";
constexpr const char* kIssueFormTitle = "Parametry sestavy: Výdej zboží";
constexpr const char* kClientsFormTitle = "Parametry sestavy: Klienti s výdejem zboží";
constexpr const char* kMovementFormHeading = "Zadejte  vyhledávací parametry pro sestavu pohybu na vemolě";
constexpr const char* kReceiptFormHeading = "Zadejte  vyhledávací parametry pro sestavu přijmutého zboží";
constexpr const char* kIssueFormHeading = "Zadejte  vyhledávací parametry pro sestavu vydaného zboží";
constexpr const char* kClientsFormHeading = "Zadejte  vyhledávací parametry pro sestavu klientů s výdejem zboží";
constexpr const char* kMovementFrom = "Zahrnout akce provedené &od";
constexpr const char* kReceiptFrom = "Zahrnout příjmy provedené &od";
constexpr const char* kIssueFrom = "Zahrnout výdeje provedené &od";
constexpr const char* kPeriodTo = "&do";
constexpr const char* kGoodsCodeField = "Kód zboží";
constexpr const char* kIssuingGoodsCodeField = "Kód vydávaného zboží";
constexpr const char* kIssuedGoodsCodeField = "Kód vydaného zboží";
constexpr const char* kClientCodeField = "Kód klienta";
constexpr const char* kChoose = "...";
constexpr const char* kPeriodExplanation =
    "Obě data jsou nepovinná, chybějící datum se nahradí krajní hodnotou. Bez kódu zboží se započítá "
    "všechno zboží.";
constexpr const char* kIssuePeriodExplanation =
    "Obě data jsou nepovinná, chybějící datum se nahradí krajní hodnotou. Bez kódu zboží se započítá "
    "všechno zboží. Kód klienta je nepovinný.";

// Limit form
constexpr const char* kLimitFormTitle = "Parametry sestavy: Limitní množství";
constexpr const char* kLimitFormHeading = "Zadejte  limitní množství zboží na vemolu";
constexpr const char* kLimitField = "Zobrazit zboží se zůstatkem na vemolu menším než";

// Overdue form
constexpr const char* kOverdueFormTitle = "Parametry sestavy: Výdej zboží s prodlením";
constexpr const char* kOverdueFormHeading = "Zadejte  vyhledávací parametry pro sestavu vydaného zboží s prodlením";
constexpr const char* kOverdueField = "Výpočet prodlení ke dni";
constexpr const char* kOverdueExplanation =
    "Zobrazí se všechny dosud nevrácené výdeje s uvedeným očekávaným datem vrácení, které je starší "
    "než zadané datum.";

// Output files
constexpr const char* kSaveDialogTitle = "Zadejte jméno výstupního souboru";
constexpr const char* kHtmlFilter = "WWW stránky v HTML (*.html)";
constexpr const char* kXlsxFilter = "Microsoft Excel 2007 (*.xlsx)";
constexpr const char* kSheetName = "Strana %s";
constexpr const char* kFileFailed = "Selhal zápis sestavy do souboru, zkontrolujte prosím místo na disku.";

}  // namespace vemoly::report_texts
