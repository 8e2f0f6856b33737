// The two game windows played through their timer slots and keys, with scripted random
// numbers, scripted message boxes and a media backend that only records.

#include <QTemporaryDir>
#include <QtTest>

#include "common/FakeMedia.h"
#include "common/ScriptedAnswers.h"
#include "common/ScriptedRandom.h"
#include "core/games/GameRecord.h"
#include "gui/games/CHadDlg.h"
#include "gui/games/CTetrisDlg.h"
#include "gui/media/SoundFiles.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;

class GamesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    test::FakeMedia audio;
    test::ScriptedAnswers ui;
    test::ScriptedRandom random;

    GameContext Context() { return {dir.path().toStdString(), ui, audio, random}; }
    std::string File(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
    // A key pressed where the window's focus is.
    static void Key(QDialog& window, Qt::Key key) {
        QTest::keyClick(window.focusWidget() != nullptr ? window.focusWidget() : &window, key);
    }
    bool Logged(const std::string& line) const {
        return std::find(audio.log.begin(), audio.log.end(), line) != audio.log.end();
    }

private slots:
    void initTestCase() { InstallSoundFiles(dir.path().toStdString()); }
    void init() {
        audio.log.clear();
        ui.shown.clear();
    }

    void snakeEatsTurnsAndRunsIntoItself() {
        CHadDlg had(nullptr, Context());
        had.show();
        QPushButton* start = test::ButtonWithText(&had, "Start");
        QVERIFY(start);
        QVERIFY(Logged("load wave of " + std::to_string(std::filesystem::file_size(File("eatitem.dat"))) +
                       " bytes"));
        // The food ahead of the snake; after the meal, new food and a bonus worth 10.
        random.values = {11, 9, 20, 15, 0, 25, 4, 3};
        start->click();
        QVERIFY(had.Game().Running());
        QVERIFY(!start->isEnabled());
        QPushButton* stop = test::ButtonWithText(&had, "Stop");
        QVERIFY(stop && had.focusWidget() == stop);
        QCOMPARE(had.Timer().interval(), 160);
        had.Tick();
        QCOMPARE(had.Game().Score(), 10);
        QVERIFY(had.Game().Bonus());
        QVERIFY(test::FindChild<QLabel>(&had, [](QLabel* label) { return label->text() == "10"; }));
        QVERIFY(std::count_if(audio.log.begin(), audio.log.end(),
                              [](const std::string& line) { return line.starts_with("play wave"); }) == 1);
        for (int i = 0; i < 3; ++i) had.Tick();
        Key(had, Qt::Key_Up);
        QCOMPARE(had.Game().Snake().front(), (Cell{14, 9}));
        QVERIFY(had.Timer().isActive());
        Key(had, Qt::Key_Down);  // the opposite way: one move up
        QCOMPARE(had.Game().Snake().front(), (Cell{14, 8}));
        for (int i = 0; i < 4; ++i) had.Tick();
        test::GrabIfAsked(&had, "snake-playing");
        // Up, left, down: into its own body.
        Key(had, Qt::Key_Left);
        Key(had, Qt::Key_Down);
        Key(had, Qt::Key_Down);
        Key(had, Qt::Key_Down);
        Key(had, Qt::Key_Down);
        Key(had, Qt::Key_Right);
        QVERIFY(!had.Game().Running());
        QCOMPARE(ui.shown.size(), size_t{1});
        QCOMPARE(QString::fromStdString(ui.shown[0].text),
                 QString::fromUtf8("                    Nový rekord!                    \n\nSCORE: 10"));
        QVERIFY(!had.Timer().isActive());
        QVERIFY(start->isEnabled());
        QVERIFY(test::ButtonWithText(&had, "Storno"));
        QCOMPARE(GameRecord(File(kSnakeRecordFile)).Best(), 10);
        test::ButtonWithText(&had, "Rekord")->click();
        QCOMPARE(QString::fromStdString(ui.shown.back().text),
                 QString::fromUtf8(
                     "                              Rekordní skóre je: 10                              "));
    }

    void snakeStopsAndCloses() {
        CHadDlg had(nullptr, Context());
        had.show();
        test::ButtonWithText(&had, "Start")->click();
        had.Tick();
        test::ButtonWithText(&had, "Stop")->click();
        QVERIFY(!had.Game().Running());
        QVERIFY(had.isVisible());
        QVERIFY(ui.shown.empty());
        QTest::keyClick(&had, Qt::Key_Up);  // nothing runs
        QCOMPARE(had.Game().Snake().front(), (Cell{10, 10}));
        test::ButtonWithText(&had, "Hudba")->click();
        QVERIFY(had.Music().IsOn());
        QVERIFY(Logged("open " + File("backsnd.dat")));
        audio.EndPlaying();
        QVERIFY(had.Music().IsOn());
        test::ButtonWithText(&had, "Storno")->click();
        QVERIFY(!had.isVisible());
        QVERIFY(!audio.Playing());
    }

    void snakeFillingTheBoardClosesTheWindowAndTheCloseButtonEndsAGame() {
        {
            CHadDlg had(nullptr, Context());
            had.show();
            random.values = {11, 9};  // the food ahead
            test::ButtonWithText(&had, "Start")->click();
            random.rest = 34;  // no room anywhere for the next food
            had.Tick();
            random.rest = 1;
            QCOMPARE(ui.shown.size(), size_t{1});
            QVERIFY(QString::fromStdString(ui.shown[0].text).contains(QString::fromUtf8("pokořili")));
            QVERIFY(!had.isVisible());
            QVERIFY(!had.Timer().isActive());
        }
        CHadDlg had(nullptr, Context());
        had.show();
        test::ButtonWithText(&had, "Start")->click();
        had.close();
        QVERIFY(!had.isVisible());
        QVERIFY(!had.Game().Running());
    }

    void tetrisPlaysDropsAndEnds() {
        CTetrisDlg tetris(nullptr, Context());
        tetris.show();
        QPushButton* start = test::ButtonWithText(&tetris, "Start");
        random.values = {0, 2, 3, 5, 6, 4};
        start->click();
        QCOMPARE(start->text(), QString("Stop"));
        QVERIFY(Logged("play wave " + std::to_string(std::filesystem::file_size(File("TSStart.dat")))));
        QCOMPARE(tetris.Game().Score(), 4);
        QCOMPARE(tetris.FallTimer().interval(), 998);  // the first piece has scored
        auto drop = [&] {
            Key(tetris, Qt::Key_Down);
            QVERIFY(tetris.DropTimer().isActive());
            QVERIFY(!tetris.FallTimer().isActive());
            for (int step = 0; step < 20 && tetris.DropTimer().isActive(); ++step) tetris.DropTick();
            QVERIFY(!tetris.DropTimer().isActive());
            QVERIFY(tetris.FallTimer().isActive());
        };
        // The upright bar to the left wall, a turned piece to the right.
        for (int i = 0; i < 5; ++i) Key(tetris, Qt::Key_Left);
        drop();
        QCOMPARE(tetris.Game().At(0, 0), 0);
        Key(tetris, Qt::Key_Up);
        for (int i = 0; i < 5; ++i) Key(tetris, Qt::Key_Right);
        drop();
        for (int i = 0; i < 3; ++i) tetris.FallTick();
        QCOMPARE(tetris.Game().Piece().cells[0].y, 14);
        drop();
        Key(tetris, Qt::Key_Left);
        Key(tetris, Qt::Key_Left);
        drop();
        Key(tetris, Qt::Key_Right);
        Key(tetris, Qt::Key_Right);
        Key(tetris, Qt::Key_Up);
        tetris.FallTick();
        tetris.FallTick();
        QCOMPARE(tetris.Game().Score(), 20);
        test::GrabIfAsked(&tetris, "tetris-playing");
        // Squares from now on, stacked in the middle until the well is full.
        random.values = {};
        for (int piece = 0; piece < 12 && tetris.Game().Running(); ++piece) {
            Key(tetris, Qt::Key_Down);
            for (int step = 0; step < 20 && tetris.DropTimer().isActive(); ++step) tetris.DropTick();
        }
        QVERIFY(!tetris.Game().Running());
        QCOMPARE(start->text(), QString("Start"));
        QVERIFY(!tetris.FallTimer().isActive());
        QVERIFY(Logged("play wave " + std::to_string(std::filesystem::file_size(File("TSRecord.dat")))));
        QCOMPARE(GameRecord(File(kTetrisRecordFile)).Best(), tetris.Game().Score());
        test::GrabIfAsked(&tetris, "tetris-over");
        test::ButtonWithText(&tetris, "  Record")->click();
        QCOMPARE(
            QString::fromStdString(ui.shown.back().text),
            QString::fromUtf8("                                        Rekordní skóre je: %1                "
                              "                        ")
                .arg(tetris.Game().Score()));
    }

    void tetrisRemovesRowsWithTheirSoundAndStops() {
        CTetrisDlg tetris(nullptr, Context());
        tetris.show();
        random.values = {};
        test::ButtonWithText(&tetris, "Start")->click();
        // Squares side by side fill the two bottom rows.
        for (int column = 0; column < 5; ++column) {
            for (int i = 0; i < 4; ++i) Key(tetris, Qt::Key_Left);
            for (int i = 0; i < 2 * column; ++i) Key(tetris, Qt::Key_Right);
            Key(tetris, Qt::Key_Down);
            for (int step = 0; step < 20 && tetris.DropTimer().isActive(); ++step) tetris.DropTick();
        }
        const std::string lineSound =
            "play wave " + std::to_string(std::filesystem::file_size(File("TSLine.dat")));
        QCOMPARE(std::count(audio.log.begin(), audio.log.end(), lineSound), 1);
        QVERIFY(tetris.ClearTimer().isActive());
        QVERIFY(!tetris.FallTimer().isActive());
        for (int x = 0; x < 10; ++x) QCOMPARE(tetris.Game().At(x, 0), TetrisGame::kEmpty);
        QCOMPARE(tetris.Game().At(0, 1), 1);  // the second full row waits its turn
        test::GrabIfAsked(&tetris, "tetris-row-emptied");
        tetris.ClearTick();
        QCOMPARE(std::count(audio.log.begin(), audio.log.end(), lineSound), 2);
        tetris.ClearTick();
        QVERIFY(!tetris.ClearTimer().isActive());
        QVERIFY(tetris.FallTimer().isActive());
        for (int x = 0; x < 10; ++x) QCOMPARE(tetris.Game().At(x, 0), TetrisGame::kEmpty);
        test::ButtonWithText(&tetris, "  Hudba")->click();
        QVERIFY(tetris.Music().IsOn());
        QVERIFY(Logged("open " + File("tetsnd.dat")));
        test::ButtonWithText(&tetris, "Stop")->click();
        QVERIFY(!tetris.Game().Running());
        QVERIFY(!tetris.FallTimer().isActive());
        QVERIFY(ui.shown.empty());
        tetris.close();
        QVERIFY(!tetris.Music().IsOn());
        QVERIFY(!audio.Playing());
    }
};

QTEST_MAIN(GamesTest)
#include "games_test.moc"
