#include "gui/reports/ReportCommands.h"

#include <QDir>
#include <QFileDialog>
#include <map>

#include "core/reports/ReportTexts.h"
#include "core/reports/ReportViewRules.h"
#include "core/reports/ReportWriters.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/CommandTable.h"
#include "gui/reports/CSestavaView.h"
#include "gui/reports/CVyhledavaniView.h"
#include "gui/reports/ParameterDialogs.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

constexpr int kHtmlFailed = 143;
constexpr int kXlsxFailed = 146;

// The views of the reports and the search, created on first use and kept, with what the
// parameter forms were last confirmed with.
class ReportViews : public QObject {
public:
    explicit ReportViews(CMainFrame& frame) : QObject(&frame), m_frame(frame) {}

    void OpenReport(int32_t kind);
    void ShowSearch();
    void Request(const ReportRequest& request);
    void WriteFile(bool spreadsheet);

private:
    std::optional<ReportParameters> AskParameters(int32_t kind);
    int32_t CurrentKind() const;
    CSestavaView* ViewFor(int32_t kind);

    CMainFrame& m_frame;
    CVyhledavaniView* m_search = nullptr;
    std::map<int, CSestavaView*> m_reports;  // by view class
    std::map<ParameterForm, PeriodInput> m_periodInput;
    std::string m_limitText;
    std::string m_overdueDate;
};

std::optional<ReportParameters> ReportViews::AskParameters(int32_t kind) {
    ParameterForm form = ParameterFormOf(kind);
    switch (form) {
        case ParameterForm::None:
        case ParameterForm::Search:
            return ReportParameters{};
        case ParameterForm::Limit: {
            CLimitParamsDlg dialog(m_frame, m_limitText, &m_frame);
            if (dialog.exec() != QDialog::Accepted) return std::nullopt;
            return dialog.Parameters();
        }
        case ParameterForm::Overdue: {
            COverdueParamsDlg dialog(m_frame, m_overdueDate, &m_frame);
            if (dialog.exec() != QDialog::Accepted) return std::nullopt;
            return dialog.Parameters();
        }
        default:
            break;
    }
    CPeriodParamsDlg dialog(m_frame, *PeriodFormOf(kind), m_periodInput[form], &m_frame);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Parameters();
}

int32_t ReportViews::CurrentKind() const {
    if (CSestavaView* shown = ShownReportView(m_frame)) return shown->Report().kind;
    return m_frame.ShownView() == CMainFrame::ViewKind::Search ? kSearchViewKind : kInputViewKind;
}

CSestavaView* ReportViews::ViewFor(int32_t kind) {
    int viewClass = ReportViewClassOf(kind).value_or(0);
    CSestavaView*& view = m_reports[viewClass];
    if (view == nullptr) view = CreateReportView(m_frame, kind, &m_frame);
    return view;
}

void ReportViews::OpenReport(int32_t kind) {
    std::optional<ReportParameters> parameters = AskParameters(kind);
    if (!parameters) return;
    Request(ReportRequest{kind, CurrentKind(), std::move(*parameters)});
}

void ReportViews::Request(const ReportRequest& request) {
    // The rows of the report shown now are dropped before the next one is filled.
    if (CSestavaView* shown = ShownReportView(m_frame)) shown->ClearReport();
    CSestavaView* view = ViewFor(request.kind);
    if (view == nullptr) return;
    if (m_frame.ShowView(CMainFrame::ViewKind::Report, view,
                         [view, &request] { view->RunReport(request); })) {
        view->FocusList();
    }
}

void ReportViews::ShowSearch() {
    if (m_frame.ShownView() == CMainFrame::ViewKind::Search) return;
    if (m_search == nullptr) {
        m_search = new CVyhledavaniView(
            m_frame, [this](const ReportRequest& request) { Request(request); }, &m_frame);
    }
    CVyhledavaniView* search = m_search;
    if (m_frame.ShowView(CMainFrame::ViewKind::Search, search, [search] { search->Reset(); })) {
        search->Field(SearchField::Code)->setFocus();
    }
}

void ReportViews::WriteFile(bool spreadsheet) {
    CSestavaView* view = ShownReportView(m_frame);
    if (view == nullptr) return;
    const FilledReport* report = view->WholeReport();
    if (report == nullptr) return;
    QDir exportFolder(QString::fromStdString(m_frame.ProgramDirectory()));
    exportFolder.mkpath(QString::fromLatin1(kExportFolder));
    exportFolder.cd(QString::fromLatin1(kExportFolder));
    QFileDialog dialog(&m_frame, Qs(report_texts::kSaveDialogTitle), exportFolder.path(),
                       Qs(spreadsheet ? report_texts::kXlsxFilter : report_texts::kHtmlFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(QString::fromLatin1(spreadsheet ? "xlsx" : "html"));
    dialog.selectFile(QString::fromLatin1(spreadsheet ? kDefaultXlsxFile : kDefaultHtmlFile));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    std::string path = dialog.selectedFiles().first().toStdString();
    bool written = false;
    {
        WaitCursor wait;
        written = spreadsheet ? WriteXlsx(*report, path) : WriteHtml(*report, path);
    }
    if (!written) ShowMessage(m_frame.Ui(), spreadsheet ? kXlsxFailed : kHtmlFailed);
}

}  // namespace

CSestavaView* ShownReportView(const CMainFrame& frame) {
    if (frame.ShownView() != CMainFrame::ViewKind::Report) return nullptr;
    return qobject_cast<CSestavaView*>(frame.CurrentView());
}

void InstallReportCommands(CMainFrame& frame) {
    auto* views = new ReportViews(frame);
    const std::vector<ReportEntry>& entries = ReportEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        QAction* action = frame.ReportActions().at(i);
        int32_t kind = entries[i].kind;
        QObject::connect(action, &QAction::triggered, views, [views, kind, &frame] {
            views->OpenReport(kind);
            frame.RefreshCommands();
        });
        action->setEnabled(true);
    }
    frame.SetHandler(CommandId::ViewSearch, [views] { views->ShowSearch(); });
    frame.SetHandler(CommandId::ReportToHtml, [views] { views->WriteFile(false); });
    frame.SetHandler(CommandId::ReportToExcel, [views] { views->WriteFile(true); });
}

}  // namespace vemoly::gui
