#include "gui/games/CHadDlg.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <filesystem>

#include "core/games/GamesTexts.h"
#include "core/printing/PrintTexts.h"
#include "gui/games/GameIcons.h"
#include "gui/media/LoadingNotice.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

constexpr int kCell = 16;
constexpr int kOrigin = 20;
const QColor kSnakeColour(0, 0, 192);
const QColor kEmptyColour(192, 192, 192);

std::string InDirectory(const std::string& directory, const char* name) {
    return (std::filesystem::path(directory) / name).string();
}

QPoint CellPixel(Cell cell) { return {kOrigin + kCell * cell.x, kOrigin + kCell * cell.y}; }

}  // namespace

CSnakeBoard::CSnakeBoard(const SnakeGame& game, QWidget* parent)
    : QWidget(parent), m_game(game), m_food(FoodIcon()) {
    for (int kind = 0; kind < 4; ++kind) m_bonuses[kind] = BonusIcon(kind);
    setFixedSize(600, 392);
}

void CSnakeBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(15, 15), QPoint(584, 19)), Qt::black);
    painter.fillRect(QRect(QPoint(15, 372), QPoint(584, 376)), Qt::black);
    painter.fillRect(QRect(QPoint(15, 20), QPoint(19, 371)), Qt::black);
    painter.fillRect(QRect(QPoint(580, 20), QPoint(584, 371)), Qt::black);
    painter.fillRect(QRect(kOrigin, kOrigin, SnakeGame::kColumns * kCell, SnakeGame::kRows * kCell),
                     kEmptyColour);
    for (Cell cell : m_game.Snake())
        painter.fillRect(QRect(CellPixel(cell), QSize(kCell, kCell)), kSnakeColour);
    painter.drawPixmap(CellPixel(m_game.Food()), m_food);
    if (std::optional<SnakeBonus> bonus = m_game.Bonus())
        painter.drawPixmap(CellPixel(bonus->place), m_bonuses[bonus->kind]);
}

CHadDlg::CHadDlg(QWidget* parent, GameContext context)
    : QDialog(parent),
      m_ui(context.ui),
      m_record(InDirectory(context.programDirectory, kSnakeRecordFile)),
      m_game(context.random, m_record),
      m_media(context.audio, context.programDirectory),
      m_music(m_media, kSnakeTune, LoadingNoticeOver(this)),
      m_eat(context.audio, InDirectory(context.programDirectory, kSnakeEatSound)),
      m_board(new CSnakeBoard(m_game, this)),
      m_score(new QLabel(this)),
      m_start(new QPushButton(Qs(texts::kSnakeStart), this)),
      m_musicButton(new QPushButton(Qs(texts::kSnakeMusic), this)),
      m_recordButton(new QPushButton(Qs(texts::kSnakeRecordButton), this)),
      m_cancel(new QPushButton(Qs(texts::kSnakeCancel), this)) {
    setWindowTitle(Qs(texts::kSnakeTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_board);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(15, 0, 15, 0);
    auto* scoreLabel = new QLabel(Qs(texts::kSnakeScore), this);
    QFont bold = scoreLabel->font();
    bold.setBold(true);
    scoreLabel->setFont(bold);
    m_score->setFont(bold);
    m_score->setMinimumWidth(m_score->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('0'))));
    row->addWidget(scoreLabel);
    row->addWidget(m_score);
    row->addStretch();
    for (QPushButton* button : {m_start, m_musicButton, m_recordButton, m_cancel}) row->addWidget(button);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_start, &QPushButton::clicked, this, &CHadDlg::StartGame);
    connect(m_musicButton, &QPushButton::clicked, this, [this] { m_music.Toggle(); });
    connect(m_recordButton, &QPushButton::clicked, this,
            [this] { Inform(m_ui, print_texts::Format(texts::kSnakeRecord, m_record.Best())); });
    connect(m_cancel, &QPushButton::clicked, this, &CHadDlg::reject);
    connect(&m_timer, &QTimer::timeout, this, &CHadDlg::Tick);
    new ArrowKeys(this, [this](Qt::Key key) { return Press(key); });
    m_start->setDefault(true);
    ShowIdle();
}

void CHadDlg::ShowScore() {
    // At most 20 characters.
    m_score->setText(QString::number(m_game.Score()).left(20));
}

void CHadDlg::ShowIdle() {
    m_timer.stop();
    m_cancel->setText(Qs(texts::kSnakeCancel));
    m_start->setEnabled(true);
    m_recordButton->setEnabled(true);
    ShowScore();
    m_board->update();
}

void CHadDlg::StartGame() {
    m_cancel->setText(Qs(texts::kSnakeStop));
    m_cancel->setFocus();
    m_start->setEnabled(false);
    m_recordButton->setEnabled(false);
    m_game.Start();
    ShowScore();
    m_timer.start(m_game.IntervalMs());
    m_board->update();
}

void CHadDlg::reject() {
    if (m_game.Running()) {
        m_game.Stop();
        ShowIdle();
        return;
    }
    m_music.TurnOff();
    QDialog::reject();
}

void CHadDlg::closeEvent(QCloseEvent* event) {
    if (m_game.Running()) {
        m_game.Stop();
        ShowIdle();
    }
    QDialog::closeEvent(event);
}

void CHadDlg::Tick() {
    const int interval = m_game.IntervalMs();
    Apply(m_game.Move());
    if (m_game.Running() && m_game.IntervalMs() != interval) m_timer.setInterval(m_game.IntervalMs());
}

bool CHadDlg::Press(Qt::Key key) {
    if (!m_game.Running()) return false;
    const SnakeDirection direction = key == Qt::Key_Left    ? SnakeDirection::Left
                                     : key == Qt::Key_Right ? SnakeDirection::Right
                                     : key == Qt::Key_Up    ? SnakeDirection::Up
                                                            : SnakeDirection::Down;
    m_timer.stop();
    Apply(m_game.Press(direction));
    if (m_game.Running()) m_timer.start(m_game.IntervalMs());
    return true;
}

void CHadDlg::Apply(const SnakeMove& move) {
    if (move.ate) {
        m_eat.Play();
        ShowScore();
    }
    if (move.endMessage) {
        m_timer.stop();
        m_board->update();
        Inform(m_ui, *move.endMessage);
        m_game.Stop();
        ShowIdle();
        if (move.boardFilled) QDialog::reject();
        return;
    }
    m_board->update();
}

}  // namespace vemoly::gui
