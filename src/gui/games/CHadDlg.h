#pragma once
// "Had": the snake game's modal window. The board is drawn at the product's pixel places,
// a timer moves the snake, the arrow keys turn it; the rules are SnakeGame's.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/games/SnakeGame.h"
#include "core/media/MusicLoop.h"
#include "core/media/WaveSound.h"
#include "gui/games/GameParts.h"

namespace vemoly::gui {

// The board: cell (x, y) at (20 + 16x, 20 + 16y), 16 × 16, inside a black frame.
class CSnakeBoard : public QWidget {
public:
    CSnakeBoard(const SnakeGame& game, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SnakeGame& m_game;
    QPixmap m_food;
    QPixmap m_bonuses[4];
};

class CHadDlg : public QDialog {
    Q_OBJECT
public:
    CHadDlg(QWidget* parent, GameContext context);

    // One move, as the timer makes it.
    void Tick();
    const SnakeGame& Game() const { return m_game; }
    const QTimer& Timer() const { return m_timer; }
    const MusicLoop& Music() const { return m_music; }

protected:
    // "Storno" and Esc: stop a running game, else close.
    void reject() override;
    // The window's close button closes it, a running game or not.
    void closeEvent(QCloseEvent* event) override;

private:
    void StartGame();
    bool Press(Qt::Key key);
    void Apply(const SnakeMove& move);
    void ShowIdle();
    void ShowScore();

    Interaction& m_ui;
    GameRecord m_record;
    SnakeGame m_game;
    MediaControl m_media;
    MusicLoop m_music;
    WaveSound m_eat;
    CSnakeBoard* m_board;
    QLabel* m_score;
    QPushButton* m_start;
    QPushButton* m_musicButton;
    QPushButton* m_recordButton;
    QPushButton* m_cancel;
    QTimer m_timer;
};

}  // namespace vemoly::gui
