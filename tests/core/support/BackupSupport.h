#pragma once
// Database files for the backup tests: program databases written beside the open one,
// foreign and damaged files, and what a database holds.

#include <filesystem>
#include <string>
#include <vector>

#include "core/store/Database.h"

namespace vemoly::test {

// A database of the program at `file` holding stores of these names.
void WriteProgramDatabase(const std::filesystem::path& file, const std::vector<std::string>& storeNames);
// A program database whose table pages are overwritten in the middle.
void WriteDamagedDatabase(const std::filesystem::path& file);
// Runs SQL on a file with the program's collation (creating the file when missing).
void RunSql(const std::filesystem::path& file, const std::string& sql);
// The store names, sorted bytewise.
std::vector<std::string> StoreNames(Database& db);

}  // namespace vemoly::test
