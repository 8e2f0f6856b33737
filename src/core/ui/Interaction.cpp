#include "core/ui/Interaction.h"

namespace vemoly {

bool Ask(Interaction& interaction, const std::string& text) {
    return interaction.MessageBox(text, MsgKind::Question, MsgButtons::YesNo) == MsgResult::Yes;
}

bool AskBeforeDestroying(Interaction& interaction, const std::string& text) {
    return interaction.MessageBox(text, MsgKind::Question, MsgButtons::YesNoDefaultNo) == MsgResult::Yes;
}

bool AskWarning(Interaction& interaction, const std::string& text) {
    return interaction.MessageBox(text, MsgKind::WarningQuestion, MsgButtons::YesNoDefaultNo) ==
           MsgResult::Yes;
}

void Inform(Interaction& interaction, const std::string& text) {
    interaction.MessageBox(text, MsgKind::Information, MsgButtons::Ok);
}

void ShowError(Interaction& interaction, const std::string& text) {
    interaction.MessageBox(text, MsgKind::Error, MsgButtons::Ok);
}

}  // namespace vemoly
