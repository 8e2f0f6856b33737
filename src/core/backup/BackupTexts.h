#pragma once
// Every text of the full backup and restore and of the database rebuild besides the
// numbered messages: questions, notices, titles and labels. "%s" takes a value.

namespace vemoly::backup_texts {

// Questions of the backup worker
constexpr const char* kDiskFull = "Na cílovém disku není dostatek místa. Přejete si pokus opakovat?";
constexpr const char* kDriveNotReady = "Disketová mechanika není připravena. Přejete si pokus opakovat?";
constexpr const char* kDeviceNotReady = "Zařízení není připraveno. Přejete si pokus opakovat?";
constexpr const char* kBadPath = "Cesta k souboru není platná. Přejete si pokus zopakovat?";
constexpr const char* kMediaCount =
    "Celkový počet disket potřebných pro provedení exportu je: %s\n\nVložte první disketu do počítače a "
    "stiskněte 'OK'.";
constexpr const char* kInsertExportMedium = "Vložte, prosím, disketu s pořadovým číslem: %s";

// Questions of the restore worker
constexpr const char* kMediumNotFound = "Soubor nebyl nalezen, přejete si pokus zopakovat?";
constexpr const char* kMediumNotReady = "Zařízení není připraveno, přejete si pokus zopakovat?";
constexpr const char* kWrongMedium =
    "Záložní soubor není správný. Možná, že je porušen,\n nebo jste vložili disk v nesprávném "
    "pořadí.\nPřejete si "
    "pokus zopakovat?";
constexpr const char* kDamagedMedium = "Záložní soubor je poškozen. Přejete si pokus zopakovat?";
constexpr const char* kRestoreDiskFull = "Na disku není dostatek místa. Přejete si pokus zopakovat?";
constexpr const char* kImportQuestion =
    "Záloha, kterou se snažíte importovat, má tyto vlastnosti:\n\nDatum vytvoření:  %s\nCelková velikost:  "
    "%s "
    "KB\nPočet médií:  %s\n\nChcete skutečně provést kompletní import těchto dat?";
constexpr const char* kInsertImportMedium = "Vložte, prosím, disk s číslem : %s ";

// Outcomes
constexpr const char* kExportDone = "Export dat byl úspěšně dokončen !";
constexpr const char* kExportCancelled = "Export dat byl přerušen, záloha není kompletní!";
constexpr const char* kImportCancelled = "Import dat byl přerušen, obnova dat nebyla provedena!";
constexpr const char* kImportDone =
    "Import vemolů byl úspěšně dokončen! Nyní si prosím vyberte vemol\n který si přejete otevřít. Můžete "
    "také "
    "ukončit program.";
constexpr const char* kQuitNow = "Chcete skutečně nyní ukončit program?";
constexpr const char* kOptimizeDone = "Optimalizace databáze byla úspěšně dokončena!";
constexpr const char* kOptimizeSizes =
    "Velikost databáze před optimalizací:  %s KB\nVelikost databáze po optimalizaci:  %s KB";

// Progress label
constexpr const char* kPercentDone = "%s % hotovo";

}  // namespace vemoly::backup_texts
