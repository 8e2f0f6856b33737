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
