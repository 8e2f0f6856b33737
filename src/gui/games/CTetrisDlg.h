#pragma once
// "Tetris": the falling-blocks game's modal window. The well is drawn 326 × 582 pixels,
// centred, 15 pixels from the top; a fall timer and the arrow keys drive TetrisGame.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "core/games/TetrisGame.h"
#include "core/media/MusicLoop.h"
#include "core/media/WaveSound.h"
#include "gui/games/GameParts.h"

namespace vemoly::gui {

// The well: 10 × 18 cells of 32 pixels (y = 0 at the bottom) inside a 3-pixel border;
// after a lost game "Konec" over a hatched pattern.
class CTetrisWell : public QWidget {
public:
    CTetrisWell(const TetrisGame& game, QWidget* parent);
    void SetOver(bool over);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TetrisGame& m_game;
    std::vector<QPixmap> m_tiles;
    bool m_over = false;
};

class CTetrisDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDropStepMs = 20;
    // How long an emptied row shows before the rows above come down (the full-row sound).
    static constexpr int kClearMs = 200;

    CTetrisDlg(QWidget* parent, GameContext context);

    // The fall timer's tick, one step of a drop (the Down key) and the end of an emptied
    // row's showing, as the timers make them.
    void FallTick();
    void DropTick();
    void ClearTick();
    const TetrisGame& Game() const { return m_game; }
    const QTimer& FallTimer() const { return m_fall; }
    const QTimer& DropTimer() const { return m_drop; }
    const QTimer& ClearTimer() const { return m_clear; }
    const MusicLoop& Music() const { return m_music; }

protected:
    void reject() override;

private:
    void StartOrStop();
    void StopGame();
    void ShowRecord();
    bool Press(Qt::Key key);
    void Go(const TetrisStep& step);
    void Refresh();

    Interaction& m_ui;
    GameRecord m_record;
    TetrisGame m_game;
    MediaControl m_media;
    MusicLoop m_music;
    WaveSound m_startSound, m_lineSound, m_overSound, m_recordSound;
    CTetrisWell* m_well;
    QLabel* m_score;
    QPushButton* m_start;
    QTimer m_fall;
    QTimer m_drop;
    QTimer m_clear;
};

}  // namespace vemoly::gui
