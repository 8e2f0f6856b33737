#pragma once
// Texts of the two games, used exactly as the program shows them (UTF-8).

namespace vemoly::texts {

// "Had"
inline constexpr const char* kSnakeTitle = "Had";
inline constexpr const char* kSnakeStart = "Start";
inline constexpr const char* kSnakeMusic = "Hudba";
inline constexpr const char* kSnakeRecordButton = "Rekord";
inline constexpr const char* kSnakeCancel = "Storno";
inline constexpr const char* kSnakeStop = "Stop";
inline constexpr const char* kSnakeScore = "SCORE:";
inline constexpr const char* kSnakeOver = "                    Konec!                    \n\nSCORE: %d";
inline constexpr const char* kSnakeNewRecord =
    "                    Nový rekord!                    \n\nSCORE: %d";
inline constexpr const char* kSnakeBoardFilled =
    "          Gratulujeme Vám, pokořili jste možnosti programu!          \n\nSCORE: %d";
inline constexpr const char* kSnakeRecord =
    "                              Rekordní skóre je: %d                              ";

// "Tetris"
inline constexpr const char* kTetrisTitle = "Tetris";
inline constexpr const char* kTetrisStart = "Start";
inline constexpr const char* kTetrisStop = "Stop";
inline constexpr const char* kTetrisRecordButton = "  Record";
inline constexpr const char* kTetrisMusic = "  Hudba";
inline constexpr const char* kTetrisScore = "Score:";
inline constexpr const char* kTetrisOver = "Konec";
inline constexpr const char* kTetrisRecord =
    "                                        Rekordní skóre je: %d                                        ";

}  // namespace vemoly::texts
