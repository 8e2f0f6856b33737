#include "gui/printing/CReminderDlg.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/codelists/Clients.h"
#include "core/printing/PrintTexts.h"
#include "core/printing/Reminders.h"
#include "core/store/DateValue.h"
#include "gui/printing/PrintRun.h"
#include "gui/ui/FormParts.h"
#include "paint/printing/PdfOutput.h"
#include "paint/printing/Printouts.h"

namespace vemoly::gui {

using namespace print_texts;

CReminderDlg::CReminderDlg(AppServices& services, const std::string& dateText, const std::string& clientCode,
                           QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_date(new CQVEdit(this, kReminderDateLength, CQVEdit::ResultType::Date)),
      m_client(new CQVEdit(this, kClientCodeLength)),
      m_fields{{kReminderDate, m_date}, {kReminderClient, m_client}} {
    setWindowTitle(Qs(kReminderDialogTitle));
    m_date->setObjectName("date");
    m_client->setObjectName("client");
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Heading(kReminderDialogHeading, this));
    auto* fields = new QGridLayout;
    fields->addWidget(BuddyLabel(kReminderDateLabel, m_date, this), 0, 0);
    fields->addWidget(m_date, 0, 1);
    fields->addWidget(BuddyLabel(kReminderClientLabel, m_client, this), 1, 0);
    fields->addWidget(m_client, 1, 1);
    outer->addLayout(fields);
    auto* explanation = new QLabel(Qs(kReminderExplanation), this);
    explanation->setWordWrap(true);
    outer->addWidget(explanation);

    auto* print = new QPushButton(Qs(kReminderPrint), this);
    auto* preview = new QPushButton(Qs(kReminderPreview), this);
    auto* pdf = new QPushButton(Qs(kReminderPdf), this);
    print->setDefault(true);
    const std::pair<QPushButton*, Output> outputs[] = {
        {print, Output::Print}, {preview, Output::Preview}, {pdf, Output::Pdf}};
    for (const auto& [button, output] : outputs)
        connect(button, &QPushButton::clicked, this, [this, output = output] { Run(output); });
    outer->addLayout(ButtonRow({print, preview, pdf, CancelButton(this)}));

    m_date->SetText(dateText.empty() ? DisplayDate(TodayValue()) : dateText);
    m_client->SetText(clientCode);
    m_date->setFocus();
}

void CReminderDlg::Run(Output output) {
    ReminderRequest request;
    request.userName = m_services.CurrentSettings().userName;
    std::vector<TablePrintout> letters;
    CVemolDoc& doc = m_services.Doc();
    std::optional<Refusal> refusal = ReadReminderFields(m_date->Text(), m_client->Text(), request);
    if (!refusal) refusal = ReadReminders(doc.Db(), doc.Active(), request, letters);
    if (refusal) {
        ShowRefusalAt(m_services, *refusal, m_fields);
        return;
    }
    std::unique_ptr<paint::PrintJob> job = paint::TablesJob(std::move(letters));
    if (output != Output::Pdf) {
        RunPrintJob(m_services, *job, output == Output::Preview ? PrintMode::Preview : PrintMode::Print);
    } else {
        QString path = QFileDialog::getSaveFileName(this, Qs(kReminderPdfTitle), {}, Qs(kReminderPdfFilter));
        if (path.isEmpty()) return;
        int pages = 0;
        if (auto failed = paint::WritePdf(*job, path.toStdString(), paint::Paper::A4, pages)) {
            ShowRefusal(m_services.Ui(), *failed);
            return;
        }
    }
    accept();
}

void OpenReminders(AppServices& services, const std::string& dateText, const std::string& clientCode) {
    CReminderDlg dialog(services, dateText, clientCode, services.Window());
    dialog.exec();
}

}  // namespace vemoly::gui
