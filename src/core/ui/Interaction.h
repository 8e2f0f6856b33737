#pragma once
// How core operations talk to the user in the middle of their work: message boxes and the
// few dialogs that an operation must open while its transaction is still running. The GUI
// answers with real windows, tests and the CLI with scripted answers.

#include <string>

namespace vemoly {

// Kinds and buttons keep the numbers of the product's message box call; YesNoDefaultNo is
// Yes and No with the second button as the default (256), so that a stray Enter does not
// destroy anything.
enum class MsgKind { Information = 1, Question = 2, Error = 3, WarningQuestion = 4 };
enum class MsgButtons { Ok = 512, YesNo = 3, YesNoDefaultNo = 3 | 256, OkCancel = 516 };
enum class MsgResult { Yes = 1, No = 2, Cancel = 4 };

// Answers of the duplicate-code form of the client import.
enum class DuplicateAnswer { SkipOne, SkipAll, NewCode };

struct DuplicateCodeQuestion {
    std::string situation;  // which kind of clash it is
    std::string code, firstName, surname, note;
};

class Interaction {
public:
    virtual ~Interaction() = default;

    // A closed box counts as No (or Cancel for OK/Cancel boxes).
    virtual MsgResult MessageBox(const std::string& text, MsgKind kind, MsgButtons buttons) = 0;

    // The duplicate-code form; on NewCode, `correctedCode` holds the new, trimmed code.
    virtual DuplicateAnswer ResolveDuplicateCode(const DuplicateCodeQuestion& question,
                                                 std::string& correctedCode) = 0;
};

// Answers every box Yes and the duplicate-code form skip-all, telling nobody: for work that
// runs without a user (sample data, benchmarks, fuzzing).
class QuietInteraction : public Interaction {
public:
    MsgResult MessageBox(const std::string&, MsgKind, MsgButtons) override { return MsgResult::Yes; }
    DuplicateAnswer ResolveDuplicateCode(const DuplicateCodeQuestion&, std::string&) override {
        return DuplicateAnswer::SkipAll;
    }
};

// A yes/no question; true exactly when the user chose Yes.
bool Ask(Interaction& interaction, const std::string& text);
// A yes/no question whose Yes destroys data (cancelling, deleting, removing): No is the
// default answer.
bool AskBeforeDestroying(Interaction& interaction, const std::string& text);
// The first of the two confirmations of a store deletion (No is the default).
bool AskWarning(Interaction& interaction, const std::string& text);
// A notice of success or of an empty result.
void Inform(Interaction& interaction, const std::string& text);
// An error text that has no catalogue number.
void ShowError(Interaction& interaction, const std::string& text);

}  // namespace vemoly
