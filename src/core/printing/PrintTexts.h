#pragma once
// Every text of the printouts and of the print forms besides the numbered messages.

#include <cstdio>
#include <string>

namespace vemoly::print_texts {

// Slips
constexpr const char* kReceiptSlipTitle = "Příjem zboží do vemolu: %s";
constexpr const char* kIssueSlipTitle = "Výdej zboží ze vemolu: %s";
constexpr const char* kReceiptNumber = "Č. příjemky";
constexpr const char* kIssueNumber = "Č. výdejky";
constexpr const char* kDate = "Datum";
constexpr const char* kDocument = "Doklad";
constexpr const char* kClient = "Klient";
constexpr const char* kSignature = "Podpis";
constexpr const char* kTextValue = ":  %s";
constexpr const char* kSignatureValue = ": ";
constexpr const char* kColumnCode = "Kód";
constexpr const char* kColumnName = "Název";
constexpr const char* kColumnUnitPrice = "Cena kusu";
constexpr const char* kColumnCount = "Počet";
constexpr const char* kColumnTotal = "Cena celkem";
constexpr const char* kColumnNote = "Poznámka";
constexpr const char* kSlipTotal = "Celkem položek: %d,  kusů: %.02f,  cena: %.02f Kč";

// Lists
constexpr const char* kStoreListTitle = "Seznam vemolů";
constexpr const char* kColumnStoreName = "Název vemolu";
constexpr const char* kClientListTitle = "Seznam klientů";
constexpr const char* kColumnFirstName = "Jméno";
constexpr const char* kColumnSurname = "Příjmení";

// Reminders of overdue issues
constexpr const char* kReminderTitle = "Upomínka vrácení zboží do vemolu: %s";
constexpr const char* kReminderReferenceDate = "Ke dni";
constexpr const char* kReminderUser = "Vyřizuje";
constexpr const char* kReminderColumns[] = {"Kód",        "Název",     "Ze dne",      "Zbývá ks.", "V ceně",
                                            "Vydáno dne", "Vrátit do", "Prodlení"};
constexpr const char* kReminderTotal = "Celkem položek: %d,  kusů: %.02f,  v ceně: %.02f Kč";
constexpr const char* kNoOverdueIssues =
    "K zadanému dni nejsou na vemolu žádné výdeje s prodlením, upomínku není komu poslat.";
constexpr const char* kReminderDbError =
    "Při přípravě upomínek došlo k nečekané databázové chybě. Zkuste program restartovat!";
constexpr const char* kReminderIntegrityError =
    "Při přípravě upomínek byla zjištěna chyba integrity dat. Zkuste program restartovat!";
// The reminder form
constexpr const char* kReminderDialogTitle = "Upomínka";
constexpr const char* kReminderDialogHeading = "Zvolte si den výpočtu prodlení a klienta, kterému upomínku posíláte";
constexpr const char* kReminderDateLabel = "Výpočet prodlení ke &dni";
constexpr const char* kReminderClientLabel = "&Klient s kódem *";
constexpr const char* kReminderExplanation =
    "Pro každého klienta se vytiskne jedna stránka se zbožím, jehož termín vrácení již uplynul.\n"
    "Bez kódu klienta se upomínky vytisknou všem klientům s prodlením.";
constexpr const char* kReminderPrint = "&Tisk";
constexpr const char* kReminderPreview = "&Náhled";
constexpr const char* kReminderPdf = "Do &PDF...";
constexpr const char* kReminderPdfTitle = "Uložit upomínky do souboru PDF";
constexpr const char* kReminderPdfFilter = "Soubory PDF (*.pdf)";
constexpr const char* kReminderCommand = "&Upomínka...";

// The page band of every printout
constexpr const char* kProcessedOn = "Zpracováno dne %s";
constexpr const char* kPageOf = "strana %d / %d";

// Stock cards
constexpr const char* kCardLabels[] = {"Kód",        "Název",       "Poznámka",    "Přijato dne",
                                       "Počet kusů", "Cena celkem", "Cena 1 kusu", "Doklad"};
constexpr const char* kCardLabelSuffix = ":";
constexpr const char* kCardMoney = "%.02f Kč";
constexpr const char* kCardColumns[] = {"Vydáno dne",   "Vydáno ks.", "V ceně",
                                        "Zůstatek ks.", "Klient",     "Poznámka"};
constexpr const char* kCardChooserTitle = "Tisk karet";
constexpr const char* kCardChooserHeading = "Zvolte si zboží pro tisk karet";
constexpr const char* kCardChooserFrom = "Zobrazit zboží přijaté do vemolu &od";
constexpr const char* kCardChooserTo = "&do";
constexpr const char* kCardChooserRefill = "OK";
constexpr const char* kCardChooserColumns[] = {"Datum příjmu", "Kód", "Název", "Počet ks.", "Cena celkem"};
constexpr const char* kCardChooserAdd = "Přidat";
constexpr const char* kCardChooserRemove = "Odebrat";
constexpr const char* kCardChooserChosen = "Tisknout karty pro:";

// The report print dialog
constexpr const char* kReportDialogTitle = "Tisk sestavy";
constexpr const char* kReportDialogHeading = "Zvolte si vzhled a obsah sestavy";
constexpr const char* kReportColumnsGroup = "Tisknout v každém řádku";
constexpr const char* kReportTitleLabel = "Titulek sestavy";
constexpr const char* kReportFontGroup = "Písmo";
constexpr const char* kReportHeaderFont = "Písmo záhlaví";
constexpr const char* kReportRowFont = "Písmo běžných řádků";
constexpr const char* kFontSample = "Žluťoučký kůň";

// PDF output
constexpr const char* kPdfNotWritten = "Soubor PDF se nepodařilo zapsat.";

// A program text with printf places ("%d", "%.02f", "%s") filled in.
template <typename... Values>
std::string Format(const char* pattern, Values... values) {
    int size = std::snprintf(nullptr, 0, pattern, values...);
    std::string text(static_cast<size_t>(size > 0 ? size : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, values...);
    return text;
}

}  // namespace vemoly::print_texts
