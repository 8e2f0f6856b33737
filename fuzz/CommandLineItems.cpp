// The command line's item syntax: whatever a receipt item, an issue, return or transfer
// line or a cancelled line holds, the command ends with its exit status, never with a
// crash or an exception that nothing catches. The first line of the input picks the
// command (by its name, or any other text); every further line is one item. Each run starts from the same
// small store.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace {

namespace fs = std::filesystem;

int RunCli(const fs::path& directory, std::vector<std::string> words) {
    words.insert(words.begin(), {"vemoly-cli", "--dir", directory.string()});
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return vemoly::cli::Main(static_cast<int>(argv.size()), argv.data());
}

// A store "Sklad" with client NOVAK, receipt 1 of ten hammers and issue 1 of four of them.
struct ProgramDirectory {
    // In memory where the system offers it: every command syncs the database file.
    ProgramDirectory()
        : path((fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
               ("vemoly-fuzz-cli-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
        for (const std::vector<std::string>& setup : std::vector<std::vector<std::string>>{
                 {"init"},
                 {"store", "add", "Sklad"},
                 {"store", "add", "Dílna"},
                 {"client", "add", "--store", "Sklad", "NOVAK", "Jan", "Novák"},
                 {"receive", "--store", "Sklad", "--date", "1.3.2020", "KLADIVO;Kladivo;10;5"},
                 {"issue", "--store", "Sklad", "--client", "NOVAK", "--date", "2.3.2020", "KLADIVO;1;4"},
             }) {
            if (RunCli(path, setup) != 0) std::abort();
        }
        fs::copy_file(path / "Vemol.mdb", path / "template.mdb");
    }
    ~ProgramDirectory() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// The command of the first line, each with the options its items need.
const std::vector<std::vector<std::string>> kCommands = {
    {"receive", "--store", "Sklad", "--date", "3.3.2020"},
    {"issue", "--store", "Sklad", "--client", "NOVAK", "--date", "3.3.2020"},
    {"return", "--store", "Sklad", "--date", "4.3.2020"},
    {"cancel-issue", "--store", "Sklad", "1", "--yes", "--line"},
    {"cancel-receipt", "--store", "Sklad", "1", "--yes", "--line"},
    {"transfer", "--store", "Sklad", "--to", "Dílna", "--yes"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::ostringstream discarded;
    std::cout.rdbuf(discarded.rdbuf());
    std::cerr.rdbuf(discarded.rdbuf());
    static ProgramDirectory directory;

    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    std::getline(input, line);
    std::vector<std::string> words = kCommands[std::hash<std::string>{}(line) % kCommands.size()];
    for (const std::vector<std::string>& command : kCommands)
        if (command[0] == line) words = command;
    while (std::getline(input, line)) {
        // The options' words are the program's; a fuzzed item that looks like one would
        // only test the option parser.
        if (line.rfind("--", 0) != 0) words.push_back(line);
    }
    fs::copy_file(directory.path / "template.mdb", directory.path / "Vemol.mdb",
                  fs::copy_options::overwrite_existing);
    int status = RunCli(directory.path, words);
    discarded.str({});
    if (status != 0 && status != 2 && status != 3 && status != 4) std::abort();
    return 0;
}
