#pragma once
// Texts of the six store forms and the store commands of the main window.

namespace vemoly::gui::texts {

inline constexpr const char* kStoreOk = "OK";
inline constexpr const char* kStoreCancel = "Storno";
inline constexpr const char* kStoreNameColumn = "Název";
inline constexpr const char* kStoreNoteColumn = "Poznámka";
inline constexpr const char* kAutoOpen = "Automaticky otevírat tento vemol po spuštění programu";

inline constexpr const char* kWelcomeTitle = "Vítejte, vytvořte první vemol";
inline constexpr const char* kWelcomeText =
    "Program je nyní bez dat. Abyste jej mohli správně využívat, musíte\n"
    "vytvořit vemol. Jejich počet není omezen, a proto můžete v jediném\n"
    "programu snadno udržovat informace o všech vašich vemolech.\n"
    "Po stisku tlačítka ' Pokračovat ' budete vyzváni k zadání prvního vemolu.";
inline constexpr const char* kWelcomeContinue = "   Pokračovat";

inline constexpr const char* kNewStoreTitle = "Vytvoření nového vemolu";
inline constexpr const char* kNewStoreHeading = "Zadejte název nového vemolu";
inline constexpr const char* kStoreName = "&Název";
inline constexpr const char* kStoreNote = "&Poznámka";

inline constexpr const char* kChooseStoreTitle = "Výběr vemolu";
inline constexpr const char* kChooseStoreHeading = "Vyberte vemol ze seznamu";
inline constexpr const char* kExistingStores = "&Existující vemoly";

inline constexpr const char* kChangeStoreTitle = "Změna informací o vemolu";
inline constexpr const char* kChangeStoreHeading = "Zadejte nové informace o vemolu";
inline constexpr const char* kPresentStore = "&Stávající vemol";
inline constexpr const char* kNewStoreName = "&Nový Název";
inline constexpr const char* kNewStoreNote = "&Nová Poznámka";

inline constexpr const char* kDeleteStoreTitle = "Zrušení vemolu";
inline constexpr const char* kDeleteStoreHeading = "Vyberte vemol, který chcete smazat i s jeho obsahem";

inline constexpr const char* kStoreListTitle = "Seznam vemolů";
inline constexpr const char* kStoreListHeading = "Seznam existujících vemolů";
inline constexpr const char* kPreview = "Náhled";
inline constexpr const char* kPrint = "Tisk...";

inline constexpr const char* kOpenNewStore = "Přejete si otevřít právě vytvořený vemol?";

}  // namespace vemoly::gui::texts
