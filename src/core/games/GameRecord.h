#pragma once
// The best score of a game, kept in a record file of the program directory
// (`Snakerec.dat`, `TDRec.dat`): 4 bytes, a signed 32-bit little-endian number.

#include <cstdint>
#include <string>

namespace vemoly {

inline constexpr const char* kSnakeRecordFile = "Snakerec.dat";
inline constexpr const char* kTetrisRecordFile = "TDRec.dat";

class GameRecord {
public:
    // Reads the record; a missing file or one shorter than 4 bytes counts as 0.
    explicit GameRecord(std::string path);

    std::int32_t Best() const { return m_best; }
    // True when `score` beats the record: it becomes the record and the file is written
    // anew (a new file renamed over the old one, so a failed write keeps the old record).
    bool Submit(std::int32_t score);

private:
    std::string m_path;
    std::int32_t m_best = 0;
};

}  // namespace vemoly
