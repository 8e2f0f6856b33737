#include "gui/games/CTetrisDlg.h"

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

constexpr int kCell = 32;
constexpr int kBorder = 3;

std::string InDirectory(const std::string& directory, const char* name) {
    return (std::filesystem::path(directory) / name).string();
}

}  // namespace

CTetrisWell::CTetrisWell(const TetrisGame& game, QWidget* parent) : QWidget(parent), m_game(game) {
    for (int kind = 0; kind < TetrisGame::kKinds; ++kind) m_tiles.push_back(TetrisTile(kind));
    setFixedSize(TetrisGame::kColumns * kCell + 2 * kBorder, TetrisGame::kRows * kCell + 2 * kBorder);
}

void CTetrisWell::SetOver(bool over) {
    m_over = over;
    update();
}

void CTetrisWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A sunken border around the grey well.
    painter.fillRect(rect(), palette().dark());
    painter.fillRect(rect().adjusted(kBorder - 1, kBorder - 1, 0, 0), palette().light());
    const QRect well(kBorder, kBorder, TetrisGame::kColumns * kCell, TetrisGame::kRows * kCell);
    painter.fillRect(well, QColor(192, 192, 192));
    for (int y = 0; y < TetrisGame::kRows; ++y) {
        for (int x = 0; x < TetrisGame::kColumns; ++x) {
            const int kind = m_game.At(x, y);
            if (kind == TetrisGame::kEmpty) continue;
            painter.drawPixmap(kBorder + x * kCell, kBorder + (TetrisGame::kRows - 1 - y) * kCell,
                               m_tiles[kind]);
        }
    }
    if (!m_over) return;
    painter.fillRect(well, QBrush(QColor(90, 90, 90), Qt::DiagCrossPattern));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(46);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(160, 0, 0));
    painter.drawText(well, Qt::AlignCenter, Qs(texts::kTetrisOver));
}

CTetrisDlg::CTetrisDlg(QWidget* parent, GameContext context)
    : QDialog(parent),
      m_ui(context.ui),
      m_record(InDirectory(context.programDirectory, kTetrisRecordFile)),
      m_game(context.random, m_record),
      m_media(context.audio, context.programDirectory),
      m_music(m_media, kTetrisTune, LoadingNoticeOver(this)),
      m_startSound(context.audio, InDirectory(context.programDirectory, kTetrisStartSound)),
      m_lineSound(context.audio, InDirectory(context.programDirectory, kTetrisLineSound)),
      m_overSound(context.audio, InDirectory(context.programDirectory, kTetrisOverSound)),
      m_recordSound(context.audio, InDirectory(context.programDirectory, kTetrisRecordSound)),
      m_well(new CTetrisWell(m_game, this)),
      m_score(new QLabel(this)),
      m_start(new QPushButton(Qs(texts::kTetrisStart), this)) {
    setWindowTitle(Qs(texts::kTetrisTitle));
    auto* record = new QPushButton(Qs(texts::kTetrisRecordButton), this);
    auto* music = new QPushButton(Qs(texts::kTetrisMusic), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 15, 20, 12);
    layout->setSpacing(10);
    layout->addWidget(m_well, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    auto* scoreLabel = new QLabel(Qs(texts::kTetrisScore), this);
    QFont bold = scoreLabel->font();
    bold.setBold(true);
    scoreLabel->setFont(bold);
    m_score->setFont(bold);
    m_score->setMinimumWidth(m_score->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    row->addWidget(scoreLabel);
    row->addWidget(m_score);
    row->addStretch();
    for (QPushButton* button : {m_start, record, music}) row->addWidget(button);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_start, &QPushButton::clicked, this, &CTetrisDlg::StartOrStop);
    connect(record, &QPushButton::clicked, this, &CTetrisDlg::ShowRecord);
    connect(music, &QPushButton::clicked, this, [this] { m_music.Toggle(); });
    connect(&m_fall, &QTimer::timeout, this, &CTetrisDlg::FallTick);
    m_drop.setInterval(kDropStepMs);
    connect(&m_drop, &QTimer::timeout, this, &CTetrisDlg::DropTick);
    m_clear.setInterval(kClearMs);
    connect(&m_clear, &QTimer::timeout, this, &CTetrisDlg::ClearTick);
    new ArrowKeys(this, [this](Qt::Key key) { return Press(key); });
    m_start->setDefault(true);
    Refresh();
}

void CTetrisDlg::Refresh() {
    m_score->setText(QString::number(m_game.Score()));
    m_well->update();
}

void CTetrisDlg::StartOrStop() {
    if (m_game.Running()) {
        StopGame();
        return;
    }
    m_start->setText(Qs(texts::kTetrisStop));
    m_well->SetOver(false);
    // The start sound plays while the first piece already falls: nothing waits for a sound.
    m_startSound.Play();
    m_game.Start();
    m_fall.start(m_game.FallIntervalMs());
    Refresh();
}

void CTetrisDlg::StopGame() {
    m_fall.stop();
    m_drop.stop();
    m_clear.stop();
    m_game.Stop();
    m_start->setText(Qs(texts::kTetrisStart));
}

void CTetrisDlg::ShowRecord() {
    if (m_game.Running()) StopGame();
    Inform(m_ui, print_texts::Format(texts::kTetrisRecord, m_record.Best()));
}

void CTetrisDlg::reject() {
    if (m_game.Running()) StopGame();
    m_music.TurnOff();
    QDialog::reject();
}

bool CTetrisDlg::Press(Qt::Key key) {
    if (!m_game.Running()) return false;
    // A drop takes the piece down to its place first; a landed piece no longer moves.
    if (m_drop.isActive() || m_game.Clearing()) return true;
    switch (key) {
        case Qt::Key_Left:
            m_game.Left();
            break;
        case Qt::Key_Right:
            m_game.Right();
            break;
        case Qt::Key_Up:
            m_game.Rotate();
            break;
        default:
            m_fall.stop();
            m_drop.start();
            break;
    }
    m_well->update();
    return true;
}

void CTetrisDlg::FallTick() {
    const TetrisStep step = m_game.Fall();
    if (step.landed) {
        m_fall.stop();
        Go(step);
    } else {
        m_well->update();
    }
}

void CTetrisDlg::DropTick() {
    const TetrisStep step = m_game.Fall();
    if (!step.landed) {
        m_well->update();
        return;
    }
    m_drop.stop();
    Go(step);
}

void CTetrisDlg::ClearTick() {
    m_clear.stop();
    Go(m_game.ClearRow());
}

// After a landing: an emptied row shows while its sound plays, the next piece falls with
// the fall interval of the new score, or the game is over.
void CTetrisDlg::Go(const TetrisStep& step) {
    Refresh();
    if (step.rowEmptied) {
        m_lineSound.Play();
        m_clear.start();
    } else if (step.spawned) {
        m_fall.start(m_game.FallIntervalMs());
    } else if (step.gameOver) {
        m_start->setText(Qs(texts::kTetrisStart));
        m_well->SetOver(true);
        (step.newRecord ? m_recordSound : m_overSound).Play();
    }
}

}  // namespace vemoly::gui
