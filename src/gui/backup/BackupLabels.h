#pragma once
// Titles, labels and buttons of the backup, restore and rebuild dialogs, and the working
// notice.

namespace vemoly::gui::backup_labels {

constexpr const char* kExportTitle = "Export všech dat";
constexpr const char* kImportTitle = "Import všech dat";
constexpr const char* kOptimizeTitle = "Optimalizace databáze";
constexpr const char* kModeFile = "Export na &pevný disk";
constexpr const char* kModeRemovable = "Export na &diskety";
constexpr const char* kTargetFile = "&Cílový soubor";
constexpr const char* kMediaFolder = "S&ložka výměnného média";
constexpr const char* kSourceFile = "&Importovat ze souboru";
constexpr const char* kChange = "Z&měnit...";
constexpr const char* kStart = "&Start";
constexpr const char* kCancel = "Storno";
constexpr const char* kProgress = "Pokrok procesu";
constexpr const char* kChooseFileTitle = "Zadejte jméno záložního souboru";
constexpr const char* kChooseFolderTitle = "Vyberte složku výměnného média";
constexpr const char* kExportFilter = "Záložní soubory (*.vml)";
constexpr const char* kImportFilter = "Záložní soubory (*.vml);;Všechny soubory (*)";
constexpr const char* kOptimizeExplanation =
    "Optimalizace sestaví databázový soubor znovu se všemi daty beze změny. Ušetří tím pouze místo na "
    "disku, vyplatí se tedy hlavně po zrušení celého vemolu.\n\nNa disku musí být volné místo alespoň ve "
    "velikosti databáze.";

}  // namespace vemoly::gui::backup_labels
