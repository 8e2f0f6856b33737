#pragma once
// Titles, labels and buttons of the export and import of selected stores.

namespace vemoly::gui::stores_labels {

constexpr const char* kExportTitle = "Export vybraných vemolů";
constexpr const char* kImportTitle = "Import vybraných dat";
constexpr const char* kExisting = "&Existující vemoly";
constexpr const char* kExported = "E&xportované vemoly";
constexpr const char* kAdd = "&Přidat";
constexpr const char* kRemove = "&Odebrat";
constexpr const char* kName = "Název";
constexpr const char* kNote = "Poznámka";
constexpr const char* kDefaultName = "Zaloha.vms";
constexpr const char* kFilter = "Záložní soubory (*.vms)";

}  // namespace vemoly::gui::stores_labels
