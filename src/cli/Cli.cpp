#include "cli/Cli.h"

#include <algorithm>
#include <charconv>
#include <iostream>

#include "core/backup/FullBackup.h"
#include "core/store/RecordSets.h"
#include "core/ui/FieldRules.h"

namespace vemoly::cli {
namespace {

std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

const Command* FindCommand(const std::vector<std::string>& words, size_t& consumed) {
    const Command* found = nullptr;
    for (const Command& command : Registry()) {
        size_t wordCount = std::count(command.name.begin(), command.name.end(), ' ') + 1;
        if (wordCount > words.size() || (found && wordCount <= consumed)) continue;
        std::string joined = words[0];
        for (size_t i = 1; i < wordCount; ++i) joined += " " + words[i];
        if (joined == command.name) {
            found = &command;
            consumed = wordCount;
        }
    }
    return found;
}

void PrintUsage(std::ostream& err) {
    err << "použití: vemoly-cli [--dir ADRESÁŘ] PŘÍKAZ [ARGUMENTY...]\n";
    std::vector<const Command*> sorted;
    for (const Command& command : Registry()) sorted.push_back(&command);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->name < b->name; });
    for (const Command* command : sorted) err << "  " << command->name << " " << command->usage << "\n";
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

// Runs the command; output that could not be written all (a full disk) fails the run, so
// that a script never takes a cut list for the whole one.
int RunChecked(const Command& command, Context& context) {
    int status = kExitUsage;
    try {
        status = command.run(context);
    } catch (const RefusedError& refused) {
        status = context.Refused(refused.refusal);
    }
    if (!context.Out().flush()) {
        context.Err() << "výstup se nepodařilo zapsat celý\n";
        return kExitOutputFailed;
    }
    return status;
}

}  // namespace

int Main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    std::string directory = ".";
    if (words.size() >= 2 && words[0] == "--dir") {
        directory = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    size_t consumed = 0;
    const Command* command = words.empty() ? nullptr : FindCommand(words, consumed);
    if (command == nullptr) {
        PrintUsage(std::cerr);
        return kExitUsage;
    }
    try {
        Context context(directory, Arguments({words.begin() + consumed, words.end()}, command->valuedOptions),
                        std::cout, std::cerr);
        return RunChecked(*command, context);
    } catch (const UsageError& error) {
        std::cerr << error.text << "\n" << "použití: vemoly-cli " << command->name << " " << command->usage << "\n";
        return kExitUsage;
    } catch (const UnstorableText& error) {
        // Texts are given as the forms' fields would hold them, so this is a usage error.
        std::cerr << error.what() << "\n";
        return kExitUsage;
    }
}

}  // namespace vemoly::cli
