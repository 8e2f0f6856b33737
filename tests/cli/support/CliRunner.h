#pragma once
// Runs vemoly-cli as its own process on a temporary program directory, which holds the
// database of a first start unless the test starts from an empty folder.

#include <filesystem>
#include <string>
#include <vector>

namespace vemoly::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

enum class ProgramDir { AfterFirstStart, Empty };

class CliRunner {
public:
    explicit CliRunner(ProgramDir start = ProgramDir::AfterFirstStart);
    ~CliRunner();
    CliResult Run(const std::vector<std::string>& arguments) const;
    const std::filesystem::path& Dir() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

}  // namespace vemoly::test
