#include <gtest/gtest.h>

#include <fstream>

#include "common/FakeMedia.h"
#include "core/media/MediaCommand.h"
#include "core/media/MediaControl.h"
#include "core/media/MusicLoop.h"
#include "core/media/WaveSound.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

using Verb = MediaCommand::Verb;

TEST(MediaCommandTest, ReadsTheProgramsCommands) {
    struct Case {
        const char* text;
        std::optional<MediaCommand> expected;
    };
    const Case cases[] = {
        {R"(open "/home/u/Vemoly dir/demo.dat" type sequencer alias demosound)",
         MediaCommand{Verb::Open, "demosound", "/home/u/Vemoly dir/demo.dat", false}},
        {"open backsnd.dat type sequencer alias hadsound",
         MediaCommand{Verb::Open, "hadsound", "backsnd.dat", false}},
        {"OPEN tetsnd.dat Type Sequencer ALIAS tetrissound",
         MediaCommand{Verb::Open, "tetrissound", "tetsnd.dat", false}},
        {"play demosound notify", MediaCommand{Verb::Play, "demosound", "", true}},
        {"  play   demosound  ", MediaCommand{Verb::Play, "demosound", "", false}},
        {"stop hadsound", MediaCommand{Verb::Stop, "hadsound", "", false}},
        {"close hadsound", MediaCommand{Verb::Close, "hadsound", "", false}},
        {"", std::nullopt},
        {"open demo.dat alias demosound", std::nullopt},
        {"open demo.dat type waveaudio alias demosound", std::nullopt},
        {R"(open "demo.dat type sequencer alias demosound)", std::nullopt},
        {R"(open ""x type sequencer alias demosound)", std::nullopt},
        {R"(open "" type sequencer alias demosound)", std::nullopt},
        {"play demosound wait", std::nullopt},
        {"stop", std::nullopt},
        {"close a b", std::nullopt},
        {"pause demosound", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseMediaCommand(c.text), c.expected) << c.text;
}

TEST(MediaControlTest, KeepsSequencesByAliasAndTakesRelativePathsFromTheDirectory) {
    FakeMedia backend;
    {
        MediaControl media(backend, "/prog");
        EXPECT_TRUE(media.Send("open demo.dat type sequencer alias a"));
        EXPECT_FALSE(media.Send("open other.dat type sequencer alias a"));  // the alias is taken
        EXPECT_FALSE(media.Send("play b"));                                 // not open
        EXPECT_FALSE(media.Send("bogus a"));
        EXPECT_TRUE(media.Send("play a"));
        EXPECT_TRUE(media.Send(R"(open "/abs/x.dat" type sequencer alias b)"));
        EXPECT_TRUE(media.Send("stop a"));
        EXPECT_TRUE(media.Send("close a"));
        EXPECT_FALSE(media.Send("close a"));
    }
    // b was still open when the control went.
    EXPECT_EQ(backend.log,
              (std::vector<std::string>{"open /prog/demo.dat", "play /prog/demo.dat", "open /abs/x.dat",
                                        "stop /prog/demo.dat", "close /prog/demo.dat", "close /abs/x.dat"}));
}

TEST(MediaControlTest, OnlyPlayWithNotifyReportsTheEnd) {
    FakeMedia backend;
    MediaControl media(backend, "/prog");
    int ends = 0;
    ASSERT_TRUE(media.Send("open demo.dat type sequencer alias a"));
    ASSERT_TRUE(media.Send("play a", [&] { ++ends; }));
    backend.EndPlaying();
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(media.Send("play a notify", [&] { ++ends; }));
    backend.EndPlaying();
    EXPECT_EQ(ends, 1);
}

struct LoopFixture : ::testing::Test {
    FakeMedia backend;
    MediaControl media{backend, "/prog"};
    std::vector<bool> notices;
    MusicLoop loop{media, kSnakeTune, [this](bool shown) { notices.push_back(shown); }};
};

TEST_F(LoopFixture, PlaysOverAndOverUntilTurnedOff) {
    ASSERT_TRUE(loop.Toggle());
    backend.EndPlaying();
    backend.EndPlaying();
    EXPECT_TRUE(loop.IsOn());
    EXPECT_FALSE(loop.Toggle());
    backend.EndPlaying();  // nothing plays any more
    EXPECT_EQ(backend.log,
              (std::vector<std::string>{
                  "open /prog/backsnd.dat", "play /prog/backsnd.dat", "stop /prog/backsnd.dat",
                  "close /prog/backsnd.dat", "open /prog/backsnd.dat", "play /prog/backsnd.dat",
                  "stop /prog/backsnd.dat", "close /prog/backsnd.dat", "open /prog/backsnd.dat",
                  "play /prog/backsnd.dat", "stop /prog/backsnd.dat", "close /prog/backsnd.dat"}));
    // The notice shows around the first load and each restart.
    EXPECT_EQ(notices, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_TRUE(backend.paths.empty());
}

TEST_F(LoopFixture, AnUnplayableFileLeavesTheMusicOff) {
    backend.unplayable.insert("/prog/backsnd.dat");
    EXPECT_FALSE(loop.TurnOn());
    EXPECT_FALSE(loop.IsOn());
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));
    EXPECT_TRUE(backend.paths.empty());
}

TEST_F(LoopFixture, AFailedRestartTurnsTheMusicOff) {
    ASSERT_TRUE(loop.TurnOn());
    backend.unplayable.insert("/prog/backsnd.dat");
    backend.EndPlaying();
    EXPECT_FALSE(loop.IsOn());
    EXPECT_TRUE(backend.paths.empty());
    EXPECT_FALSE(backend.Playing());
}

TEST_F(LoopFixture, GoingAwayTurnsItOff) {
    {
        MusicLoop about(media, kAboutTune, {});
        ASSERT_TRUE(about.TurnOn());
    }
    EXPECT_FALSE(backend.Playing());
    EXPECT_TRUE(backend.paths.empty());
}

TEST(WaveSoundTest, ReadsTheFileWholeAndIsSilentWithoutIt) {
    TempDir dir;
    std::ofstream(dir.File("eat.dat"), std::ios::binary) << std::string(1000, 'x');
    FakeMedia backend;
    {
        WaveSound eat(backend, dir.File("eat.dat"));
        WaveSound missing(backend, dir.File("none.dat"));
        EXPECT_TRUE(eat.Loaded());
        EXPECT_FALSE(missing.Loaded());
        eat.Play();
        missing.Play();
    }
    EXPECT_EQ(backend.log,
              (std::vector<std::string>{"load wave of 1000 bytes", "play wave 1000", "free wave 1000"}));
    backend.deviceAvailable = false;
    WaveSound silent(backend, dir.File("eat.dat"));
    EXPECT_FALSE(silent.Loaded());
    silent.Play();
}

}  // namespace
}  // namespace vemoly::test
