// Playback through SDL2_mixer on SDL's dummy audio driver and without any device, the
// sound files the program installs, and the about box's tune.

#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "common/FakeMedia.h"
#include "core/media/MediaControl.h"
#include "core/media/Sounds.h"
#include "core/media/WaveSound.h"
#include "gui/app/CAboutDlg.h"
#include "gui/media/SdlMediaBackend.h"
#include "gui/media/SoundFiles.h"
#include "support/GuiTest.h"

using namespace vemoly;
using namespace vemoly::gui;

class MediaTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::string File(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

private slots:
    void installsTheMissingSoundsAndKeepsTheUsersOwn() {
        std::ofstream(File("demo.dat")) << "mine";
        InstallSoundFiles(dir.path().toStdString());
        for (const char* name : kSoundFiles) {
            QFile installed(QString::fromStdString(File(name)));
            QVERIFY2(installed.open(QIODevice::ReadOnly), name);
            QVERIFY(installed.permissions() & QFileDevice::WriteOwner);
            QFile shipped(QStringLiteral(":/sounds/") + QString::fromLatin1(name));
            QVERIFY(shipped.open(QIODevice::ReadOnly));
            const QByteArray expected = name == kAboutTune.fileName ? QByteArray("mine") : shipped.readAll();
            QVERIFY2(installed.readAll() == expected, name);
        }
        std::filesystem::remove(File("demo.dat"));
        InstallSoundFiles(dir.path().toStdString());
        QFile installed(QString::fromStdString(File("demo.dat")));
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QCOMPARE(installed.read(4), QByteArray("MThd"));
    }

    void withoutAnAudioDeviceEverythingIsSilent() {
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        SdlMediaBackend backend;
        QVERIFY(!backend.HasDevice());
        MediaControl media(backend, dir.path().toStdString());
        QVERIFY(!media.Send("open demo.dat type sequencer alias demosound"));
        QVERIFY(!media.Send("play demosound notify"));
        WaveSound eat(backend, File(kSnakeEatSound));
        QVERIFY(!eat.Loaded());
        eat.Play();
    }

    void theDummyDevicePlaysOurFilesAndRefusesBrokenOnes() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        SdlMediaBackend backend;
        QVERIFY(backend.HasDevice());
        MediaControl media(backend, dir.path().toStdString());
        for (Tune tune : {kAboutTune, kSnakeTune, kTetrisTune}) {
            const std::string alias = tune.alias;
            QVERIFY2(media.Send("open " + std::string(tune.fileName) + " type sequencer alias " + alias),
                     tune.fileName);
            QVERIFY(media.Send("play " + alias + " notify", [] {}));
            QVERIFY(media.Send("stop " + alias));
            QVERIFY(media.Send("close " + alias));
        }
        for (const char* name :
             {kSnakeEatSound, kTetrisStartSound, kTetrisLineSound, kTetrisOverSound, kTetrisRecordSound}) {
            WaveSound sound(backend, File(name));
            QVERIFY2(sound.Loaded(), name);
            sound.Play();
        }
        std::ofstream(File("broken.dat"), std::ios::binary) << "MThd\x00\x00\x00\x06garbage";
        std::ofstream(File("noise.dat"), std::ios::binary) << "RIFF1234WAVEnonsense";
        QVERIFY(!media.Send("open broken.dat type sequencer alias broken"));
        QVERIFY(!media.Send("open missing.dat type sequencer alias missing"));
        QVERIFY(!WaveSound(backend, File("noise.dat")).Loaded());
        QVERIFY(!WaveSound(backend, File("missing.dat")).Loaded());
    }

    void theAboutBoxLoopsItsTuneWhileOpen() {
        test::FakeMedia audio;
        {
            CAboutDlg about(nullptr, dir.path().toStdString(), audio);
            about.show();
            QVERIFY(about.Tune().IsOn());
            QCOMPARE(audio.log.front(), "open " + File("demo.dat"));
            audio.EndPlaying();
            QVERIFY(about.Tune().IsOn());
            QCOMPARE(audio.log.size(), size_t{6});  // open, play, stop, close, open, play
            test::GrabIfAsked(&about, "about-playing");
            about.accept();
            QVERIFY(!about.Tune().IsOn());
        }
        QVERIFY(!audio.Playing());
        QVERIFY(audio.paths.empty());
        QCOMPARE(audio.log.back(), "close " + File("demo.dat"));
    }
};

QTEST_MAIN(MediaTest)
#include "media_test.moc"
