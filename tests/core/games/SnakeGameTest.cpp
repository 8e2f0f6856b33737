#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/ScriptedRandom.h"
#include "core/games/SnakeGame.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

using enum SnakeDirection;

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct SnakeFixture : ::testing::Test {
    TempDir dir;
    ScriptedRandom random;
    std::unique_ptr<GameRecord> record = std::make_unique<GameRecord>(dir.File(kSnakeRecordFile));
    std::unique_ptr<SnakeGame> game = std::make_unique<SnakeGame>(random, *record);

    void WithRecordFile(const std::string& bytes) {
        std::ofstream(dir.File(kSnakeRecordFile), std::ios::binary) << bytes;
        record = std::make_unique<GameRecord>(dir.File(kSnakeRecordFile));
        game = std::make_unique<SnakeGame>(random, *record);
    }
    // A short snake at (5, 5) going right with the food right in front of it.
    SnakeMove EatOnce() {
        game->Arrange({{5, 5}, {4, 5}}, Right, {6, 4});
        return game->Move();
    }
    // A snake whose next move, downwards, runs into its own body.
    SnakeMove Collide() {
        game->Arrange({{5, 5}, {6, 5}, {6, 6}, {5, 6}, {4, 6}}, Down, {20, 2});
        return game->Move();
    }
};

TEST_F(SnakeFixture, StartsWithElevenCellsGoingRight) {
    random.values = {20, 2};  // the food
    game->Start();
    ASSERT_EQ(game->Snake().size(), 11u);
    EXPECT_EQ(game->Snake().front(), (Cell{10, 10}));
    EXPECT_EQ(game->Snake().back(), (Cell{0, 10}));
    EXPECT_EQ(game->Food(), (Cell{20, 2}));
    EXPECT_EQ(game->IntervalMs(), 160);
    EXPECT_EQ(game->Score(), 0);
    SnakeMove move = game->Move();
    EXPECT_FALSE(move.ate);
    EXPECT_EQ(game->Snake().front(), (Cell{11, 10}));
    EXPECT_EQ(game->Snake().back(), (Cell{1, 10}));
}

TEST_F(SnakeFixture, WrapsOnEveryEdge) {
    struct Case {
        Cell head;
        SnakeDirection direction;
        Cell next;
    };
    const Case cases[] = {
        {{34, 5}, Right, {0, 5}}, {{0, 5}, Left, {34, 5}}, {{5, 0}, Up, {5, 21}}, {{5, 21}, Down, {5, 0}}};
    game->Start();
    for (const Case& c : cases) {
        game->Arrange({c.head}, c.direction, {20, 2});
        game->Move();
        EXPECT_EQ(game->Snake().front(), c.next) << c.head.x << "," << c.head.y;
    }
}

TEST_F(SnakeFixture, TheOppositeKeyOnlyMakesOneMove) {
    game->Start();
    game->Press(Left);
    EXPECT_EQ(game->Direction(), Right);
    EXPECT_EQ(game->Snake().front(), (Cell{11, 10}));
    game->Press(Up);
    EXPECT_EQ(game->Direction(), Up);
    EXPECT_EQ(game->Snake().front(), (Cell{11, 9}));
    game->Press(Up);  // the same direction moves too
    EXPECT_EQ(game->Snake().front(), (Cell{11, 8}));
}

TEST_F(SnakeFixture, FoodScoresGrowsAndMovesElsewhere) {
    game->Start();
    random.values = {30, 15};  // the new food
    SnakeMove move = EatOnce();
    EXPECT_TRUE(move.ate);
    EXPECT_EQ(game->Score(), 10);
    EXPECT_EQ(game->Growth(), 4);
    EXPECT_EQ(game->Food(), (Cell{30, 15}));
    // The tail stays for four moves.
    for (int i = 0; i < 4; ++i) game->Move();
    EXPECT_EQ(game->Snake().size(), 6u);
    game->Move();
    EXPECT_EQ(game->Snake().size(), 6u);
}

TEST_F(SnakeFixture, FoodIsNeverPlacedOverTheSnakeNorOverTheEdge) {
    game->Start();
    // Tries: over the edge on the right, over the edge at the bottom, over the snake, free.
    random.values = {34, 3, 3, 21, 5, 4, 7, 7};
    EatOnce();
    EXPECT_EQ(game->Food(), (Cell{7, 7}));
}

TEST_F(SnakeFixture, SpeedsUpByEightEveryHundredPointsDownToTwenty) {
    game->Start();
    for (int meal = 1; meal <= 9; ++meal) EatOnce();
    EXPECT_EQ(game->IntervalMs(), 160);
    EatOnce();
    EXPECT_EQ(game->Score(), 100);
    EXPECT_EQ(game->IntervalMs(), 152);
    for (int meal = 11; meal <= 170; ++meal) EatOnce();
    EXPECT_EQ(game->IntervalMs(), 24);  // 17 speed-ups
    for (int meal = 171; meal <= 400; ++meal) EatOnce();
    EXPECT_EQ(game->IntervalMs(), 20);
}

TEST_F(SnakeFixture, BonusesOfEachKindLiveTheirMovesAndScoreTheirValue) {
    struct Kind {
        std::uint32_t draw;
        int value;
        int lifetime;
    };
    const Kind kinds[] = {{0, 1, 40}, {1, 3, 30}, {2, 6, 25}, {7, 10, 20}};  // the two low bits count
    for (const Kind& kind : kinds) {
        random.values = {20, 2};
        game->Start();
        random.values = {8, 30, 15, kind.draw};  // three low bits zero: a bonus at (30, 15)
        game->Move();
        ASSERT_TRUE(game->Bonus());
        EXPECT_EQ(game->Bonus()->value, kind.value);
        EXPECT_EQ(game->Bonus()->place, (Cell{30, 15}));
        for (int i = 1; i < kind.lifetime; ++i) game->Move();
        EXPECT_TRUE(game->Bonus());
        game->Move();
        EXPECT_FALSE(game->Bonus()) << kind.value;
    }
    // One in the snake's way is eaten by the head.
    random.values = {20, 2};
    game->Start();
    random.values = {0, 12, 9, 3};
    game->Move();  // the head at (11, 10), the bonus covering (12, 10)
    SnakeMove move = game->Move();
    EXPECT_TRUE(move.ate);
    EXPECT_FALSE(game->Bonus());
    EXPECT_EQ(game->Score(), 100);
    EXPECT_EQ(game->Growth(), 4);
    EXPECT_EQ(game->IntervalMs(), 152);
}

TEST_F(SnakeFixture, RunningIntoItselfEndsWithANewRecordWrittenInFourBytes) {
    game->Start();
    EatOnce();
    SnakeMove end = Collide();
    ASSERT_TRUE(end.endMessage);
    EXPECT_EQ(*end.endMessage, "                    Nový rekord!                    \n\nSCORE: 10");
    EXPECT_FALSE(end.boardFilled);
    EXPECT_FALSE(game->Running());
    // The board stays as it was while the message shows; then the snake goes back.
    EXPECT_EQ(game->Score(), 10);
    EXPECT_EQ(game->Snake().front(), (Cell{5, 5}));
    EXPECT_FALSE(game->Move().endMessage);
    game->Stop();
    EXPECT_EQ(game->Score(), 0);
    EXPECT_EQ(game->Snake().size(), 11u);
    EXPECT_EQ(Bytes(dir.File(kSnakeRecordFile)), std::string("\x0a\x00\x00\x00", 4));
    EXPECT_EQ(GameRecord(dir.File(kSnakeRecordFile)).Best(), 10);
}

TEST_F(SnakeFixture, AScoreEqualToTheRecordLeavesTheFileAlone) {
    const std::string file("\x0a\x00\x00\x00\xff", 5);  // record 10 and a stray byte
    WithRecordFile(file);
    EXPECT_EQ(record->Best(), 10);
    game->Start();
    EatOnce();
    SnakeMove end = Collide();
    ASSERT_TRUE(end.endMessage);
    EXPECT_EQ(*end.endMessage, "                    Konec!                    \n\nSCORE: 10");
    EXPECT_EQ(Bytes(dir.File(kSnakeRecordFile)), file);
}

TEST_F(SnakeFixture, RecordFilesShorterThanFourBytesCountAsNone) {
    WithRecordFile(std::string("\x0a\x00\x00", 3));
    EXPECT_EQ(record->Best(), 0);
    WithRecordFile(std::string("\x10\x27\x00\x00", 4));
    EXPECT_EQ(record->Best(), 10000);
}

TEST_F(SnakeFixture, StopEndsWithoutMessageAndKeepsTheRecord) {
    game->Start();
    EatOnce();
    game->Stop();
    EXPECT_FALSE(game->Running());
    EXPECT_EQ(game->Score(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File(kSnakeRecordFile)));
    EXPECT_FALSE(game->Move().endMessage);
}

TEST_F(SnakeFixture, NoRoomForFoodAfterFiveThousandTriesMeansTheBoardIsFilled) {
    game->Start();
    random.rest = 34;  // every try lies over the right edge
    SnakeMove end = EatOnce();
    ASSERT_TRUE(end.endMessage);
    EXPECT_TRUE(end.boardFilled);
    EXPECT_EQ(*end.endMessage,
              "          Gratulujeme Vám, pokořili jste možnosti programu!          \n\nSCORE: 0");
    EXPECT_FALSE(game->Running());
    // Exactly 5,000 tries of a column and a row each.
    struct CountingRandom : RandomSource {
        int calls = 0;
        std::uint32_t Next() override {
            ++calls;
            return 34;
        }
    } counting;
    SnakeGame counted(counting, *record);
    counted.Start();
    EXPECT_EQ(counting.calls, 2 * 5000);
}

}  // namespace
}  // namespace vemoly::test
