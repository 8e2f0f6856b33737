#pragma once
// The rules of the snake game "Had": a snake on a wrapping board of 35 × 22 cells eats
// food and short-lived bonuses, grows, scores and speeds up. Driven by moves (a timer tick
// or an arrow key); the window only draws what this class holds.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "core/games/Cell.h"
#include "core/games/GameRecord.h"
#include "core/games/RandomSource.h"

namespace vemoly {

enum class SnakeDirection { Left = 1, Right = 2, Up = 3, Down = 4 };

struct SnakeBonus {
    Cell place;        // top-left cell of its 2 × 2 block
    int kind = 0;      // 0..3
    int value = 0;     // 1, 3, 6, 10
    int lifetime = 0;  // moves left; no bonus while it is 0
};

// What one move did, for the window: play the eating sound, show a message and reset.
struct SnakeMove {
    bool ate = false;
    // Set when the game ended with this move: the text to show over the board as it was.
    std::optional<std::string> endMessage;
    bool boardFilled = false;  // the window closes after the message
};

class SnakeGame {
public:
    static constexpr int kColumns = 35;
    static constexpr int kRows = 22;
    static constexpr int kStartIntervalMs = 160;
    static constexpr int kPlaceTries = 5000;

    SnakeGame(RandomSource& random, GameRecord& record);

    void Start();
    // Ends a running game without a message and without touching the record, and puts the
    // snake back at its start; after a game has ended, once its message has been shown.
    void Stop();
    // An arrow key while running: turns unless it is the opposite direction, then moves once.
    SnakeMove Press(SnakeDirection direction);
    // One timer tick.
    SnakeMove Move();

    bool Running() const { return m_running; }
    const std::deque<Cell>& Snake() const { return m_snake; }
    SnakeDirection Direction() const { return m_direction; }
    Cell Food() const { return m_food; }
    std::optional<SnakeBonus> Bonus() const;
    int Score() const { return m_score; }
    int IntervalMs() const { return m_intervalMs; }
    int Growth() const { return m_growth; }
    const GameRecord& Record() const { return m_record; }

    // Test set-ups: the snake, its direction and the food as given.
    void Arrange(std::deque<Cell> snake, SnakeDirection direction, Cell food);

private:
    void ResetSnake();
    bool Covers(Cell cell) const;
    bool CoversBlock(Cell corner) const;
    std::optional<Cell> FreeBlock();
    void Eat(int points);
    SnakeMove End(bool boardFilled);

    RandomSource& m_random;
    GameRecord& m_record;
    std::deque<Cell> m_snake;
    SnakeDirection m_direction = SnakeDirection::Right;
    int m_growth = 0;
    Cell m_food;
    SnakeBonus m_bonus;
    int m_score = 0;
    int m_lastSpeedUpScore = 0;
    int m_intervalMs = kStartIntervalMs;
    bool m_running = false;
};

}  // namespace vemoly
