#pragma once
// The numbered message catalogue, the message holder and the refusal that core operations
// answer with when they do not do what was asked.

#include <string>
#include <utility>
#include <vector>

namespace vemoly {

class Interaction;

// The catalogue text of a number, or nullptr for a number that shows nothing.
const char* CatalogueText(int number);
// Every number that carries a text, in ascending order.
std::vector<std::pair<int, const char*>> CatalogueEntries();

// Shows a catalogue number as the program does: as an error, number 3 as information,
// nothing at all for a number without text.
void ShowMessage(Interaction& interaction, int number);

// One message number owned by a form: set it, then show it.
class MessageHolder {
public:
    void Set(int number) { m_number = number; }
    int Number() const { return m_number; }
    void Show(Interaction& interaction) const { ShowMessage(interaction, m_number); }

private:
    int m_number = 0;
};

// What an operation answers when it refuses: the catalogue number (0 for a text of its own),
// the text to show and the field the form puts the focus into (0 when none; each form
// numbers its own fields).
struct Refusal {
    int number = 0;
    std::string text;
    int field = 0;
};

Refusal Refuse(int number, int field = 0);
Refusal RefuseWithText(std::string text, int field = 0);

// Shows a refusal as its form would.
void ShowRefusal(Interaction& interaction, const Refusal& refusal);

}  // namespace vemoly
