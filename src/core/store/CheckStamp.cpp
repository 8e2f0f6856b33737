#include "core/store/CheckStamp.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace vemoly {
namespace {

constexpr const char* kStampTag = "checked";

int64_t Nanoseconds(const timespec& time) {
    return static_cast<int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

uint32_t BigEndian(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

}  // namespace

std::optional<FileIdentity> IdentityOf(sqlite3* db, const std::string& path) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods == nullptr)
        return std::nullopt;
    unsigned char header[100] = {};
    if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK) return std::nullopt;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{static_cast<uint64_t>(info.st_dev),
                        static_cast<uint64_t>(info.st_ino),
                        static_cast<int64_t>(info.st_size),
                        Nanoseconds(info.st_mtim),
                        Nanoseconds(info.st_ctim),
                        BigEndian(header + 24),
                        BigEndian(header + 60)};
}

std::string CheckStampPath(const std::string& databasePath) { return databasePath + "-checked"; }

std::optional<FileIdentity> ReadCheckStamp(const std::string& databasePath) {
    std::ifstream in(CheckStampPath(databasePath));
    std::string tag;
    FileIdentity stamp;
    in >> tag >> stamp.device >> stamp.inode >> stamp.size >> stamp.modifiedNs >> stamp.changedNs >>
        stamp.changeCounter >> stamp.commitNumber;
    if (!in || tag != kStampTag) return std::nullopt;
    return stamp;
}

void WriteCheckStamp(const std::string& databasePath, const FileIdentity& identity) {
    const std::string stampPath = CheckStampPath(databasePath);
    // One run at a time holds the database, so one temporary name serves every run.
    const std::string working = stampPath + ".new";
    bool written = false;
    {
        std::ofstream out(working, std::ios::binary | std::ios::trunc);
        out << kStampTag << ' ' << identity.device << ' ' << identity.inode << ' ' << identity.size << ' '
            << identity.modifiedNs << ' ' << identity.changedNs << ' ' << identity.changeCounter << ' '
            << identity.commitNumber << '\n';
        written = static_cast<bool>(out.flush());
    }
    std::error_code error;
    if (written) std::filesystem::rename(working, stampPath, error);
    if (!written || error) std::filesystem::remove(working, error);
}

}  // namespace vemoly
