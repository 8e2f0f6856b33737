#pragma once
// Scripted answers to the questions that core operations and forms put, for the tests:
// answers come from a queue (an empty queue answers No), and every box shown is recorded.

#include <deque>
#include <string>
#include <vector>

#include "core/ui/Interaction.h"

namespace vemoly::test {

class ScriptedAnswers : public Interaction {
public:
    struct Shown {
        std::string text;
        MsgKind kind;
        MsgButtons buttons;
    };
    struct DuplicateReply {
        DuplicateAnswer answer;
        std::string code;
    };

    MsgResult MessageBox(const std::string& text, MsgKind kind, MsgButtons buttons) override;
    DuplicateAnswer ResolveDuplicateCode(const DuplicateCodeQuestion& question, std::string& correctedCode) override;

    std::deque<MsgResult> answers;
    std::deque<DuplicateReply> duplicateReplies;  // an empty queue answers skip-all
    std::vector<Shown> shown;
    std::vector<DuplicateCodeQuestion> duplicateQuestions;
};

}  // namespace vemoly::test
