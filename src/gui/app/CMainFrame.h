#pragma once
// The main window: menu, toolbar and status bar, the views it switches between, the
// commands of the shell and the stores, and what forms need from the running program.

#include <QLabel>
#include <QMainWindow>
#include <QPrinter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <map>

#include "core/app/WindowPlacement.h"
#include "core/codelists/Stores.h"
#include "gui/app/AppServices.h"
#include "gui/app/CVemolView.h"
#include "gui/ui/QtInteraction.h"

namespace vemoly::gui {

struct CommandEntry;

class CMainFrame : public QMainWindow, public AppServices {
    Q_OBJECT
public:
    enum class ViewKind { Input = 1, Search = 2, Report = 3 };

    CMainFrame(CVemolDoc& doc, vemoly::Settings& settings, std::string programDirectory);
    ~CMainFrame() override;

    CVemolDoc& Doc() override { return m_doc; }
    const vemoly::Settings& CurrentSettings() const override { return m_settings; }
    Interaction& Ui() override { return m_ui; }
    QWidget* Window() override { return this; }
    void SetHandler(CommandId id, std::function<void()> run, std::function<bool()> enabled = {}) override;
    void RunCommand(CommandId id) override;
    void ShowStatus(const std::string& text) override;
    QPrinter& Printer() override { return m_printer; }
    void SendClientNotice(const ClientNotice& notice) override;
    void ShowHelp(int topic) override;
    void ShowModeless(QWidget* list) override;
    bool ShowFirstCard() override;
    void OpenStoreAfterReplace() override;
    void EndProgram() override;

    // Opens the store the program starts with: the default one, one chosen from the list,
    // or, in an empty database, the first one created. False when the program is to end.
    bool OpenStartStore();

    bool IsEnabled(CommandId id) const;
    QAction* Action(CommandId id) const { return m_actions.at(id); }
    const std::vector<QAction*>& ReportActions() const { return m_reportActions; }
    ViewKind ShownView() const { return m_shown; }
    QWidget* CurrentView() const { return m_stack->currentWidget(); }
    CVemolView* InputView() const;
    QWidget* View(ViewKind kind) const;
    const std::string& ProgramDirectory() const { return m_programDirectory; }
    // Shows `view` as a view of that kind (taking it over on first use): the input view is
    // left first (false when it keeps the user), `prepare` runs before the view appears.
    bool ShowView(ViewKind kind, QWidget* view, const std::function<void()>& prepare = {});
    // Enables and checks every command for the view shown now.
    void RefreshCommands();
    void UpdateLockKeys();

private:
    struct Handler {
        std::function<void()> run;
        std::function<bool()> enabled;
    };

    void BuildMenus();
    QAction* CreateAction(const CommandEntry& entry);
    void AddCommands(QMenu* menu, std::initializer_list<CommandId> ids);
    void AddReportMenus(QMenu* view);
    void BuildToolbar();
    void BuildStatusBar();
    void InstallShellCommands();
    void InstallStoreCommands();
    void InstallEditCommands();
    void InstallNavigation();

    bool ShowInputView() { return ShowView(ViewKind::Input, InputView()); }
    void SetFrameEnabled(bool enabled);
    void closeEvent(QCloseEvent* event) override;

    void SetActiveStore(const StoreEntry& store);
    bool OpenStoreFromTable(bool useDefault);
    bool CreateFirstStore(int32_t& storeId);
    bool ChooseStore(int32_t& storeId);
    void RecoverActiveStore();

    void NewStore();
    void ChangeStore();
    void DeleteStore();
    void OpenStore();
    void ShowStoreList();
    void EditSettings();
    void LockProgram();

    CVemolDoc& m_doc;
    vemoly::Settings& m_settings;
    std::string m_programDirectory;
    QtInteraction m_ui;
    std::map<CommandId, Handler> m_handlers;
    std::map<CommandId, QAction*> m_actions;
    std::vector<QAction*> m_reportActions;
    QToolBar* m_toolbar = nullptr;
    QStackedWidget* m_stack;
    std::map<ViewKind, QWidget*> m_views;
    ViewKind m_shown = ViewKind::Input;
    ReportWindowState m_windowState;
    QLabel* m_capsLock = nullptr;
    QLabel* m_numLock = nullptr;
    QLabel* m_scrollLock = nullptr;
    QTimer m_refreshTimer;
    QPrinter m_printer{QPrinter::HighResolution};  // printer pixels, not screen pixels
    bool m_ending = false;  // the program ends by its own decision, without asking
};

}  // namespace vemoly::gui
