#include "gui/app/CMainFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QScreen>
#include <QStatusBar>

#include "core/app/SettingsFile.h"
#include "core/app/SettingsForm.h"
#include "core/backup/BackupTexts.h"
#include "core/store/Change.h"
#include "core/store/Counters.h"
#include "gui/app/CAboutDlg.h"
#include "gui/app/CHelpWindow.h"
#include "gui/app/CommandTable.h"
#include "gui/app/LockKeys.h"
#include "gui/app/SettingsDialogs.h"
#include "gui/app/ShellResources.h"
#include "gui/app/ShellTexts.h"
#include "gui/backup/BackupCommands.h"
#include "gui/backup/StoresDialogs.h"
#include "gui/codelists/CodelistCommands.h"
#include "gui/codelists/StoreForms.h"
#include "gui/codelists/StoreTexts.h"
#include "gui/games/GameCommands.h"
#include "gui/media/SdlMediaBackend.h"
#include "gui/printing/PrintCommands.h"
#include "gui/reports/CSestavaView.h"
#include "gui/reports/ReportCommands.h"
#include "gui/stock/StockCommands.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

constexpr int kMainHelpTopic = 6;
constexpr int kRefreshMs = 250;

unsigned MaskOf(CMainFrame::ViewKind kind) {
    switch (kind) {
        case CMainFrame::ViewKind::Input:
            return kInputView;
        case CMainFrame::ViewKind::Search:
            return kSearchView;
        case CMainFrame::ViewKind::Report:
            break;
    }
    return kReportView;
}

// The text field that the edit commands act on, or nullptr.
QLineEdit* FocusedField() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

bool ClipboardHasText() { return !QGuiApplication::clipboard()->text().isEmpty(); }

QLabel* Indicator(QWidget* parent, const char* text) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(Qs(text)) + 12);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

}  // namespace

CMainFrame::CMainFrame(CVemolDoc& doc, vemoly::Settings& settings, std::string programDirectory)
    : m_doc(doc),
      m_settings(settings),
      m_programDirectory(std::move(programDirectory)),
      m_ui(this),
      m_stack(new QStackedWidget(this)) {
    EnsureShellResources();
    setWindowTitle(Qs(texts::kStartTitle));
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    WindowRect placement = PlaceMainWindow(screen.width(), screen.height());
    resize(placement.width, placement.height);
    move(screen.left() + placement.left, screen.top() + placement.top);

    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    setCentralWidget(m_stack);
    InstallShellCommands();
    InstallClientCommands(*this);
    InstallStockCommands(*this);
    InstallReportCommands(*this);
    InstallBackupCommands(*this);
    InstallStoresCommands(*this);
    InstallGameCommands(*this);
    InstallPrintCommands(*this, [this] { return ShownReportView(*this); });
    auto* input = new CVemolView(*this, m_stack);
    m_stack->addWidget(input);
    m_views[ViewKind::Input] = input;
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] {
        RefreshCommands();
        UpdateLockKeys();
    });
    m_refreshTimer.start(kRefreshMs);
    RefreshCommands();
}

CMainFrame::~CMainFrame() { delete CHelpWindow::Instance(); }

// ---- Menu, toolbar, status bar

QAction* CMainFrame::CreateAction(const CommandEntry& entry) {
    auto* action = new QAction(Qs(entry.text), this);
    if (entry.prompt != nullptr) action->setStatusTip(Qs(entry.prompt));
    if (entry.shortcut != nullptr) action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    if (entry.icon != nullptr)
        action->setIcon(QIcon(QStringLiteral(":/icons/") + QString::fromLatin1(entry.icon)));
    CommandId id = entry.id;
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    return action;
}

void CMainFrame::AddCommands(QMenu* menu, std::initializer_list<CommandId> ids) {
    for (CommandId id : ids) {
        if (id == kSeparator) {
            menu->addSeparator();
        } else {
            menu->addAction(m_actions.at(id));
        }
    }
}

void CMainFrame::BuildMenus() {
    using enum CommandId;
    for (const CommandEntry& entry : CommandEntries()) m_actions[entry.id] = CreateAction(entry);
    for (CommandId checkable : {ViewInput, ViewSearch, ViewToolbar, ViewStatusBar}) {
        m_actions[checkable]->setCheckable(true);
    }
    auto menu = [this](QMenu* parent, const char* title) {
        QMenu* created = parent ? parent->addMenu(Qs(title)) : menuBar()->addMenu(Qs(title));
        connect(created, &QMenu::aboutToShow, this, &CMainFrame::RefreshCommands);
        return created;
    };

    QMenu* file = menu(nullptr, texts::kMenuFile);
    QMenu* print = menu(file, texts::kMenuPrint);
    AddCommands(print,
                {PrintReport, PrintReceipt, PrintIssue, PrintReminders, kSeparator, ReportToHtml, ReportToExcel,
                 kSeparator});
    AddCommands(menu(print, texts::kMenuCards), {PrintCardsFilled, PrintCardsHeaders, PrintCardsEmpty});
    QMenu* preview = menu(file, texts::kMenuPreview);
    AddCommands(preview, {PreviewReport, PreviewReceipt, PreviewIssue, kSeparator});
    AddCommands(menu(preview, texts::kMenuCards),
                {PreviewCardsFilled, PreviewCardsHeaders, PreviewCardsEmpty});
    AddCommands(file, {PrintSetup, kSeparator});
    AddCommands(menu(file, texts::kMenuBackup),
                {ExportAll, ImportAll, kSeparator, ExportStores, ImportStores});
    AddCommands(menu(file, texts::kMenuMaintenance),
                {CancelIssue, CancelReceipt, kSeparator, TransferGoods, kSeparator, OptimizeDatabase});
    AddCommands(file, {kSeparator, Settings, Lock, kSeparator, Exit});

    AddCommands(menu(nullptr, texts::kMenuEdit),
                {EditUndo, kSeparator, EditCut, EditCopy, EditPaste, EditDelete, kSeparator, EditSelectAll,
                 kSeparator, InsertFieldHistory});

    QMenu* view = menu(nullptr, texts::kMenuView);
    AddReportMenus(view);
    AddCommands(view, {kSeparator, ViewInput, ViewSearch, kSeparator, ViewToolbar, ViewStatusBar});

    QMenu* codelists = menu(nullptr, texts::kMenuCodelists);
    AddCommands(menu(codelists, texts::kMenuStores),
                {NewStore, ChangeStore, DeleteStore, kSeparator, OpenStore});
    AddCommands(menu(codelists, texts::kMenuClients),
                {NewClient, ChangeClient, RemoveClient, kSeparator, ImportClients});
    AddCommands(codelists, {kSeparator, ClientList, StoreList});

    AddCommands(menu(nullptr, texts::kMenuNavigation),
                {NavFirst, NavLast, kSeparator, NavPrevPage, NavNextPage, kSeparator, NavPrev, NavNext});

    QMenu* help = menu(nullptr, texts::kMenuHelp);
    AddCommands(help, {HelpIndex, HelpContents, kSeparator});
    AddCommands(menu(help, texts::kMenuRelax), {Snake, Tetris});
    AddCommands(help, {kSeparator, About});
}

void CMainFrame::AddReportMenus(QMenu* view) {
    std::map<ReportLevel, QMenu*> submenus = {
        {ReportLevel::Detailed, view->addMenu(Qs(texts::kMenuDetailed))},
        {ReportLevel::Standard, view->addMenu(Qs(texts::kMenuStandard))},
        {ReportLevel::Brief, view->addMenu(Qs(texts::kMenuBrief))}};
    for (const ReportEntry& entry : ReportEntries()) {
        auto* action = submenus[entry.level]->addAction(Qs(entry.text));
        if (entry.prompt != nullptr) action->setStatusTip(Qs(entry.prompt));
        m_reportActions.push_back(action);
    }
}

void CMainFrame::BuildToolbar() {
    m_toolbar = addToolBar(Qs(texts::kToolbar));
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setIconSize(QSize(32, 32));
    for (CommandId id : ToolbarCommands()) {
        if (id == kSeparator) {
            m_toolbar->addSeparator();
        } else {
            m_toolbar->addAction(m_actions.at(id));
        }
    }
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    m_capsLock = Indicator(bar, texts::kCapsLock);
    m_numLock = Indicator(bar, texts::kNumLock);
    m_scrollLock = Indicator(bar, texts::kScrollLock);
    for (QLabel* indicator : {m_capsLock, m_numLock, m_scrollLock}) bar->addPermanentWidget(indicator);
    // The message pane falls back to "Připraven" whenever no prompt is shown.
    connect(bar, &QStatusBar::messageChanged, this, [bar](const QString& message) {
        if (message.isEmpty()) bar->showMessage(Qs(texts::kReady));
    });
    bar->showMessage(Qs(texts::kReady));
    UpdateLockKeys();
}

void CMainFrame::UpdateLockKeys() {
    LockKeyState keys = ReadLockKeys();
    m_capsLock->setText(keys.caps ? Qs(texts::kCapsLock) : QString());
    m_numLock->setText(keys.num ? Qs(texts::kNumLock) : QString());
    m_scrollLock->setText(keys.scroll ? Qs(texts::kScrollLock) : QString());
}

// ---- Commands

void CMainFrame::SetHandler(CommandId id, std::function<void()> run, std::function<bool()> enabled) {
    m_handlers[id] = {std::move(run), std::move(enabled)};
}

bool CMainFrame::IsEnabled(CommandId id) const {
    auto handler = m_handlers.find(id);
    if (handler == m_handlers.end() || !(SpecOf(id).views & MaskOf(m_shown))) return false;
    return !handler->second.enabled || handler->second.enabled();
}

void CMainFrame::RunCommand(CommandId id) {
    if (!IsEnabled(id)) return;
    // A copy: the command may replace its own handler.
    std::function<void()> run = m_handlers.at(id).run;
    run();
    RefreshCommands();
}

void CMainFrame::RefreshCommands() {
    for (auto& [id, action] : m_actions) action->setEnabled(IsEnabled(id));
    m_actions[CommandId::ViewInput]->setChecked(m_shown == ViewKind::Input);
    m_actions[CommandId::ViewSearch]->setChecked(m_shown == ViewKind::Search);
    m_actions[CommandId::ViewToolbar]->setChecked(m_toolbar->isVisible());
    m_actions[CommandId::ViewStatusBar]->setChecked(statusBar()->isVisible());
}

void CMainFrame::InstallShellCommands() {
    using enum CommandId;
    SetHandler(PrintSetup, [this] { QPrintDialog(&m_printer, this).exec(); });
    SetHandler(Settings, [this] { EditSettings(); });
    SetHandler(Lock, [this] { LockProgram(); });
    SetHandler(Exit, [this] { close(); });
    SetHandler(ViewInput, [this] { ShowInputView(); });
    SetHandler(ViewToolbar, [this] { m_toolbar->setVisible(!m_toolbar->isVisible()); });
    SetHandler(ViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); });
    SetHandler(HelpIndex, [this] { ShowHelp(kMainHelpTopic); });
    SetHandler(HelpContents, [] { CHelpWindow::ShowContents(); });
    SetHandler(About, [this] { CAboutDlg(this, m_programDirectory, ProgramAudio()).exec(); });
    InstallEditCommands();
    InstallNavigation();
    InstallStoreCommands();
}

void CMainFrame::InstallEditCommands() {
    using enum CommandId;
    struct EditCommand {
        CommandId id;
        void (*run)(QLineEdit&);
        bool (*enabled)(const QLineEdit&);
    };
    static const EditCommand commands[] = {
        {EditUndo, [](QLineEdit& field) { field.undo(); },
         [](const QLineEdit& field) { return field.isUndoAvailable(); }},
        {EditCut, [](QLineEdit& field) { field.cut(); },
         [](const QLineEdit& field) { return field.hasSelectedText() && !field.isReadOnly(); }},
        {EditCopy, [](QLineEdit& field) { field.copy(); },
         [](const QLineEdit& field) { return field.hasSelectedText(); }},
        {EditPaste, [](QLineEdit& field) { field.paste(); },
         [](const QLineEdit& field) { return ClipboardHasText() && !field.isReadOnly(); }},
        {EditDelete, [](QLineEdit& field) { field.del(); },
         [](const QLineEdit& field) { return field.hasSelectedText() && !field.isReadOnly(); }},
        {EditSelectAll, [](QLineEdit& field) { field.selectAll(); },
         [](const QLineEdit& field) {
             return !field.text().isEmpty() && field.selectedText() != field.text();
         }},
    };
    for (const EditCommand& command : commands) {
        SetHandler(
            command.id, [command] { command.run(*FocusedField()); },
            [command] {
                QLineEdit* field = FocusedField();
                return field != nullptr && command.enabled(*field);
            });
    }
}

void CMainFrame::InstallNavigation() {
    using enum CommandId;
    const std::pair<CommandId, Navigation> moves[] = {
        {NavFirst, Navigation::First},       {NavLast, Navigation::Last},
        {NavNext, Navigation::Next},         {NavPrev, Navigation::Prev},
        {NavNextPage, Navigation::NextPage}, {NavPrevPage, Navigation::PrevPage},
    };
    auto inputCard = [this]() -> CInputCard* {
        return m_shown == ViewKind::Input ? InputView()->ActiveCard() : nullptr;
    };
    // The active card of the input view, or the report view, pages its rows.
    for (const auto& [id, move] : moves) {
        Navigation navigation = move;
        SetHandler(
            id,
            [this, inputCard, navigation] {
                if (CInputCard* card = inputCard()) card->Navigate(navigation);
                if (CSestavaView* report = ShownReportView(*this)) report->Navigate(navigation);
            },
            [this, inputCard, navigation] {
                if (CInputCard* card = inputCard()) return card->CanNavigate(navigation);
                CSestavaView* report = ShownReportView(*this);
                return report != nullptr && report->CanNavigate(navigation);
            });
    }
    SetHandler(
        InsertFieldHistory, [inputCard] { inputCard()->InsertFieldHistory(); },
        [inputCard] { return inputCard() != nullptr && inputCard()->CanInsertFieldHistory(); });
}

void CMainFrame::InstallStoreCommands() {
    using enum CommandId;
    SetHandler(NewStore, [this] { this->NewStore(); });
    SetHandler(ChangeStore, [this] { this->ChangeStore(); });
    SetHandler(DeleteStore, [this] { this->DeleteStore(); });
    SetHandler(OpenStore, [this] { this->OpenStore(); });
    SetHandler(StoreList, [this] { ShowStoreList(); });
}

// ---- Services

void CMainFrame::SendClientNotice(const ClientNotice& notice) {
    if (m_shown == ViewKind::Input) InputView()->PassClientNotice(notice);
}

void CMainFrame::ShowStatus(const std::string& text) { statusBar()->showMessage(Qs(text)); }

void CMainFrame::ShowHelp(int topic) { CHelpWindow::ShowTopic(topic); }

void CMainFrame::ShowModeless(QWidget* list) {
    list->setParent(this, list->windowFlags() | Qt::Window);
    if (auto* dialog = qobject_cast<QDialog*>(list)) {
        connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    } else {
        list->setAttribute(Qt::WA_DeleteOnClose);
    }
    connect(list, &QObject::destroyed, this, [this] { SetFrameEnabled(true); });
    SetFrameEnabled(false);
    list->adjustSize();
    list->move(frameGeometry().center() - list->rect().center());
    list->show();
}

void CMainFrame::SetFrameEnabled(bool enabled) {
    for (QWidget* part : {static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(m_toolbar),
                          static_cast<QWidget*>(statusBar()), static_cast<QWidget*>(m_stack)}) {
        part->setEnabled(enabled);
    }
}

void CMainFrame::EndProgram() {
    m_ending = true;
    close();
}

// Closing the window by the user's choice is leaving the input view: a card with unsaved
// entries asks first, so that nothing typed is lost by a slip of the mouse.
void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!m_ending && m_shown == ViewKind::Input && m_views.count(ViewKind::Input) &&
        !InputView()->LeaveView()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// ---- Views

CVemolView* CMainFrame::InputView() const { return static_cast<CVemolView*>(m_views.at(ViewKind::Input)); }

QWidget* CMainFrame::View(ViewKind kind) const {
    auto found = m_views.find(kind);
    return found == m_views.end() ? nullptr : found->second;
}

bool CMainFrame::ShowView(ViewKind kind, QWidget* view, const std::function<void()>& prepare) {
    if (view == CurrentView() && kind != ViewKind::Report) return true;
    if (m_shown == ViewKind::Input && kind != ViewKind::Input && !InputView()->LeaveView()) return false;
    if (m_stack->indexOf(view) < 0) m_stack->addWidget(view);
    m_views[kind] = view;
    if (prepare) prepare();
    bool maximize = kind == ViewKind::Report
                        ? m_windowState.ShowReport(isMaximized(), m_settings.reportDisplay == 1)
                        : m_windowState.ShowOther(isMaximized());
    if (maximize != isMaximized()) maximize ? showMaximized() : showNormal();
    m_stack->setCurrentWidget(view);
    m_shown = kind;
    if (kind == ViewKind::Input) {
        InputView()->ShowFirstCard();
    } else {
        view->setFocus();
    }
    RefreshCommands();
    return true;
}

// ---- Stores

void CMainFrame::SetActiveStore(const StoreEntry& store) {
    m_doc.SetActiveStore(store.id, store.name);
    setWindowTitle(QString::fromStdString(MainWindowTitle(m_doc.Active())));
}

bool CMainFrame::OpenStartStore() {
    if (!OpenStoreFromTable(true)) return false;
    InputView()->FocusActiveCard();
    return true;
}

bool CMainFrame::OpenStoreFromTable(bool useDefault) {
    StoreTableState state;
    if (std::optional<Refusal> refusal = ReadStoreTableState(m_doc.Db(), state)) {
        ShowRefusal(m_ui, *refusal);
        return false;
    }
    int32_t storeId = useDefault ? state.defaultStore : kNoStore;
    if (state.empty) {
        if (!CreateFirstStore(storeId)) return false;
    } else if (storeId == kNoStore) {
        if (!ChooseStore(storeId)) return false;
    }
    StoreEntry store;
    if (std::optional<Refusal> refusal = FindStoreToOpen(m_doc.Db(), storeId, store)) {
        ShowRefusal(m_ui, *refusal);
        return false;
    }
    SetActiveStore(store);
    return true;
}

bool CMainFrame::CreateFirstStore(int32_t& storeId) {
    if (CDlgVitejte(*this, this).exec() != QDialog::Accepted) return false;
    CDlgNovyVemol form(*this, this);
    if (form.exec() != QDialog::Accepted) return false;
    storeId = form.Result().id;
    return true;
}

bool CMainFrame::ChooseStore(int32_t& storeId) {
    CDlgVyberVemolu form(*this, this);
    if (form.exec() != QDialog::Accepted) return false;
    storeId = form.Result().id;
    return true;
}

void CMainFrame::RecoverActiveStore() {
    m_doc.ClearActiveStore();
    setWindowTitle(QString::fromStdString(MainWindowTitle(m_doc.Active())));
    InputView()->ResetActiveCard();
    if (OpenStoreFromTable(false)) {
        InputView()->RefreshActiveCard();
    } else {
        EndProgram();
    }
}

void CMainFrame::NewStore() {
    CDlgNovyVemol form(*this, this);
    if (form.exec() != QDialog::Accepted || !Ask(m_ui, texts::kOpenNewStore)) return;
    SetActiveStore(form.Result());
    InputView()->RefreshActiveCard();
}

void CMainFrame::ChangeStore() {
    CDlgZmenaVemolu form(*this, this);
    if (form.exec() != QDialog::Accepted || form.Result().id != m_doc.ActiveStoreId()) return;
    SetActiveStore(form.Result());
}

void CMainFrame::DeleteStore() {
    CDlgZruseniVemolu form(*this, this);
    if (form.exec() == QDialog::Accepted && form.Result().id == m_doc.ActiveStoreId()) RecoverActiveStore();
}

// A view other than the input view was shown after the input view's card had been left.
bool CMainFrame::ShowFirstCard() { return m_shown != ViewKind::Input || InputView()->ChooseFirstCard(); }

void CMainFrame::OpenStoreAfterReplace() {
    // The report shown was of the database replaced.
    if (CSestavaView* shown = ShownReportView(*this)) shown->ClearReport();
    m_doc.ClearActiveStore();
    setWindowTitle(QString::fromStdString(MainWindowTitle(m_doc.Active())));
    InputView()->ResetActiveCard();
    StoreTableState state;
    if (std::optional<Refusal> refusal = ReadStoreTableState(m_doc.Db(), state)) {
        ShowRefusal(m_ui, *refusal);
        EndProgram();
        return;
    }
    // A restored database without stores starts as a first start does.
    int32_t storeId = kNoStore;
    while (!(state.empty ? CreateFirstStore(storeId) : ChooseStore(storeId))) {
        if (Ask(m_ui, backup_texts::kQuitNow)) {
            EndProgram();
            return;
        }
    }
    StoreEntry store;
    if (std::optional<Refusal> refusal = FindStoreToOpen(m_doc.Db(), storeId, store)) {
        ShowRefusal(m_ui, *refusal);
        EndProgram();
        return;
    }
    SetActiveStore(store);
    InputView()->StoreOpened();
}

void CMainFrame::OpenStore() {
    if (!ShowInputView()) return;
    CDlgVyberVemolu form(*this, this);
    // The question comes after the choice, so that a cancelled choice loses nothing.
    if (form.exec() != QDialog::Accepted || !InputView()->MayDropEntries()) return;
    SetActiveStore(form.Result());
    InputView()->StoreOpened();
}

void CMainFrame::ShowStoreList() {
    auto* list = new CDlgSeznamVemolu(*this, this);
    if (!list->CheckLoaded()) {
        delete list;
        return;
    }
    ShowModeless(list);
}

// ---- Settings and lock

void CMainFrame::EditSettings() {
    std::vector<StoreEntry> stores;
    int32_t defaultStore = kNoStore;
    std::optional<Refusal> failed = ListStores(m_doc.Db(), stores);
    if (!failed) {
        failed = RunRead(15, [&]() -> std::optional<Refusal> {
            defaultStore = ReadDefaultStore(m_doc.Db());
            return std::nullopt;
        });
    }
    // A database error leaves the form without a default store.
    if (failed) defaultStore = kNoStore;
    SettingsForm form(m_settings, stores, defaultStore);
    CDlgNastaveni dialog(CDlgNastaveni::Mode::Settings, form, m_ui, this);
    if (dialog.exec() != QDialog::Accepted) return;
    failed = SaveSettingsForm(SettingsPath(m_programDirectory), m_doc.Db(), dialog.Result());
    if (failed) {
        ShowRefusal(m_ui, *failed);
        return;
    }
    m_settings = dialog.Result().settings;
}

void CMainFrame::LockProgram() {
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (m_settings.allowLock != 1) {
        Inform(m_ui, texts::kLockOff);
    } else {
        CDlgKontrolaIdentity lock(CDlgKontrolaIdentity::Mode::Lock, m_settings, m_ui, this);
        if (lock.exec() == CDlgKontrolaIdentity::kEndProgram) {
            EndProgram();
            return;
        }
    }
    if (focused) focused->setFocus();
}

}  // namespace vemoly::gui
