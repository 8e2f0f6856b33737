#pragma once
// Runs vemoly-cli (the one built, or a copy of it elsewhere) as its own process on a
// temporary program directory, which holds the database of a first start unless the test
// starts from an empty folder.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vemoly::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// The bytes of a file, none when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

enum class ProgramDir { AfterFirstStart, Empty };

class CliRunner {
public:
    explicit CliRunner(ProgramDir start = ProgramDir::AfterFirstStart,
                       std::filesystem::path program = VEMOLY_CLI_PATH);
    ~CliRunner();
    CliResult Run(const std::vector<std::string>& arguments) const;
    // The same, with no right to write where the permissions refuse it: the superuser, whom
    // permissions do not bind, runs it in a user namespace of its own, as nobody.
    CliResult RunBoundByPermissions(const std::vector<std::string>& arguments) const;
    // Runs the command, its output discarded, and kills it with SIGKILL unless it has ended
    // within `limit`: its exit status, or nullopt when it was killed.
    std::optional<int> RunKilledAfter(const std::vector<std::string>& arguments,
                                      std::chrono::microseconds limit) const;
    const std::filesystem::path& Dir() const { return m_dir; }

private:
    std::string CommandLine(const std::vector<std::string>& arguments) const;
    CliResult RunCommand(std::string command) const;

    std::filesystem::path m_program;
    std::filesystem::path m_dir;
};

}  // namespace vemoly::test
