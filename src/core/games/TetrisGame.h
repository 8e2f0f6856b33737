#pragma once
// The rules of the falling-blocks game "Tetris": seven kinds of four-cell pieces fall into a
// well of 10 × 18 cells (y = 0 at the bottom), full rows disappear, every piece placed
// scores. Driven by fall ticks and keys; the window only draws what this class holds.

#include <array>
#include <cstdint>

#include "core/games/Cell.h"
#include "core/games/GameRecord.h"
#include "core/games/RandomSource.h"

namespace vemoly {

struct TetrisPiece {
    int kind = 0;  // 0..6
    std::array<Cell, 4> cells{};
    int angle = 0;  // 0, 90, 180, 270
};

// What a step of the game did, for the window's sounds and timers.
struct TetrisStep {
    bool landed = false;      // the piece could not fall any further (Fall only)
    bool rowEmptied = false;  // a full row shows empty now; ClearRow() takes it out
    bool spawned = false;     // the next piece falls
    bool gameOver = false;    // the next piece had no room
    bool newRecord = false;
};

class TetrisGame {
public:
    static constexpr int kColumns = 10;
    static constexpr int kRows = 18;
    static constexpr int kKinds = 7;
    static constexpr int kEmpty = 7;

    TetrisGame(RandomSource& random, GameRecord& record);

    // Empties the well, the score becomes 0 and the first piece falls.
    void Start();
    // Ends a running game without a message; the record is not touched.
    void Stop() { m_running = false; }

    // Moves of the falling piece; false (and nothing changes) when it has no room.
    bool Left() { return Shift(-1, 0); }
    bool Right() { return Shift(+1, 0); }
    bool Rotate();
    // Moves the piece down one row, or lands it. After a landing the full rows go one at a
    // time, from the bottom: the lowest is emptied and shown (rowEmptied) until ClearRow()
    // moves the rows above it down; then the next piece spawns.
    TetrisStep Fall();
    TetrisStep ClearRow();
    bool Clearing() const { return m_clearRow >= 0; }

    // max(220, 1000 − trunc(0.7 × score)) milliseconds.
    static int FallIntervalMs(int score);
    int FallIntervalMs() const { return FallIntervalMs(m_score); }

    bool Running() const { return m_running; }
    int Score() const { return m_score; }
    int At(int x, int y) const { return m_well[y][x]; }
    const TetrisPiece& Piece() const { return m_piece; }
    const GameRecord& Record() const { return m_record; }

    // Test set-ups: a cell of the well filled with a kind, and the score.
    void Fill(int x, int y, int kind) { m_well[y][x] = kind; }
    void SetScore(int score) { m_score = score; }

private:
    // Puts a new piece of a random kind at the top and scores it; false when it has no room.
    bool Spawn();
    bool Shift(int dx, int dy);
    bool Free(Cell cell) const;
    bool Place(const std::array<Cell, 4>& cells);
    TetrisStep Settle(int fromRow);

    RandomSource& m_random;
    GameRecord& m_record;
    std::array<std::array<int, kColumns>, kRows> m_well{};
    TetrisPiece m_piece;
    int m_score = 0;
    bool m_running = false;
    int m_clearRow = -1;  // the emptied row while full rows are going, else -1
};

}  // namespace vemoly
