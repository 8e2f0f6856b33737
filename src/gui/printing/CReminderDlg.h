#pragma once
// "Upomínka": the reminders of overdue issues on a chosen day, for one client or for every
// client with overdue lines, printed, previewed or written to a PDF file.

#include <QDialog>
#include <map>
#include <string>

#include "gui/app/AppServices.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

class CReminderDlg : public QDialog {
    Q_OBJECT
public:
    // `dateText` and `clientCode` fill the fields at the start (an empty date: today).
    CReminderDlg(AppServices& services, const std::string& dateText, const std::string& clientCode,
                 QWidget* parent = nullptr);

private:
    enum class Output { Print, Preview, Pdf };
    void Run(Output output);

    AppServices& m_services;
    CQVEdit* m_date;
    CQVEdit* m_client;
    std::map<int, QWidget*> m_fields;
};

// Opens the form over the main window.
void OpenReminders(AppServices& services, const std::string& dateText, const std::string& clientCode);

}  // namespace vemoly::gui
