#include "cli/Cli.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <regex>

#include "cli/CliTexts.h"
#include "core/app/UserDataDirectory.h"
#include "core/backup/FullBackup.h"
#include "core/store/RecordSets.h"
#include "core/ui/FieldRules.h"

namespace vemoly::cli {
namespace {

std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

size_t WordCount(const std::string& name) { return std::count(name.begin(), name.end(), ' ') + 1; }

// The first `count` words joined by blanks (fewer when there are not as many).
std::string LeadingWords(const std::vector<std::string>& words, size_t count) {
    std::string joined;
    for (size_t i = 0; i < std::min(count, words.size()); ++i) joined += (i == 0 ? "" : " ") + words[i];
    return joined;
}

const Command* FindCommand(const std::vector<std::string>& words, size_t& consumed) {
    const Command* found = nullptr;
    for (const Command& command : Registry()) {
        size_t wordCount = WordCount(command.name);
        if (wordCount > words.size() || (found && wordCount <= consumed)) continue;
        if (LeadingWords(words, wordCount) == command.name) {
            found = &command;
            consumed = wordCount;
        }
    }
    return found;
}

// The commands of a group ("store": store add, store list...), or every command for an
// empty group, by name.
std::vector<const Command*> GroupCommands(const std::string& group) {
    std::vector<const Command*> sorted;
    for (const Command& command : Registry()) {
        if (group.empty() || command.name.rfind(group + " ", 0) == 0) sorted.push_back(&command);
    }
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return sorted;
}

void PrintGroupUsage(std::ostream& out, const std::string& group) {
    out << texts::kUsage << texts::kSynopsis << "\n";
    for (const Command* command : GroupCommands(group)) out << "  " << command->name << " " << command->usage << "\n";
    out << texts::kCommandHelp << "\n";
}

void PrintUsage(std::ostream& out) { PrintGroupUsage(out, ""); }

void PrintCommandHelp(std::ostream& out, const Command& command) {
    out << texts::kUsage << texts::kProgram << command.name << " " << command.usage << "\n";
    std::vector<CommandOption> options = CommandOptions(command);
    if (options.empty()) {
        out << texts::kNoOptions << "\n";
        return;
    }
    out << texts::kOptions << "\n";
    for (const CommandOption& option : options) {
        out << "  " << option.name << (option.value.empty() ? "" : " " + option.value) << "\n";
    }
}

// The number of single-character edits that turn one text into the other (Levenshtein).
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Each command is compared with as many of the typed words as its name has; of two as near,
// the one that takes in more of the typed words.
const Command& NearestCommand(const std::vector<std::string>& words) {
    const Command* nearest = &Registry().front();
    size_t best = SIZE_MAX;
    for (const Command& command : Registry()) {
        size_t distance = EditDistance(LeadingWords(words, WordCount(command.name)), command.name);
        if (distance < best || (distance == best && WordCount(command.name) > WordCount(nearest->name))) {
            best = distance;
            nearest = &command;
        }
    }
    return *nearest;
}

void PrintUnknownCommand(std::ostream& err, const std::vector<std::string>& words) {
    const Command& nearest = NearestCommand(words);
    err << texts::kUnknownCommand << LeadingWords(words, WordCount(nearest.name)) << texts::kNearestCommand
        << nearest.name << texts::kQuoteEnd << "\n";
    PrintCommandHelp(err, nearest);
}

}  // namespace

MsgResult ScriptedInteraction::MessageBox(const std::string& text, MsgKind kind, MsgButtons buttons) {
    bool question = kind == MsgKind::Question || kind == MsgKind::WarningQuestion || buttons != MsgButtons::Ok;
    if (!question) {
        m_err << text << "\n";
        return MsgResult::Yes;
    }
    if (m_yes) return MsgResult::Yes;
    m_err << text << "\n";
    m_unanswered = true;
    return buttons == MsgButtons::OkCancel ? MsgResult::Cancel : MsgResult::No;
}

DuplicateAnswer ScriptedInteraction::ResolveDuplicateCode(const DuplicateCodeQuestion& question, std::string&) {
    m_err << question.situation << " (" << question.code << ")\n";
    return duplicateAnswer;
}

Arguments::Arguments(std::vector<std::string> words, const std::vector<std::string>& valued) {
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.size() > 2 && word.compare(0, 2, "--") == 0) {
            bool takesValue = std::find(valued.begin(), valued.end(), word) != valued.end();
            if (!takesValue) {
                m_ordered.emplace_back(word, "");
                continue;
            }
            if (i + 1 >= words.size()) throw UsageError{"chybí hodnota volby " + word};
            m_ordered.emplace_back(word, words[++i]);
        } else {
            m_positional.push_back(word);
        }
    }
}

const std::string& Arguments::At(size_t index, const char* what) const {
    if (index >= m_positional.size()) throw UsageError{std::string("chybí ") + what};
    return m_positional[index];
}

bool Arguments::Flag(const std::string& name) const {
    return std::any_of(m_ordered.begin(), m_ordered.end(), [&](const auto& option) { return option.first == name; });
}

std::optional<std::string> Arguments::Value(const std::string& name) const {
    std::optional<std::string> value;
    for (const auto& [option, text] : m_ordered) {
        if (option == name) value = text;
    }
    return value;
}

std::vector<std::string> Arguments::Values(const std::string& name) const {
    std::vector<std::string> values;
    for (const auto& [option, text] : m_ordered) {
        if (option == name) values.push_back(text);
    }
    return values;
}

void Arguments::AllowOnly(const std::vector<std::string>& known) const {
    for (const auto& option : m_ordered) {
        if (option.first != "--yes" && std::find(known.begin(), known.end(), option.first) == known.end()) {
            throw UsageError{"neznámá volba " + option.first};
        }
    }
}

Context::Context(std::string directory, Arguments arguments, std::ostream& out, std::ostream& err)
    : m_directory(std::move(directory)),
      m_arguments(std::move(arguments)),
      m_out(out),
      m_err(err),
      m_interaction(m_arguments.Flag("--yes"), err) {}

Context::~Context() = default;

CVemolDoc& Context::Doc() { return OpenDoc(false); }
CVemolDoc& Context::CreatedDoc() { return OpenDoc(true); }

CVemolDoc& Context::OpenDoc(bool createWhenMissing) {
    if (!m_doc) {
        try {
            m_doc = std::make_unique<CVemolDoc>(m_directory, createWhenMissing);
        } catch (const DbError&) {
            throw RefusedError{Refuse(2)};
        }
    }
    return *m_doc;
}

void Context::SelectStore(const std::string& name) {
    CVemolDoc& doc = Doc();
    try {
        CSetVemol stores(doc.Db());
        stores.Open("SELECT * FROM VEMOL WHERE VEMOL.NAZEV = ?", {name});
        if (stores.IsEOF()) throw RefusedError{RefuseWithText("Vemol '" + name + "' neexistuje.")};
        doc.SetActiveStore(stores.m_ID_VEMOL_VEMOL, stores.m_NAZEV);
    } catch (const DbError&) {
        throw RefusedError{Refuse(15)};
    }
}

void Context::SelectStoreOption() {
    std::optional<std::string> store = m_arguments.Value("--store");
    if (!store) throw UsageError{"chybí volba --store"};
    SelectStore(*store);
}

int Context::Refused(const Refusal& refusal) {
    m_err << "message " << refusal.number << "\n" << refusal.text << "\n";
    return kExitRefused;
}

int Context::Finish(const std::optional<Refusal>& refusal) {
    if (m_interaction.Unanswered()) return kExitUnanswered;
    if (refusal) return Refused(*refusal);
    return kExitOk;
}

const std::vector<Command>& Commands() { return Registry(); }

std::vector<CommandOption> CommandOptions(const Command& command) {
    static const std::regex option(R"((--[a-z0-9-]+)(?: ([^ \]]+))?)");
    std::vector<CommandOption> options;
    for (std::sregex_iterator it(command.usage.begin(), command.usage.end(), option), end; it != end; ++it) {
        std::string name = (*it)[1];
        bool valued = std::find(command.valuedOptions.begin(), command.valuedOptions.end(), name) !=
                      command.valuedOptions.end();
        bool known = std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.name == name; });
        if (!known) options.push_back({name, valued ? std::string((*it)[2]) : ""});
    }
    return options;
}

CommandRegistration::CommandRegistration(std::vector<Command> commands) {
    for (Command& command : commands) Registry().push_back(std::move(command));
}

std::optional<int32_t> ReadInteger(const std::string& word, int32_t lowest, int32_t highest) {
    int32_t value = 0;
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

bool ProgressThrottle::Due() {
    if (Clock::now() < m_next) return false;
    m_next = Clock::now() + std::chrono::seconds(1);
    m_told = true;
    return true;
}

void PercentReport::operator()(uint64_t total, uint64_t done) {
    int percent = ProgressPercent(total, done);
    if (percent == m_last) return;
    m_last = percent;
    m_err << percent << " %\n";
}

int FinishRun(Context& context, const RunEnd& end) {
    if (context.Ui().Unanswered()) return kExitUnanswered;
    if (end.message != 0) return context.Refused(Refuse(end.message));
    if (end.dialog != RunEnd::Dialog::Accept) return context.Refused(RefuseWithText(end.notice));
    return kExitOk;
}

std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else {
            line += c;
        }
    }
    return line;
}

namespace {

// The status to exit with once the output is flushed: output that could not be written all
// (a full disk) fails the run, so that a script never takes a cut list for the whole one.
int Flushed(std::ostream& out, std::ostream& err, int status) {
    if (!out.flush()) {
        err << "výstup se nepodařilo zapsat celý\n";
        return kExitOutputFailed;
    }
    return status;
}

void PrintVersion(std::ostream& out) { out << texts::kProgram << VEMOLY_VERSION << "\n"; }

// The options that stand alone instead of a command, with what they write on standard output
// (the manual page and the bash completion are written so at build time).
const std::pair<const char*, void (*)(std::ostream&)> kProgramOptions[] = {
    {"--help", PrintUsage},
    {"--version", PrintVersion},
    {"--bash-completion", WriteBashCompletion},
    {"--manual-page", WriteManualPage},
};

// Runs the command, its output checked.
int RunChecked(const Command& command, Context& context) {
    int status = kExitUsage;
    try {
        status = command.run(context);
    } catch (const RefusedError& refused) {
        status = context.Refused(refused.refusal);
    }
    return Flushed(context.Out(), context.Err(), status);
}

}  // namespace

int Main(int argc, char** argv) {
    // Nothing writes through C's stdio, so the streams keep buffers of their own instead of
    // handing each piece of a long list to stdio under its lock.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> words(argv + 1, argv + argc);
    std::string directory = ".";
    if (words.size() >= 2 && words[0] == "--dir") {
        directory = words[1];
        words.erase(words.begin(), words.begin() + 2);
    } else if (!words.empty() && words[0] == "--user-data") {
        directory = UserDataDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        words.erase(words.begin());
    }
    for (const auto& [option, write] : kProgramOptions) {
        if (words.size() == 1 && words[0] == option) {
            write(std::cout);
            return Flushed(std::cout, std::cerr, kExitOk);
        }
    }
    if (words.empty()) {
        PrintUsage(std::cerr);
        return kExitUsage;
    }
    size_t consumed = 0;
    const Command* command = FindCommand(words, consumed);
    bool groupAlone = words.size() == 1 || (words.size() == 2 && words[1] == "--help");
    if (command == nullptr && groupAlone && !GroupCommands(words[0]).empty()) {
        // A group named without its command: its commands, as asked for or as a usage error.
        bool asked = words.size() == 2;
        PrintGroupUsage(asked ? std::cout : std::cerr, words[0]);
        return asked ? Flushed(std::cout, std::cerr, kExitOk) : kExitUsage;
    }
    if (command == nullptr) {
        PrintUnknownCommand(std::cerr, words);
        return kExitUsage;
    }
    try {
        Arguments arguments({words.begin() + consumed, words.end()}, command->valuedOptions);
        if (arguments.Flag("--help")) {
            PrintCommandHelp(std::cout, *command);
            return Flushed(std::cout, std::cerr, kExitOk);
        }
        Context context(directory, std::move(arguments), std::cout, std::cerr);
        return RunChecked(*command, context);
    } catch (const UsageError& error) {
        std::cerr << error.text << "\n" << texts::kUsage << texts::kProgram << command->name << " " << command->usage << "\n";
        return kExitUsage;
    } catch (const UnstorableText& error) {
        // Texts are given as the forms' fields would hold them, so this is a usage error.
        std::cerr << error.what() << "\n";
        return kExitUsage;
    }
}

}  // namespace vemoly::cli
