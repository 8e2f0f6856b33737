#pragma once
// The texts of the command line's own frame: usage, per-command help, the nearest command,
// the module of the commands that draw.

namespace vemoly::cli::texts {

inline constexpr const char* kUsage = "použití: ";
inline constexpr const char* kSynopsis = "vemoly-cli [--dir ADRESÁŘ | --user-data] PŘÍKAZ [ARGUMENTY...]";
inline constexpr const char* kProgram = "vemoly-cli ";
inline constexpr const char* kOptions = "volby:";
inline constexpr const char* kNoOptions = "příkaz nemá žádné volby";
inline constexpr const char* kCommandHelp = "Nápovědu k jednomu příkazu vypíše: vemoly-cli PŘÍKAZ --help";
// "neznámý příkaz „stok“, nejbližší je „stock“"
inline constexpr const char* kUnknownCommand = "neznámý příkaz „";
inline constexpr const char* kNearestCommand = "“, nejbližší je „";
inline constexpr const char* kQuoteEnd = "“";
// The module of the printouts and the chart: "… nebyl nalezen (hledán jako A ani B)."
inline constexpr const char* kPaintModuleNotFound = "Modul pro tisk a grafy nebyl nalezen (hledán jako ";
inline constexpr const char* kPaintModulePlaceSeparator = " ani ";
inline constexpr const char* kPaintModuleNotFoundEnd = ").";
inline constexpr const char* kPaintModuleNotLoaded = "Modul pro tisk a grafy nelze načíst: ";
// The progress of a long report on standard error: "načteno záznamů: 120000",
// "vytištěno stran: 1200 z 32750".
inline constexpr const char* kRowsRead = "načteno záznamů: ";
inline constexpr const char* kPagesPrinted = "vytištěno stran: ";
inline constexpr const char* kPagesPrintedOf = " z ";

}  // namespace vemoly::cli::texts

namespace vemoly::cli::texts::manual {

inline constexpr const char* kName = "vemoly-cli \\- příkazová řádka skladové evidence Vemoly";
inline constexpr const char* kDescription =
    "Provede jednu operaci nad databází Vemol.mdb v adresáři programu (aktuální adresář, nebo ten, "
    "který zadá volba --dir) týmiž pravidly a hlášeními, jaké uplatňují formuláře programu Vemoly. "
    "Data a čísla se píší jako ve formulářích (5.3.2007, 1,5). Otázku, kterou by položil formulář, "
    "zodpoví kladně volba --yes.";
// Section titles, then the exit statuses with their meaning.
inline constexpr const char* kNameTitle = "JMÉNO";
inline constexpr const char* kSynopsisTitle = "POUŽITÍ";
inline constexpr const char* kDescriptionTitle = "POPIS";
inline constexpr const char* kCommandsTitle = "PŘÍKAZY";
inline constexpr const char* kExitTitle = "NÁVRATOVÉ HODNOTY";
inline constexpr const char* kExitStatuses[][2] = {
    {"0", "operace proběhla"},
    {"2", "chybně zadaný příkaz; nic se neuložilo"},
    {"3", "program operaci odmítl; první řádek chybového výstupu je „message N“, za ním text hlášení"},
    {"4", "otázka zůstala bez odpovědi, protože chyběla volba --yes; vypíše se na chybový výstup"},
};

}  // namespace vemoly::cli::texts::manual
