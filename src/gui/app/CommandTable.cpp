#include "gui/app/CommandTable.h"

#include <algorithm>
#include <stdexcept>

namespace vemoly::gui {

const std::vector<CommandEntry>& CommandEntries() {
    using enum CommandId;
    constexpr unsigned kISR = kAllViews;
    constexpr unsigned kIR = kInputView | kReportView;
    static const std::vector<CommandEntry> entries = {
        {PrintReport, "&Sestava...", "Vytiskne sestavu", kReportView, nullptr, "report.svg"},
        {PrintReceipt, "&Příjemka...", "Vytiskne příjemku", kISR},
        {PrintIssue, "&Výdejka...", "Vytiskne výdejku", kISR},
        {ReportToHtml, "Sestava do &HTML...", nullptr, kReportView},
        {ReportToExcel, "Sestava do E&xcelu...", nullptr, kReportView},
        {PrintCardsFilled, "&Vyplněné...", "Vytiskne vyplněné vemolové karty", kISR},
        {PrintCardsHeaders, "Pouze &hlavičky...", "Vytiskne vemolové karty s vyplněnými hlavičkami", kISR},
        {PrintCardsEmpty, "Práz&dné", "Vytiskne prázdné vemolové karty", kISR},
        {PrintReminders, "&Upomínka...", "Vytiskne upomínky vrácení zboží s prodlením", kReportView},
        {PreviewReport, "&Sestava...", "Zobrazí náhled před tiskem sestavy", kReportView},
        {PreviewReceipt, "&Příjemka...", "Zobrazí náhled před tiskem příjemky", kISR},
        {PreviewIssue, "&Výdejka...", "Zobrazí náhled před tiskem výdejky", kISR},
        {PreviewCardsFilled, "&Vyplněné...", "Zobrazí náhled před tiskem vyplněných vemolových karet", kISR},
        {PreviewCardsHeaders, "Pouze &hlavičky...",
         "Zobrazí náhled před tiskem vemolových karet s vyplněnými hlavičkami", kISR},
        {PreviewCardsEmpty, "Práz&dné", "Zobrazí náhled před tiskem prázdných vemolových karet", kISR},
        {PrintSetup, "Na&stavení tisku...", "Nastavení tiskárny a dalších tiskových parametrů", kAllViews},
        {ExportAll, "&Export všech dat...", "Provede export všech dat", kISR},
        {ImportAll, "I&mport všech dat...", "Provede import všech dat", kISR},
        {ExportStores, "&Export vybraných vemolu...", "Provede export pouze vybraných vemolů", kISR},
        {ImportStores, "I&mport vybraných vemolu...", "Provede import pouze vybraných vemolů", kISR},
        {CancelIssue, "Stornování &výdeje...", "Stornuje výdej zboží", kISR},
        {CancelReceipt, "Stornování příj&mu...", "Stornuje nákup zboží", kISR},
        {TransferGoods, "&Převod zboží do jiného vemolu...", nullptr, kISR},
        {OptimizeDatabase, "&Optimalizace databáze...", "Provede optimalizaci databáze", kISR},
        {Settings, "&Nastavení programu...", "Umožní nastavit různé globální parametry programu", kAllViews},
        {Lock, "&Uzamčení...", "Uzamkne program proti nežádoucímu použití", kAllViews, nullptr, "lock.svg"},
        {Exit, "&Konec", "Ukončí program", kAllViews, nullptr, "exit.svg"},
        {EditUndo, "&Zpět", "Vrátí zpět naposledy provedenou editační akci", kAllViews, "Ctrl+Z"},
        {EditCut, "Vyjm&out", "Vyjme obsah editačního pole do schránky", kAllViews, "Ctrl+X"},
        {EditCopy, "&Kopírovat", "Zkopíruje obsah editačního pole do schránky", kAllViews, "Ctrl+C"},
        {EditPaste, "&Vložit", "Vloží do editačního pole obsah schránky", kAllViews, "Ctrl+V"},
        {EditDelete, "O&dstranit", "Odstraní vybraný text z editačního pole", kAllViews, "Ctrl+Del"},
        {EditSelectAll, "Vy&brat vše", "Vybere všechen text z editačního pole", kAllViews},
        {InsertFieldHistory, "Vložit &historii pole", "Vloží do editačního pole jeho historii", kInputView},
        {ViewInput, "&Zadávání", "Zobrazí zadávací pohled", kISR, nullptr, "input.svg"},
        {ViewSearch, "&Vyhledávání", "Zobrazí vyhledávací pohled", kISR, nullptr, "search.svg"},
        {ViewToolbar, "P&anel nástrojů", "Skryje nebo zobrazí panel nástrojů", kAllViews},
        {ViewStatusBar, "S&tavový řádek", "Skryje nebo zobrazí stavový řádek", kAllViews},
        {NewStore, "&Nový vemol...", "Umožní přidat nový vemol", kInputView},
        {ChangeStore, "Z&měna údajů o vemolu...", "Umožní změnit popis a název vemolu", kInputView},
        {DeleteStore, "&Zrušení vemolu...", "Umožní komptelní odebrání vemolu z databáze", kInputView},
        {OpenStore, "&Otevření vemolu...", "Otevře vybraný vemol", kISR, nullptr, "openstore.svg"},
        {NewClient, "&Nový klient...", "Umožní přidat nového klienta do aktivního vemolu", kInputView},
        {ChangeClient, "&Změna údajů o klientovi...", "Umožní změnit údaje o klientovi v aktivním vemolu",
         kInputView},
        {RemoveClient, "&Odstranění klienta...", "Odstraní klienta z aktivního vemolu", kInputView},
        {ImportClients, "&Import klientů z jiných vemolů...",
         "Umožní import klientů do aktivního vemolu z jiných vemolů", kInputView},
        {ClientList, "&Seznam klientů...", "Zobrazí seznam klientů pro aktivní vemol", kAllViews},
        {StoreList, "S&eznam vemolů...", "Zobrazí seznam všech existujících vemolů", kAllViews},
        {NavFirst, "Skok na &začátek", "Přejde na první záznam", kIR, nullptr, "first.svg"},
        {NavLast, "Skok na &konec", "Přejde na poslední záznam", kIR, nullptr, "last.svg"},
        {NavPrevPage, "O stránku &vpřed", "Přejde o 40 záznamů vpřed", kIR, nullptr, "prevpage.svg"},
        {NavNextPage, "O &stránku vzad", "Přejde o 40 záznamů vzad", kIR, nullptr, "nextpage.svg"},
        {NavPrev, "&Předchozí záznam", "Přejde na předchozí záznam", kIR, nullptr, "prev.svg"},
        {NavNext, "&Další záznam", "Přejde na následující záznam", kIR, nullptr, "next.svg"},
        {HelpIndex, "&Nápověda pro Vemoly", "Zobrazí nápovědu pro program Vemoly", kAllViews, "F1"},
        {HelpContents, "&Seznam témat pro Vemoly", "Zobrazí seznam témat nápovědy", kAllViews},
        {Snake, "&Had...", "Spustí hru Had...", kAllViews},
        {Tetris, "&Tetris...", nullptr, kAllViews},
        {About, "&O tomto programu...", "Zobrazí informace o tomto programu", kAllViews},
    };
    return entries;
}

const CommandEntry& SpecOf(CommandId id) {
    const std::vector<CommandEntry>& entries = CommandEntries();
    auto found =
        std::find_if(entries.begin(), entries.end(), [id](const CommandEntry& entry) { return entry.id == id; });
    if (found == entries.end()) throw std::logic_error("command without a menu entry");
    return *found;
}

const std::vector<CommandId>& ToolbarCommands() {
    using enum CommandId;
    static const std::vector<CommandId> commands = {
        PrintReport, ViewInput, ViewSearch,  Lock,    kSeparator, NavFirst,  NavPrevPage,
        NavPrev,     NavNext,   NavNextPage, NavLast, kSeparator, OpenStore, Exit,
    };
    return commands;
}

const std::vector<ReportEntry>& ReportEntries() {
    using enum ReportLevel;
    static const std::vector<ReportEntry> entries = {
        {3, Detailed, "&Aktuální stav vemolu", "Zobrazí podrobně aktuální stav vemolu"},
        {4, Detailed, "&Pohyb na vemolě...", "Zobrazí podrobně pohyb na vemolě"},
        {5, Detailed, "Příj&em zboží...", "Zobrazí podrobně příjmy zboží"},
        {6, Detailed, "Výdej &zboží...", "Zobrazí podrobně výdeje zboží"},
        {7, Detailed, "&Klienti s výdejem zboží...", "Zobrazí podrobně klienty s výdejem zboží"},
        {21, Detailed, "Výdeje s pr&odlením...", nullptr},
        {8, Standard, "&Aktuální stav vemolu", "Zobrazí standardně aktuální stav vemolu"},
        {9, Standard, "&Pohyb na vemolě...", "Zobrazí standardně pohyb na vemolě"},
        {10, Standard, "Příj&em zboží...", "Zobrazí standardně příjmy zboží"},
        {11, Standard, "Výdej &zboží...", "Zobrazí standardně výdeje zboží"},
        {12, Standard, "&Klienti s výdejem zboží...", "Zobrazí standardně klienty s výdejem zboží"},
        {22, Standard, "Výdeje s prodlením...", nullptr},
        {14, Brief, "&Pohyb na vemolě...", "Zobrazí stručně pohyb na vemolě"},
        {15, Brief, "Příj&em zboží...", "Zobrazí stručně příjmy zboží"},
        {16, Brief, "Výdej &zboží...", "Zobrazí stručně výdeje zboží"},
        {17, Brief, "&Klienti s výdejem zboží...", "Zobrazí stručně klienty s výdejem zboží"},
        {19, Brief, "Z&boží v podlimitním množství...", nullptr},
        {20, Brief, "Výdej zboží - součet...", nullptr},
        {23, Brief, "Výdeje s prodlením...", nullptr},
    };
    return entries;
}

}  // namespace vemoly::gui
