#include "core/games/SnakeGame.h"

#include <algorithm>

#include "core/games/GamesTexts.h"
#include "core/printing/PrintTexts.h"

namespace vemoly {
namespace {

constexpr int kStartLength = 11;
constexpr Cell kStartHead = {10, 10};
constexpr int kFoodPoints = 10;
constexpr int kGrowthPerMeal = 4;
constexpr int kSpeedUpScore = 100;
constexpr int kSpeedUpMs = 8;
constexpr int kFastestMs = 20;

struct BonusKind {
    int value;
    int lifetime;
};
constexpr BonusKind kBonusKinds[] = {{1, 40}, {3, 30}, {6, 25}, {10, 20}};

bool Opposite(SnakeDirection a, SnakeDirection b) {
    using enum SnakeDirection;
    return (a == Left && b == Right) || (a == Right && b == Left) || (a == Up && b == Down) ||
           (a == Down && b == Up);
}

// One step in `direction`; leaving the board comes in at the opposite edge.
Cell Step(Cell cell, SnakeDirection direction) {
    switch (direction) {
        case SnakeDirection::Left:
            cell.x = cell.x == 0 ? SnakeGame::kColumns - 1 : cell.x - 1;
            break;
        case SnakeDirection::Right:
            cell.x = cell.x == SnakeGame::kColumns - 1 ? 0 : cell.x + 1;
            break;
        case SnakeDirection::Up:
            cell.y = cell.y == 0 ? SnakeGame::kRows - 1 : cell.y - 1;
            break;
        case SnakeDirection::Down:
            cell.y = cell.y == SnakeGame::kRows - 1 ? 0 : cell.y + 1;
            break;
    }
    return cell;
}

bool InBlock(Cell block, Cell cell) {
    return cell.x >= block.x && cell.x <= block.x + 1 && cell.y >= block.y && cell.y <= block.y + 1;
}

}  // namespace

SnakeGame::SnakeGame(RandomSource& random, GameRecord& record) : m_random(random), m_record(record) {
    ResetSnake();
}

void SnakeGame::ResetSnake() {
    m_snake.clear();
    for (int i = 0; i < kStartLength; ++i) m_snake.push_back({kStartHead.x - i, kStartHead.y});
}

void SnakeGame::Start() {
    m_score = 0;
    m_lastSpeedUpScore = 0;
    m_intervalMs = kStartIntervalMs;
    m_direction = SnakeDirection::Right;
    m_growth = 0;
    m_bonus = {};
    ResetSnake();
    m_food = FreeBlock().value_or(Cell{});
    m_running = true;
}

void SnakeGame::Stop() {
    m_running = false;
    ResetSnake();
    m_score = 0;
}

void SnakeGame::Arrange(std::deque<Cell> snake, SnakeDirection direction, Cell food) {
    m_snake = std::move(snake);
    m_direction = direction;
    m_food = food;
}

std::optional<SnakeBonus> SnakeGame::Bonus() const {
    if (m_bonus.lifetime == 0) return std::nullopt;
    return m_bonus;
}

bool SnakeGame::Covers(Cell cell) const {
    return std::find(m_snake.begin(), m_snake.end(), cell) != m_snake.end();
}

bool SnakeGame::CoversBlock(Cell corner) const {
    return Covers(corner) || Covers({corner.x + 1, corner.y}) || Covers({corner.x, corner.y + 1}) ||
           Covers({corner.x + 1, corner.y + 1});
}

// A random 2 × 2 block inside the board without a snake cell; none when every try fails.
std::optional<Cell> SnakeGame::FreeBlock() {
    for (int attempt = 0; attempt < kPlaceTries; ++attempt) {
        Cell corner{static_cast<int>(m_random.Next() % kColumns), static_cast<int>(m_random.Next() % kRows)};
        if (corner.x + 1 >= kColumns || corner.y + 1 >= kRows) continue;
        if (!CoversBlock(corner)) return corner;
    }
    return std::nullopt;
}

void SnakeGame::Eat(int points) {
    m_score += points;
    m_growth += kGrowthPerMeal;
    if (m_score - m_lastSpeedUpScore >= kSpeedUpScore) {
        m_intervalMs = std::max(kFastestMs, m_intervalMs - kSpeedUpMs);
        m_lastSpeedUpScore = m_score;
    }
}

SnakeMove SnakeGame::End(bool boardFilled) {
    const int score = m_score;
    const bool newRecord = m_record.Submit(score);
    const char* pattern = boardFilled ? texts::kSnakeBoardFilled
                          : newRecord ? texts::kSnakeNewRecord
                                      : texts::kSnakeOver;
    m_running = false;
    SnakeMove move;
    move.endMessage = print_texts::Format(pattern, score);
    move.boardFilled = boardFilled;
    return move;
}

SnakeMove SnakeGame::Press(SnakeDirection direction) {
    if (!m_running) return {};
    if (!Opposite(direction, m_direction)) m_direction = direction;
    return Move();
}

SnakeMove SnakeGame::Move() {
    if (!m_running) return {};
    const Cell head = Step(m_snake.front(), m_direction);
    if (Covers(head)) return End(false);
    m_snake.push_front(head);
    if (m_growth > 0) {
        --m_growth;
    } else {
        m_snake.pop_back();
    }
    SnakeMove move;
    if (CoversBlock(m_food)) {
        std::optional<Cell> place = FreeBlock();
        if (!place) return End(true);
        m_food = *place;
        Eat(kFoodPoints);
        move.ate = true;
    }
    if (m_bonus.lifetime == 0) {
        if ((m_random.Next() & 7) == 0) {
            std::optional<Cell> place = FreeBlock();
            if (!place) return End(true);
            const int kind = static_cast<int>(m_random.Next() & 3);
            m_bonus = {*place, kind, kBonusKinds[kind].value, kBonusKinds[kind].lifetime};
        }
    } else if (InBlock(m_bonus.place, head)) {
        Eat(m_bonus.value * kFoodPoints);
        m_bonus = {};
        move.ate = true;
    } else {
        --m_bonus.lifetime;
    }
    return move;
}

}  // namespace vemoly
