#pragma once
// The sound files of the program directory and the tunes played from them.

namespace vemoly {

// A MIDI tune: its file and the alias its media commands use.
struct Tune {
    const char* alias;
    const char* fileName;
};

inline constexpr Tune kAboutTune = {"demosound", "demo.dat"};
inline constexpr Tune kSnakeTune = {"hadsound", "backsnd.dat"};
inline constexpr Tune kTetrisTune = {"tetrissound", "tetsnd.dat"};

// Wave sounds.
inline constexpr const char* kSnakeEatSound = "eatitem.dat";
inline constexpr const char* kTetrisStartSound = "TSStart.dat";
inline constexpr const char* kTetrisLineSound = "TSLine.dat";
inline constexpr const char* kTetrisOverSound = "TSOver.dat";
inline constexpr const char* kTetrisRecordSound = "TSRecord.dat";

// Every sound file, as the program installs them.
inline constexpr const char* kSoundFiles[] = {
    kAboutTune.fileName, kSnakeTune.fileName, kTetrisTune.fileName, kSnakeEatSound,
    kTetrisStartSound,   kTetrisLineSound,    kTetrisOverSound,     kTetrisRecordSound,
};

namespace texts {
inline constexpr const char* kLoadingTune = "Malý moment, načítám melodii...";
}

}  // namespace vemoly
