#include "gui/printing/CReportPrintDlg.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/printing/PrintTexts.h"
#include "gui/ui/FormParts.h"
#include "paint/printing/PaintParts.h"

namespace vemoly::gui {
namespace {

using namespace print_texts;

constexpr int kBoxesPerRow = 3;

QLabel* NewSample(QWidget* parent) {
    auto* sample = new QLabel(Qs(kFontSample), parent);
    sample->setAlignment(Qt::AlignCenter);
    sample->setFrameShape(QFrame::Box);
    sample->setAutoFillBackground(true);
    QPalette palette = sample->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    sample->setPalette(palette);
    sample->setMinimumSize(220, 48);
    return sample;
}

// The sample shows the font at its size on the screen.
void ShowSample(QLabel* sample, const FontSpec& font) { sample->setFont(paint::MakeFont(font)); }

}  // namespace

CReportPrintDlg::CReportPrintDlg(const std::vector<PrintColumnBox>& boxes, const std::string& title,
                                 const PrintFonts& lastFonts, QWidget* parent)
    : QDialog(parent), m_headerFont(lastFonts.header), m_rowFont(lastFonts.body) {
    setWindowTitle(Qs(kReportDialogTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(kReportDialogHeading, this));

    auto* columns = new QGroupBox(Qs(kReportColumnsGroup), this);
    auto* grid = new QGridLayout(columns);
    for (size_t i = 0; i < boxes.size(); ++i) {
        auto* box = new QCheckBox(Qs(boxes[i].label), columns);
        box->setChecked(boxes[i].ticked);
        grid->addWidget(box, static_cast<int>(i) / kBoxesPerRow, static_cast<int>(i) % kBoxesPerRow);
        m_boxes.push_back(box);
    }
    layout->addWidget(columns);

    m_title = new CQVEdit(this, kReportTitleLength);
    m_title->setText(Qs(title));
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(BuddyLabel(kReportTitleLabel, m_title, this));
    titleRow->addWidget(m_title, 1);
    layout->addLayout(titleRow);

    auto* fonts = new QGroupBox(Qs(kReportFontGroup), this);
    auto* fontGrid = new QGridLayout(fonts);
    m_headerButton = new QPushButton(Qs(kReportHeaderFont), fonts);
    m_rowButton = new QPushButton(Qs(kReportRowFont), fonts);
    m_headerSample = NewSample(fonts);
    m_rowSample = NewSample(fonts);
    fontGrid->addWidget(m_headerButton, 0, 0);
    fontGrid->addWidget(m_headerSample, 0, 1);
    fontGrid->addWidget(m_rowButton, 1, 0);
    fontGrid->addWidget(m_rowSample, 1, 1);
    fontGrid->setColumnStretch(1, 1);
    layout->addWidget(fonts);
    ShowSample(m_headerSample, m_headerFont);
    ShowSample(m_rowSample, m_rowFont);
    AddOkCancel(this, layout);

    connect(m_headerButton, &QPushButton::clicked, this,
            [this] { ChooseFont(m_headerFont, m_headerSample); });
    connect(m_rowButton, &QPushButton::clicked, this, [this] { ChooseFont(m_rowFont, m_rowSample); });
    m_title->setFocus();
    m_title->selectAll();
}

void CReportPrintDlg::ChooseFont(FontSpec& font, QLabel* sample) {
    bool confirmed = false;
    QFont chosen = QFontDialog::getFont(&confirmed, paint::MakeFont(font), this);
    if (!confirmed) return;
    font = paint::DescribeFont(chosen);
    ShowSample(sample, font);
}

void CReportPrintDlg::accept() {
    std::vector<bool> ticks;
    for (QCheckBox* box : m_boxes) ticks.push_back(box->isChecked());
    m_result = ConfirmPrintSettings(m_title->Text(), ticks, m_headerFont, m_rowFont);
    // Nothing ticked ends the dialog as cancelled: nothing prints.
    if (!m_result) {
        reject();
        return;
    }
    QDialog::accept();
}

}  // namespace vemoly::gui
