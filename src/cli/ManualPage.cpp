// The manual page of vemoly-cli, written from the command table at build time, so that it
// lists exactly the commands and synopses that "vemoly-cli --help" prints.
#include <algorithm>
#include <ostream>

#include "cli/Cli.h"
#include "cli/CliTexts.h"

namespace vemoly::cli {
namespace {

// Text for roff: a backslash and a minus sign are escaped, and a line never starts with a
// control character.
std::string Roff(const std::string& text) {
    std::string escaped = text.empty() || text[0] == '.' || text[0] == '\'' ? "\\&" : "";
    for (char c : text) {
        if (c == '\\') {
            escaped += "\\e";
        } else if (c == '-') {
            escaped += "\\-";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

void WriteManualPage(std::ostream& out) {
    namespace manual = texts::manual;
    out << ".TH VEMOLY\\-CLI 1 \"\" \"vemoly\\-cli " << VEMOLY_VERSION << "\" \"Vemoly\"\n";
    out << ".SH " << manual::kNameTitle << "\n" << manual::kName << "\n";
    out << ".SH " << manual::kSynopsisTitle << "\n"
        << Roff(texts::kSynopsis) << "\n";
    out << ".SH " << manual::kDescriptionTitle << "\n" << Roff(manual::kDescription) << "\n";
    out << ".PP\n" << Roff(texts::kCommandHelp) << "\n";
    out << ".SH " << manual::kCommandsTitle << "\n";
    std::vector<const Command*> sorted;
    for (const Command& command : Commands()) sorted.push_back(&command);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->name < b->name; });
    for (const Command* command : sorted) {
        out << ".TP\n.B " << Roff(command->name) << "\n" << Roff(command->usage) << "\n";
    }
    out << ".SH " << manual::kExitTitle << "\n";
    for (const auto& [status, meaning] : manual::kExitStatuses) {
        out << ".TP\n.B " << status << "\n" << Roff(meaning) << "\n";
    }
}

}  // namespace vemoly::cli
