#pragma once
// Texts without a catalogue number of the export and import of selected stores: the
// labels of their sections, the question before an import and the notices of the outcome.

namespace vemoly::stores_texts {

constexpr const char* kExportingStores = "Exportuji vemoly";
constexpr const char* kExportingClients = "Exportuji klienty";
constexpr const char* kExportingLots = "Exportuji zboží";
constexpr const char* kExportingIssues = "Exportuji výdeje";
constexpr const char* kExportDone = "Export dat byl úspěšně dokončen!";
constexpr const char* kExportCancelled = "Export dat byl přerušen, záloha není kompletní!";

constexpr const char* kReadingStores = "Načítám vemoly";
constexpr const char* kReadingClients = "Načítám klienty";
constexpr const char* kReadingLots = "Načítám zboží";
constexpr const char* kReadingIssues = "Načítám výdeje";
constexpr const char* kCheckingDatabase = "Zjišťuji stav DB";
constexpr const char* kImportingStores = "Importuji vemoly";
constexpr const char* kImportingClients = "Importuji klienty";
constexpr const char* kImportingLots = "Importuji zboží";
constexpr const char* kImportingIssues = "Importuji výdeje";
constexpr const char* kImportQuestion =
    "Program je připraven importovat vybraná data ze zálohy ze dne: \n\n%s\n\nVšechny importované vemoly "
    "budou, pokud již existují, přepsány!\nPřejete si pokračovat?";
constexpr const char* kImportDone =
    "Import vybraných vemolů byl úspěšně dokončen! Nyní si prosím vyberte vemol\n který si přejete otevřít. "
    "Můžete také ukončit program.";
constexpr const char* kImportCancelled = "Import dat byl přerušen, aktualizace nebyla provedena!";

}  // namespace vemoly::stores_texts
