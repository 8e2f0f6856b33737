#pragma once
// The frame of vemoly-cli: argument handling, the scripted answers to questions, the exit
// statuses and the registry that each group of commands adds itself to.
//
// Exit statuses: 0 done, 1 the output could not be written whole (a full disk), 2 usage
// error, 3 refused (a message, printed as "message N" and its text on standard error), 4 a
// question answered No because --yes was not given.

#include <cstdint>
#include <chrono>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/store/CVemolDoc.h"
#include "core/ui/Interaction.h"
#include "core/ui/Messages.h"

namespace vemoly {
struct RunEnd;
}

namespace vemoly::cli {

enum ExitStatus { kExitOk = 0, kExitOutputFailed = 1, kExitUsage = 2, kExitRefused = 3, kExitUnanswered = 4 };

// Thrown for a malformed command line; the text goes to standard error, status 2.
struct UsageError {
    std::string text;
};

// Questions are answered Yes with --yes; otherwise No, and the question is printed.
class ScriptedInteraction : public Interaction {
public:
    ScriptedInteraction(bool yes, std::ostream& err) : m_yes(yes), m_err(err) {}
    MsgResult MessageBox(const std::string& text, MsgKind kind, MsgButtons buttons) override;
    DuplicateAnswer ResolveDuplicateCode(const DuplicateCodeQuestion& question, std::string& correctedCode) override;
    bool Unanswered() const { return m_unanswered; }

    // How the client import answers the duplicate-code form (--on-duplicate).
    DuplicateAnswer duplicateAnswer = DuplicateAnswer::SkipAll;

private:
    bool m_yes;
    std::ostream& m_err;
    bool m_unanswered = false;
};

// The words after the command name: positional arguments and options. Options given as
// valued take the next word; every option may repeat (Values keeps them in order).
class Arguments {
public:
    Arguments(std::vector<std::string> words, const std::vector<std::string>& valued);

    const std::vector<std::string>& Positional() const { return m_positional; }
    const std::string& At(size_t index, const char* what) const;  // UsageError when missing
    bool Flag(const std::string& name) const;
    std::optional<std::string> Value(const std::string& name) const;
    std::vector<std::string> Values(const std::string& name) const;
    // Options in the order given, for commands whose options form groups.
    const std::vector<std::pair<std::string, std::string>>& Ordered() const { return m_ordered; }
    // Fails with UsageError when an option outside `known` was given.
    void AllowOnly(const std::vector<std::string>& known) const;

private:
    std::vector<std::string> m_positional;
    std::vector<std::pair<std::string, std::string>> m_ordered;
};

class Context {
public:
    Context(std::string directory, Arguments arguments, std::ostream& out, std::ostream& err);
    ~Context();

    Arguments& Args() { return m_arguments; }
    std::ostream& Out() { return m_out; }
    std::ostream& Err() { return m_err; }
    const std::string& Directory() const { return m_directory; }
    ScriptedInteraction& Ui() { return m_interaction; }

    // The open database; the first call opens it (message 2 when it cannot). Only `init`
    // creates a missing one, so that a mistyped --dir is not taken for a new store room.
    CVemolDoc& Doc();
    CVemolDoc& CreatedDoc();
    // Makes the store of that name the active one; prints a refusal when there is none.
    void SelectStore(const std::string& name);
    // --store S, selected.
    void SelectStoreOption();

    // Prints a refusal ("message N", then its text) and gives the status to exit with.
    int Refused(const Refusal& refusal);
    // Status for a finished operation: 0, or 3/4 for a refusal or an unanswered question.
    int Finish(const std::optional<Refusal>& refusal);

private:
    std::string m_directory;
    Arguments m_arguments;
    std::ostream& m_out;
    std::ostream& m_err;
    ScriptedInteraction m_interaction;
    CVemolDoc& OpenDoc(bool createWhenMissing);

    std::unique_ptr<CVemolDoc> m_doc;
};

// Raised inside a command to stop with a refusal.
struct RefusedError {
    Refusal refusal;
};

using CommandFunction = int (*)(Context&);

struct Command {
    std::string name;   // one or two words: "init", "store add"
    std::string usage;  // the argument synopsis shown by "vemoly-cli help"
    std::vector<std::string> valuedOptions;
    CommandFunction run;
};

// Every command registered, in the order of registration.
const std::vector<Command>& Commands();

// An option that a command's synopsis names, with the placeholder of its value (empty for a
// switch).
struct CommandOption {
    std::string name;
    std::string value;
};
std::vector<CommandOption> CommandOptions(const Command& command);

// The bash completion of every command and option ("vemoly-cli --bash-completion").
void WriteBashCompletion(std::ostream& out);
// The manual page vemoly-cli(1) in roff ("vemoly-cli --manual-page").
void WriteManualPage(std::ostream& out);

// A static instance in each *Commands.cpp adds its commands.
struct CommandRegistration {
    explicit CommandRegistration(std::vector<Command> commands);
};

// Writes "N %" on standard error whenever the percentage of a long command changes.
class PercentReport {
public:
    explicit PercentReport(std::ostream& err) : m_err(err) {}
    void operator()(uint64_t total, uint64_t done);

private:
    std::ostream& m_err;
    int m_last = -1;
};

// When a long command tells of its progress on standard error: once it has taken more than
// a second, then at most once a second.
class ProgressThrottle {
public:
    // True when a progress line is due now; it is then counted as told.
    bool Due();
    bool Told() const { return m_told; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_next = Clock::now() + std::chrono::seconds(1);
    bool m_told = false;
};

// The exit status of a maintenance run's end: 0 when it did what was asked, else its
// message or notice as a refusal (4 when a question went unanswered).
int FinishRun(Context& context, const RunEnd& end);

int Main(int argc, char** argv);

// A whole decimal number from `lowest` to `highest`, nothing around it; nullopt otherwise
// (a number past 32 bits included).
std::optional<int32_t> ReadInteger(const std::string& word, int32_t lowest, int32_t highest);

// Texts written the way the forms show them, for tab-separated output.
std::string OneLine(const std::string& text);  // line breaks as the two characters \n

}  // namespace vemoly::cli
