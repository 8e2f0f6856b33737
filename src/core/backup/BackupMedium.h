#pragma once
// The media of a full backup: each medium is one file holding a 32-byte header, one chunk
// of the database file and a 4-byte trailer, every number an unsigned 32-bit
// little-endian word. A file backup is one medium; a series for removable media cuts the
// database into chunks of 1,400,000 bytes, named Zaloha.vml, Zaloha.v00, Zaloha.v01, ...

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vemoly {

constexpr uint32_t kHeaderMagic = 0xCC00CC33;
constexpr uint32_t kTrailerMagic = 0xCC33CC00;
constexpr uint32_t kMediumChunkSize = 1'400'000;
constexpr size_t kCopyBlockSize = 64'000;
constexpr size_t kMediumHeaderSize = 32;
constexpr size_t kTrailerSize = 4;

struct MediumHeader {
    uint32_t chunkOffset = 0;  // where this medium's data begins in the database file
    uint32_t chunkLength = 0;
    uint32_t totalLength = 0;  // of the whole database file
    uint32_t mediaCount = 1;
    uint32_t mediumIndex = 0;
    uint32_t creationDate = 0;  // date value of the export
    uint32_t magic = kHeaderMagic;
    uint32_t backupId = 0;  // drawn once per export, the same on every medium
};

std::array<uint8_t, kMediumHeaderSize> EncodeHeader(const MediumHeader& header);
MediumHeader DecodeHeader(const std::array<uint8_t, kMediumHeaderSize>& bytes);
std::array<uint8_t, kTrailerSize> EncodeWord(uint32_t word);
uint32_t DecodeWord(const uint8_t* bytes);

// The headers of a backup of a file of `totalLength` bytes: one medium holding it whole,
// or one medium per 1,400,000 bytes (an empty file still needs one medium).
std::vector<MediumHeader> PlanMedia(uint32_t totalLength, bool split, uint32_t creationDate,
                                    uint32_t backupId);

// True when `medium` may stand at place `index` of the series that `first` opens, its
// chunk starting at `expectedOffset` (where the previous medium's chunk ended): the index
// and the magic match, the chunk lies inside the file (the last one ends with it), and
// every medium after the first repeats the first one's identifier, date, count and total
// length.
bool FitsSeries(const MediumHeader& first, const MediumHeader& medium, uint32_t index,
                uint32_t expectedOffset);

// The base of the medium names: the path cut after the last dot of its file name (the
// dot stays), or the whole path when the name has none.
std::string MediumBase(const std::string& path);
// Medium 0 is base + "vml", medium k >= 1 is base + "v" + two digits of k - 1.
std::string MediumName(const std::string& base, uint32_t index);

}  // namespace vemoly
