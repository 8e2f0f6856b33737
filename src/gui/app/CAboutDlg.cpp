#include "gui/app/CAboutDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app/ShellTexts.h"
#include "gui/media/LoadingNotice.h"

namespace vemoly::gui {

CScrollingText::CScrollingText(QString text, QWidget* parent) : QWidget(parent), m_text(std::move(text)) {
    setFixedSize(300, 290);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    connect(&m_timer, &QTimer::timeout, this, &CScrollingText::Step);
    m_timer.start(kStepMs);
}

void CScrollingText::Step() {
    m_top = m_top <= kEndTop ? kStartTop : m_top - 1;
    update();
}

void CScrollingText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    painter.setFont(font);
    painter.setPen(QColor(0x1f, 0x4e, 0x79));
    painter.drawText(QRect(0, m_top, width(), 2 * height()), Qt::AlignHCenter | Qt::AlignTop, m_text);
}

CAboutDlg::CAboutDlg(QWidget* parent, const std::string& programDirectory, MediaBackend& audio)
    : QDialog(parent),
      m_text(new CScrollingText(QString::fromUtf8(texts::kAboutText), this)),
      m_media(audio, programDirectory),
      m_tune(m_media, kAboutTune, LoadingNoticeOver(this)) {
    setWindowTitle(QString::fromUtf8(texts::kAboutTitle));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QHBoxLayout;
    frame->addStretch();
    frame->addWidget(m_text);
    frame->addStretch();
    layout->addLayout(frame);
    auto* ok = new QPushButton(QString::fromUtf8(texts::kOk), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    layout->addLayout(row);
}

}  // namespace vemoly::gui

namespace vemoly::gui {

// The tune starts once the box is on the screen, so that the loading notice shows over it.
void CAboutDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_tune.TurnOn();
}

void CAboutDlg::done(int result) {
    m_tune.TurnOff();
    QDialog::done(result);
}

}  // namespace vemoly::gui
