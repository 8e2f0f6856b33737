#include "core/backup/BackupMedium.h"

#include <cstdio>

namespace vemoly {

std::array<uint8_t, kTrailerSize> EncodeWord(uint32_t word) {
    return {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word >> 16),
            static_cast<uint8_t>(word >> 24)};
}

uint32_t DecodeWord(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

std::array<uint8_t, kMediumHeaderSize> EncodeHeader(const MediumHeader& header) {
    const uint32_t words[] = {header.chunkOffset, header.chunkLength,  header.totalLength, header.mediaCount,
                              header.mediumIndex, header.creationDate, header.magic,       header.backupId};
    std::array<uint8_t, kMediumHeaderSize> bytes{};
    for (size_t i = 0; i < std::size(words); ++i) {
        std::array<uint8_t, kTrailerSize> word = EncodeWord(words[i]);
        std::copy(word.begin(), word.end(), bytes.begin() + i * kTrailerSize);
    }
    return bytes;
}

MediumHeader DecodeHeader(const std::array<uint8_t, kMediumHeaderSize>& bytes) {
    auto word = [&bytes](size_t i) { return DecodeWord(bytes.data() + i * kTrailerSize); };
    return {word(0), word(1), word(2), word(3), word(4), word(5), word(6), word(7)};
}

std::vector<MediumHeader> PlanMedia(uint32_t totalLength, bool split, uint32_t creationDate,
                                    uint32_t backupId) {
    uint32_t chunkSize = split ? kMediumChunkSize : totalLength;
    uint32_t count = split && totalLength > 0 ? (totalLength - 1) / kMediumChunkSize + 1 : 1;
    std::vector<MediumHeader> media;
    for (uint32_t index = 0; index < count; ++index) {
        uint32_t offset = index * chunkSize;
        uint32_t length = index + 1 < count ? chunkSize : totalLength - offset;
        media.push_back({offset, length, totalLength, count, index, creationDate, kHeaderMagic, backupId});
    }
    return media;
}

bool FitsSeries(const MediumHeader& first, const MediumHeader& medium, uint32_t index,
                uint32_t expectedOffset) {
    bool inFile = medium.chunkOffset == expectedOffset && medium.chunkLength <= medium.totalLength &&
                  medium.chunkOffset <= medium.totalLength - medium.chunkLength &&
                  medium.mediumIndex < medium.mediaCount;
    // The last chunk must end where the file does: nothing of it may stay unrestored.
    bool reachesTheEnd = medium.mediumIndex + 1 < medium.mediaCount ||
                         uint64_t{medium.chunkOffset} + medium.chunkLength == medium.totalLength;
    bool sameBackup =
        index == 0 || (medium.backupId == first.backupId && medium.creationDate == first.creationDate &&
                       medium.mediaCount == first.mediaCount && medium.totalLength == first.totalLength);
    return medium.mediumIndex == index && medium.magic == kHeaderMagic && inFile && reachesTheEnd &&
           sameBackup;
}

std::string MediumBase(const std::string& path) {
    size_t nameStart = path.find_last_of('/');
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart) return path;
    return path.substr(0, dot + 1);
}

std::string MediumName(const std::string& base, uint32_t index) {
    if (index == 0) return base + "vml";
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "v%02u", index - 1);
    return base + suffix;
}

}  // namespace vemoly
