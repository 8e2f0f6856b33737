#include "support/CliRunner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fstream>
#include <sstream>

#include "core/store/CVemolDoc.h"

namespace vemoly::test {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

CliRunner::CliRunner(ProgramDir start, std::filesystem::path program) : m_program(std::move(program)) {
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
    return RunCommand(CommandLine(arguments));
}

CliResult CliRunner::RunBoundByPermissions(const std::vector<std::string>& arguments) const {
    return RunCommand((geteuid() == 0 ? "unshare --user " : "") + CommandLine(arguments));
}

std::string CliRunner::CommandLine(const std::vector<std::string>& arguments) const {
    std::string command = Quote(m_program.string()) + " --dir " + Quote(m_dir.string());
    for (const std::string& argument : arguments) command += " " + Quote(argument);
    return command;
}

CliResult CliRunner::RunCommand(std::string command) const {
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

std::optional<int> CliRunner::RunKilledAfter(const std::vector<std::string>& arguments,
                                             std::chrono::microseconds limit) const {
    std::vector<std::string> words = {m_program.string(), "--dir", m_dir.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // The end of the child arrives as a signal, so that waiting for it can have a limit.
    sigset_t childEnd, previous;
    sigemptyset(&childEnd);
    sigaddset(&childEnd, SIGCHLD);
    sigprocmask(SIG_BLOCK, &childEnd, &previous);
    pid_t child = fork();
    if (child == 0) {
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        int null = open("/dev/null", O_RDWR);
        for (int fd : {0, 1, 2}) dup2(null, fd);
        execv(argv[0], argv.data());
        _exit(127);
    }
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
    timespec wait{static_cast<time_t>(seconds.count()),
                  static_cast<long>(std::chrono::nanoseconds(limit - seconds).count())};
    bool ended = false;
    while (!ended) {
        int signal = sigtimedwait(&childEnd, nullptr, &wait);
        if (signal < 0 && errno == EINTR) continue;
        ended = signal == SIGCHLD;  // the only child of the test
        if (signal < 0) break;
    }
    bool killed = !ended && kill(child, SIGKILL) == 0;
    int status = 0;
    waitpid(child, &status, 0);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    if (killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return std::nullopt;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vemoly::test
