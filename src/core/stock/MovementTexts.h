#pragma once
// Texts without a catalogue number that the return card, the corrections card and the
// cancelling of issues and receipts show.

namespace vemoly::texts {

// Return card
constexpr const char* kNoIssueFound = "Nebyl nalezen žádný výdej odpovídající zadaným parametrům!";
// The status bar after a return, with the numbers of the issues as shown.
constexpr const char* kReturnedFromIssueNotice = "Vráceno zboží z výdejky č. %s";
constexpr const char* kReturnedFromIssuesNotice = "Vráceno zboží z výdejek č. %s";

// Corrections card
constexpr const char* kDocumentChangeQuestion =
    "Pozor, byl změněn doklad nákupu zboží. Provedení této změny způsobí také změnu dokladu i u dalšího "
    "zboží,\nkteré bylo pořízeno při stejném nákupu (existuje-li ovšem nějaké takové). Přejete si skutečně "
    "pokračovat?";
constexpr const char* kLaterIssueBlocksLowering =
    "Nelze provést snížení počtu nakoupených kusů, protože dne %s již byl provedený výdej\nkterý by v "
    "případě snížení kusů na vemolě byl nesmyslný (nebylo by dostatek zboží\npro jeho uskutečnění). Pokud "
    "chcete přesto snížení provést, musíte uvedený\nvýdej stornovat!";
constexpr const char* kNameChangeQuestion =
    "Pozor, byl změněn název zboží. Provedení této změny způsobí také změnu názvu u každého dalšího "
    "zboží,\nkteré bylo pořízeno jako navýšení počtu kusů na vemolě tohoto zboží (existuje-li ovšem nějaké "
    "takové).\n Přejete si skutečně pokračovat?";
constexpr const char* kLeaveCorrectionsQuestion =
    "Provedli jste změny, které ještě nejsou uloženy. Pokud nyní opustíte kartu 'Opravy v datech', "
    "budou\n tyto změny zapomenuty. Skutečně chcete pokračovat a právě provedené opravy neukládat?";

// Cancelling
constexpr const char* kCancelIssueQuestion = "Pozor, skutečně si přejete zvolený výdej stornovat?";
constexpr const char* kCancelReceiptQuestion = "Pozor, skutečně si přejete zvolený příjem zboží stornovat?";

}  // namespace vemoly::texts
