#pragma once
// What forms and cards need from the running program: the document, the settings, the
// user, the main window's commands and the printer. The main window provides it; GUI
// tests provide a small fake.

#include <QPrinter>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/app/Settings.h"
#include "core/codelists/ClientNotice.h"
#include "core/store/CVemolDoc.h"
#include "core/ui/Interaction.h"

namespace vemoly::gui {

// Every command of the main window's menu and toolbar.
enum class CommandId {
    // Soubor > Tisk
    PrintReport,
    PrintReceipt,
    PrintIssue,
    ReportToHtml,
    ReportToExcel,
    PrintCardsFilled,
    PrintCardsHeaders,
    PrintCardsEmpty,
    PrintReminders,
    // Soubor > Náhled před tiskem
    PreviewReport,
    PreviewReceipt,
    PreviewIssue,
    PreviewCardsFilled,
    PreviewCardsHeaders,
    PreviewCardsEmpty,
    PrintSetup,
    // Soubor > Zálohování
    ExportAll,
    ImportAll,
    ExportStores,
    ImportStores,
    // Soubor > Údržba
    CancelIssue,
    CancelReceipt,
    TransferGoods,
    OptimizeDatabase,
    Settings,
    Lock,
    Exit,
    // Úpravy
    EditUndo,
    EditCut,
    EditCopy,
    EditPaste,
    EditDelete,
    EditSelectAll,
    InsertFieldHistory,
    // Zobrazení
    ViewInput,
    ViewSearch,
    ViewToolbar,
    ViewStatusBar,
    // Číselníky
    NewStore,
    ChangeStore,
    DeleteStore,
    OpenStore,
    NewClient,
    ChangeClient,
    RemoveClient,
    ImportClients,
    ClientList,
    StoreList,
    // Navigace
    NavFirst,
    NavLast,
    NavPrevPage,
    NavNextPage,
    NavPrev,
    NavNext,
    // Nápověda
    HelpIndex,
    HelpContents,
    Snake,
    Tetris,
    About,
};

class AppServices {
public:
    virtual ~AppServices() = default;

    virtual CVemolDoc& Doc() = 0;
    virtual const vemoly::Settings& CurrentSettings() const = 0;
    virtual Interaction& Ui() = 0;
    virtual QWidget* Window() = 0;

    // Installs what a command does and when it is enabled (checked each time the menus
    // are refreshed); a command without a handler stays greyed.
    virtual void SetHandler(CommandId id, std::function<void()> run, std::function<bool()> enabled = {}) = 0;
    virtual void RunCommand(CommandId id) = 0;

    // The printer that every printout goes to; "Nastavení tisku..." sets it up, and the
    // choice of printer and paper holds for as long as the program runs.
    virtual QPrinter& Printer() = 0;

    // Shows a line in the status bar's message pane, such as what a save did.
    virtual void ShowStatus(const std::string& text) = 0;

    // Passes a client notice to the visible view, which hands it to the active card.
    virtual void SendClientNotice(const ClientNotice& notice) = 0;

    // Opens the help at a topic number.
    virtual void ShowHelp(int topic) = 0;

    // Shows a modeless list window (the store and client lists) centred over the main
    // window, which stays disabled until the list is closed; the list is freed then.
    virtual void ShowModeless(QWidget* list) = 0;

    // The maintenance commands close the database while they run: first the input view
    // changes to its first card, as a click on its tab does, so that no card holds rows
    // of the database open. False when the card shown stays (the user kept its entries).
    virtual bool ShowFirstCard() = 0;
    // The database file has been replaced (a restore or an import of stores): the store
    // chooser is shown until the user picks a store, which is opened, or ends the program.
    virtual void OpenStoreAfterReplace() = 0;
    // Ends the program at once, without the questions of a normal close (after a fatal
    // error of the database file).
    virtual void EndProgram() = 0;
};

}  // namespace vemoly::gui
