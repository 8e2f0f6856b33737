#pragma once
// "O tomto programu...": the program's name and version in text that scrolls upward, and
// the tune `demo.dat` playing over and over while the box is open.

#include <QDialog>
#include <QTimer>
#include <string>

#include "core/media/MusicLoop.h"

namespace vemoly::gui {

// The scrolling text: every 80 ms one unit up, from 290 down to -340, then again.
class CScrollingText : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStartTop = 290;
    static constexpr int kEndTop = -340;
    static constexpr int kStepMs = 80;

    explicit CScrollingText(QString text, QWidget* parent = nullptr);
    int Top() const { return m_top; }
    void Step();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    int m_top = kStartTop;
    QTimer m_timer;
};

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    CAboutDlg(QWidget* parent, const std::string& programDirectory, MediaBackend& audio);
    CScrollingText* Text() const { return m_text; }
    const MusicLoop& Tune() const { return m_tune; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    CScrollingText* m_text;
    MediaControl m_media;
    MusicLoop m_tune;
};

}  // namespace vemoly::gui
