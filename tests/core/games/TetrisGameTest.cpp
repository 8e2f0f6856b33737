#include <gtest/gtest.h>

#include <fstream>

#include "common/ScriptedRandom.h"
#include "core/games/TetrisGame.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

using Cells = std::array<Cell, 4>;

const Cells kSpawn[7] = {
    {{{4, 17}, {4, 16}, {4, 15}, {4, 14}}}, {{{4, 17}, {5, 17}, {4, 16}, {5, 16}}},
    {{{4, 17}, {3, 16}, {4, 16}, {5, 16}}}, {{{4, 17}, {4, 16}, {4, 15}, {5, 15}}},
    {{{5, 17}, {5, 16}, {5, 15}, {4, 15}}}, {{{3, 17}, {4, 17}, {4, 16}, {5, 16}}},
    {{{5, 17}, {4, 17}, {4, 16}, {3, 16}}},
};

struct TurnRow {
    int kind;
    int angle;
    Cells offsets;
};
// The rotation offsets, one row per kind and new angle.
const TurnRow kTurns[] = {
    {0, 90, {{{+1, -1}, {0, 0}, {-1, +1}, {-2, +2}}}},  {0, 180, {{{-1, +1}, {0, 0}, {+1, -1}, {+2, -2}}}},
    {0, 270, {{{+1, -1}, {0, 0}, {-1, +1}, {-2, +2}}}}, {0, 0, {{{-1, +1}, {0, 0}, {+1, -1}, {+2, -2}}}},
    {2, 90, {{{+1, -1}, {+1, +1}, {0, 0}, {-1, -1}}}},  {2, 180, {{{-1, 0}, {+1, 0}, {0, +1}, {-1, +2}}}},
    {2, 270, {{{-1, 0}, {-1, -2}, {0, -1}, {+1, 0}}}},  {2, 0, {{{+1, +1}, {-1, +1}, {0, 0}, {+1, -1}}}},
    {3, 90, {{{+1, -1}, {0, 0}, {-1, +1}, {-2, 0}}}},   {3, 180, {{{-1, -1}, {0, 0}, {+1, +1}, {0, +2}}}},
    {3, 270, {{{-1, +1}, {0, 0}, {+1, -1}, {+2, 0}}}},  {3, 0, {{{+1, +1}, {0, 0}, {-1, -1}, {0, -2}}}},
    {4, 90, {{{+1, -1}, {0, 0}, {-1, +1}, {0, +2}}}},   {4, 180, {{{-1, -1}, {0, 0}, {+1, +1}, {+2, 0}}}},
    {4, 270, {{{-1, +1}, {0, 0}, {+1, -1}, {0, -2}}}},  {4, 0, {{{+1, +1}, {0, 0}, {-1, -1}, {-2, 0}}}},
    {5, 90, {{{+2, 0}, {+1, -1}, {0, 0}, {-1, -1}}}},   {5, 180, {{{-2, 0}, {-1, +1}, {0, 0}, {+1, +1}}}},
    {5, 270, {{{+2, 0}, {+1, -1}, {0, 0}, {-1, -1}}}},  {5, 0, {{{-2, 0}, {-1, +1}, {0, 0}, {+1, +1}}}},
    {6, 90, {{{-2, 0}, {-1, -1}, {0, 0}, {+1, -1}}}},   {6, 180, {{{+2, 0}, {+1, +1}, {0, 0}, {-1, +1}}}},
    {6, 270, {{{-2, 0}, {-1, -1}, {0, 0}, {+1, -1}}}},  {6, 0, {{{+2, 0}, {+1, +1}, {0, 0}, {-1, +1}}}},
};

Cells Shifted(Cells cells, Cell by) {
    for (Cell& cell : cells) cell = {cell.x + by.x, cell.y + by.y};
    return cells;
}

struct TetrisFixture : ::testing::Test {
    TempDir dir;
    ScriptedRandom random;
    std::unique_ptr<GameRecord> record = std::make_unique<GameRecord>(dir.File(kTetrisRecordFile));
    std::unique_ptr<TetrisGame> game = std::make_unique<TetrisGame>(random, *record);

    void StartWith(std::uint32_t kind) {
        random.values = {kind};
        game->Start();
    }
    TetrisStep Land() {
        for (;;) {
            TetrisStep fall = game->Fall();
            if (fall.landed) return fall;
        }
    }
    // Every cell of row y filled except column `gap`.
    void FillRow(int y, int gap) {
        for (int x = 0; x < TetrisGame::kColumns; ++x)
            if (x != gap) game->Fill(x, y, 3);
    }
};

TEST_F(TetrisFixture, SpawnsEachKindAtItsCellsAndScoresFour) {
    for (std::uint32_t kind = 0; kind < 7; ++kind) {
        StartWith(kind + 7);  // modulo 7
        EXPECT_EQ(game->Piece().kind, static_cast<int>(kind));
        EXPECT_EQ(game->Piece().cells, kSpawn[kind]);
        EXPECT_EQ(game->Score(), 4);
        for (Cell cell : kSpawn[kind]) EXPECT_EQ(game->At(cell.x, cell.y), static_cast<int>(kind));
    }
}

TEST_F(TetrisFixture, EveryRotationMovesTheCellsByItsRowAndFourComeBack) {
    for (int kind : {0, 2, 3, 4, 5, 6}) {
        StartWith(static_cast<std::uint32_t>(kind));
        for (int i = 0; i < 6; ++i) game->Fall();
        const Cells start = game->Piece().cells;
        ASSERT_EQ(start, Shifted(kSpawn[kind], {0, -6}));
        for (const TurnRow& row : kTurns) {
            if (row.kind != kind) continue;
            const Cells before = game->Piece().cells;
            ASSERT_TRUE(game->Rotate()) << kind << " " << row.angle;
            EXPECT_EQ(game->Piece().angle, row.angle);
            Cells expected = before;
            for (size_t i = 0; i < 4; ++i)
                expected[i] = {before[i].x + row.offsets[i].x, before[i].y + row.offsets[i].y};
            EXPECT_EQ(game->Piece().cells, expected) << kind << " " << row.angle;
        }
        EXPECT_EQ(game->Piece().cells, start) << kind;
    }
}

TEST_F(TetrisFixture, TheSquareNeverTurns) {
    StartWith(1);
    EXPECT_FALSE(game->Rotate());
    EXPECT_EQ(game->Piece().cells, kSpawn[1]);
    EXPECT_EQ(game->Piece().angle, 0);
}

TEST_F(TetrisFixture, MovesStopAtWallsAndOtherCells) {
    StartWith(0);
    for (int i = 0; i < 3; ++i) game->Fall();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(game->Left());
    EXPECT_FALSE(game->Left());
    const Cells atWall = game->Piece().cells;
    EXPECT_EQ(atWall[0].x, 0);
    // Turning would put a cell at x = -1: nothing changes.
    EXPECT_FALSE(game->Rotate());
    EXPECT_EQ(game->Piece().cells, atWall);
    EXPECT_EQ(game->Piece().angle, 0);
    game->Fill(1, 12, 5);
    EXPECT_FALSE(game->Right());
    EXPECT_EQ(game->Piece().cells, atWall);
}

TEST_F(TetrisFixture, EachPieceScoresFourPlusFourPerFourHundred) {
    StartWith(1);
    game->SetScore(396);
    random.values = {1};
    Land();
    EXPECT_EQ(game->Score(), 400);
    random.values = {1};
    Land();
    EXPECT_EQ(game->Score(), 408);
}

TEST_F(TetrisFixture, TheFallIntervalShortensWithTheScoreDownTo220) {
    const std::pair<int, int> cases[] = {{0, 1000},   {4, 998},    {100, 930},
                                         {1114, 221}, {1115, 220}, {5000, 220}};
    for (auto [score, interval] : cases) EXPECT_EQ(TetrisGame::FallIntervalMs(score), interval) << score;
}

TEST_F(TetrisFixture, FullRowsGoOneAfterTheOtherFromTheBottom) {
    StartWith(0);  // upright, in column 4
    FillRow(0, 4);
    FillRow(1, 4);
    FillRow(3, 4);
    game->Fill(0, 2, 6);  // row 2 is not full
    TetrisStep step = Land();
    // The bottom row shows empty, the full one above it waits.
    EXPECT_TRUE(step.rowEmptied);
    EXPECT_FALSE(step.spawned);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(game->At(x, 0), TetrisGame::kEmpty) << x;
    EXPECT_EQ(game->At(7, 1), 3);
    EXPECT_FALSE(game->Left());  // the landed piece stays where it is
    EXPECT_FALSE(game->Fall().landed);
    int emptied = 1;
    while (step.rowEmptied) {
        step = game->ClearRow();
        emptied += step.rowEmptied ? 1 : 0;
    }
    EXPECT_EQ(emptied, 3);
    EXPECT_TRUE(step.spawned);
    EXPECT_FALSE(game->Clearing());
    // Row 2 came down to row 0, with the piece's cell in column 4.
    EXPECT_EQ(game->At(0, 0), 6);
    EXPECT_EQ(game->At(4, 0), 0);
    for (int x : {1, 2, 3, 5, 6, 7, 8, 9}) EXPECT_EQ(game->At(x, 0), TetrisGame::kEmpty) << x;
    for (int x = 0; x < 10; ++x) EXPECT_EQ(game->At(x, 1), TetrisGame::kEmpty) << x;
    EXPECT_TRUE(game->Running());
}

TEST_F(TetrisFixture, NoRoomToSpawnEndsTheGameAndAHigherScoreIsTheRecord) {
    StartWith(1);
    game->Fill(4, 15, 2);  // the square lands at once, the next piece has no room
    random.values = {1};
    TetrisStep fall = game->Fall();
    EXPECT_TRUE(fall.gameOver);
    EXPECT_TRUE(fall.newRecord);
    EXPECT_FALSE(game->Running());
    EXPECT_EQ(GameRecord(dir.File(kTetrisRecordFile)).Best(), 4);
    EXPECT_EQ(std::filesystem::file_size(dir.File(kTetrisRecordFile)), 4u);
    EXPECT_FALSE(game->Left());
    EXPECT_FALSE(game->Fall().landed);
}

TEST_F(TetrisFixture, AScoreEqualToTheRecordIsNoNewRecord) {
    std::ofstream(dir.File(kTetrisRecordFile), std::ios::binary) << std::string("\x04\x00\x00\x00\x01", 5);
    record = std::make_unique<GameRecord>(dir.File(kTetrisRecordFile));
    game = std::make_unique<TetrisGame>(random, *record);
    StartWith(1);
    game->Fill(4, 15, 2);
    random.values = {1};
    TetrisStep fall = game->Fall();
    EXPECT_TRUE(fall.gameOver);
    EXPECT_FALSE(fall.newRecord);
    EXPECT_EQ(std::filesystem::file_size(dir.File(kTetrisRecordFile)), 5u);
}

TEST_F(TetrisFixture, StopEndsTheGameWithoutARecord) {
    StartWith(2);
    game->Stop();
    EXPECT_FALSE(game->Running());
    EXPECT_FALSE(game->Rotate());
    EXPECT_FALSE(std::filesystem::exists(dir.File(kTetrisRecordFile)));
}

}  // namespace
}  // namespace vemoly::test
