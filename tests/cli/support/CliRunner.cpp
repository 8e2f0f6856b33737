#include "support/CliRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "core/store/CVemolDoc.h"

namespace vemoly::test {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

CliRunner::CliRunner(ProgramDir start) {
    static std::atomic<int> counter{0};
    m_dir = std::filesystem::temp_directory_path() /
            ("vemoly-cli-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    // Only init creates a database on the command line; the program's first start does.
    if (start == ProgramDir::AfterFirstStart) CVemolDoc created(m_dir.string());
}

CliRunner::~CliRunner() {
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

CliResult CliRunner::Run(const std::vector<std::string>& arguments) const {
    std::string command = Quote(VEMOLY_CLI_PATH) + " --dir " + Quote(m_dir.string());
    for (const std::string& argument : arguments) command += " " + Quote(argument);
    const auto out = m_dir / ".out";
    const auto err = m_dir / ".err";
    command += " </dev/null >" + Quote(out.string()) + " 2>" + Quote(err.string());
    int raw = std::system(command.c_str());
    CliResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

}  // namespace vemoly::test
