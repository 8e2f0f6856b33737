#include "core/games/TetrisGame.h"

#include <algorithm>

namespace vemoly {
namespace {

using Cells = std::array<Cell, 4>;

constexpr Cells kSpawn[TetrisGame::kKinds] = {
    {{{4, 17}, {4, 16}, {4, 15}, {4, 14}}}, {{{4, 17}, {5, 17}, {4, 16}, {5, 16}}},
    {{{4, 17}, {3, 16}, {4, 16}, {5, 16}}}, {{{4, 17}, {4, 16}, {4, 15}, {5, 15}}},
    {{{5, 17}, {5, 16}, {5, 15}, {4, 15}}}, {{{3, 17}, {4, 17}, {4, 16}, {5, 16}}},
    {{{5, 17}, {4, 17}, {4, 16}, {3, 16}}},
};

// Offsets of the four cells by kind and new angle (0, 90, 180, 270); kind 1 never turns.
constexpr Cells kTurn[TetrisGame::kKinds][4] = {
    {{{{-1, +1}, {0, 0}, {+1, -1}, {+2, -2}}},
     {{{+1, -1}, {0, 0}, {-1, +1}, {-2, +2}}},
     {{{-1, +1}, {0, 0}, {+1, -1}, {+2, -2}}},
     {{{+1, -1}, {0, 0}, {-1, +1}, {-2, +2}}}},
    {},
    {{{{+1, +1}, {-1, +1}, {0, 0}, {+1, -1}}},
     {{{+1, -1}, {+1, +1}, {0, 0}, {-1, -1}}},
     {{{-1, 0}, {+1, 0}, {0, +1}, {-1, +2}}},
     {{{-1, 0}, {-1, -2}, {0, -1}, {+1, 0}}}},
    {{{{+1, +1}, {0, 0}, {-1, -1}, {0, -2}}},
     {{{+1, -1}, {0, 0}, {-1, +1}, {-2, 0}}},
     {{{-1, -1}, {0, 0}, {+1, +1}, {0, +2}}},
     {{{-1, +1}, {0, 0}, {+1, -1}, {+2, 0}}}},
    {{{{+1, +1}, {0, 0}, {-1, -1}, {-2, 0}}},
     {{{+1, -1}, {0, 0}, {-1, +1}, {0, +2}}},
     {{{-1, -1}, {0, 0}, {+1, +1}, {+2, 0}}},
     {{{-1, +1}, {0, 0}, {+1, -1}, {0, -2}}}},
    {{{{-2, 0}, {-1, +1}, {0, 0}, {+1, +1}}},
     {{{+2, 0}, {+1, -1}, {0, 0}, {-1, -1}}},
     {{{-2, 0}, {-1, +1}, {0, 0}, {+1, +1}}},
     {{{+2, 0}, {+1, -1}, {0, 0}, {-1, -1}}}},
    {{{{+2, 0}, {+1, +1}, {0, 0}, {-1, +1}}},
     {{{-2, 0}, {-1, -1}, {0, 0}, {+1, -1}}},
     {{{+2, 0}, {+1, +1}, {0, 0}, {-1, +1}}},
     {{{-2, 0}, {-1, -1}, {0, 0}, {+1, -1}}}},
};

constexpr int kSquareKind = 1;
constexpr int kFastestMs = 220;

}  // namespace

TetrisGame::TetrisGame(RandomSource& random, GameRecord& record) : m_random(random), m_record(record) {
    for (auto& row : m_well) row.fill(kEmpty);
}

int TetrisGame::FallIntervalMs(int score) { return std::max(kFastestMs, 1000 - score * 7 / 10); }

void TetrisGame::Start() {
    for (auto& row : m_well) row.fill(kEmpty);
    m_score = 0;
    m_running = true;
    m_clearRow = -1;
    Spawn();
}

// Inside the well and empty, or a cell of the falling piece itself.
bool TetrisGame::Free(Cell cell) const {
    if (cell.x < 0 || cell.x >= kColumns || cell.y < 0 || cell.y >= kRows) return false;
    return m_well[cell.y][cell.x] == kEmpty ||
           std::find(m_piece.cells.begin(), m_piece.cells.end(), cell) != m_piece.cells.end();
}

// Moves the falling piece to `cells` when all of them are free.
bool TetrisGame::Place(const Cells& cells) {
    if (!std::all_of(cells.begin(), cells.end(), [this](Cell cell) { return Free(cell); })) return false;
    for (Cell cell : m_piece.cells) m_well[cell.y][cell.x] = kEmpty;
    m_piece.cells = cells;
    for (Cell cell : m_piece.cells) m_well[cell.y][cell.x] = m_piece.kind;
    return true;
}

bool TetrisGame::Shift(int dx, int dy) {
    if (!m_running || Clearing()) return false;
    Cells moved = m_piece.cells;
    for (Cell& cell : moved) cell = {cell.x + dx, cell.y + dy};
    return Place(moved);
}

bool TetrisGame::Rotate() {
    if (!m_running || Clearing() || m_piece.kind == kSquareKind) return false;
    const int angle = (m_piece.angle + 90) % 360;
    const Cells& offsets = kTurn[m_piece.kind][angle / 90];
    Cells turned = m_piece.cells;
    for (size_t i = 0; i < turned.size(); ++i)
        turned[i] = {turned[i].x + offsets[i].x, turned[i].y + offsets[i].y};
    if (!Place(turned)) return false;
    m_piece.angle = angle;
    return true;
}

bool TetrisGame::Spawn() {
    const int kind = static_cast<int>(m_random.Next() % kKinds);
    const Cells& cells = kSpawn[kind];
    if (std::any_of(cells.begin(), cells.end(),
                    [this](Cell cell) { return m_well[cell.y][cell.x] != kEmpty; })) {
        return false;
    }
    m_piece = {kind, cells, 0};
    for (Cell cell : cells) m_well[cell.y][cell.x] = kind;
    m_score += 4 + 4 * (m_score / 400);
    return true;
}

// Looks for a full row from `fromRow` up (the rows below are not full): the first one
// found is emptied for the window to show; without one the next piece spawns.
TetrisStep TetrisGame::Settle(int fromRow) {
    TetrisStep step;
    for (int y = fromRow; y < kRows; ++y) {
        auto& row = m_well[y];
        if (std::none_of(row.begin(), row.end(), [](int kind) { return kind == kEmpty; })) {
            row.fill(kEmpty);
            m_clearRow = y;
            step.rowEmptied = true;
            return step;
        }
    }
    if (Spawn()) {
        step.spawned = true;
    } else {
        m_running = false;
        step.gameOver = true;
        step.newRecord = m_record.Submit(m_score);
    }
    return step;
}

TetrisStep TetrisGame::Fall() {
    if (!m_running || Clearing()) return {};
    if (Shift(0, -1)) return {};
    TetrisStep step = Settle(0);
    step.landed = true;
    return step;
}

// The rows above the emptied one move down by one; the same row is looked at again.
TetrisStep TetrisGame::ClearRow() {
    if (!m_running || !Clearing()) return {};
    const int y = m_clearRow;
    m_clearRow = -1;
    std::move(m_well.begin() + y + 1, m_well.end(), m_well.begin() + y);
    m_well.back().fill(kEmpty);
    return Settle(y);
}

}  // namespace vemoly
