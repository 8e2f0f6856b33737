#pragma once
// "Tisk sestavy": which columns every printed row holds, the printed title and the fonts
// of the column headings and of the rows, each with its sample.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <optional>
#include <vector>

#include "core/printing/ReportPrint.h"
#include "gui/reports/CSestavaView.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

class CReportPrintDlg : public QDialog {
    Q_OBJECT
public:
    // One check box per entry of `boxes`; the fonts start as chosen last time.
    CReportPrintDlg(const std::vector<PrintColumnBox>& boxes, const std::string& title,
                    const PrintFonts& lastFonts, QWidget* parent = nullptr);

    const std::vector<QCheckBox*>& Boxes() const { return m_boxes; }
    CQVEdit* Title() const { return m_title; }
    QPushButton* HeaderFontButton() const { return m_headerButton; }
    QPushButton* RowFontButton() const { return m_rowButton; }
    QLabel* HeaderSample() const { return m_headerSample; }
    QLabel* RowSample() const { return m_rowSample; }
    // The settings confirmed with "OK"; nullopt when cancelled or nothing was ticked.
    const std::optional<ReportPrintSettings>& Result() const { return m_result; }

public slots:
    void accept() override;

private:
    void ChooseFont(FontSpec& font, QLabel* sample);

    std::vector<QCheckBox*> m_boxes;
    CQVEdit* m_title;
    QPushButton* m_headerButton;
    QPushButton* m_rowButton;
    QLabel* m_headerSample;
    QLabel* m_rowSample;
    FontSpec m_headerFont;
    FontSpec m_rowFont;
    std::optional<ReportPrintSettings> m_result;
};

}  // namespace vemoly::gui
