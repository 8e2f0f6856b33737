#include "common/ScriptedAnswers.h"

namespace vemoly::test {

MsgResult ScriptedAnswers::MessageBox(const std::string& text, MsgKind kind, MsgButtons buttons) {
    shown.push_back({text, kind, buttons});
    if (buttons == MsgButtons::Ok) return MsgResult::Yes;
    if (answers.empty()) return buttons == MsgButtons::OkCancel ? MsgResult::Cancel : MsgResult::No;
    MsgResult answer = answers.front();
    answers.pop_front();
    return answer;
}

DuplicateAnswer ScriptedAnswers::ResolveDuplicateCode(const DuplicateCodeQuestion& question,
                                                      std::string& correctedCode) {
    duplicateQuestions.push_back(question);
    if (duplicateReplies.empty()) return DuplicateAnswer::SkipAll;
    DuplicateReply reply = duplicateReplies.front();
    duplicateReplies.pop_front();
    correctedCode = reply.code;
    return reply.answer;
}

}  // namespace vemoly::test
