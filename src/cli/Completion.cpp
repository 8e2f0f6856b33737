// The bash completion of vemoly-cli, written from the command table so that it names exactly
// the commands and options that the program has.
#include <map>
#include <ostream>
#include <set>

#include "cli/Cli.h"

namespace vemoly::cli {
namespace {

// What the shell offers for an option's value, by the placeholder the synopsis gives it.
const char* ValueCompletion(const std::string& placeholder) {
    if (placeholder == "FILE" || placeholder == "SOUBOR") return "compgen -f";
    if (placeholder == "DIR" || placeholder == "ADRESÁŘ") return "compgen -d";
    return "true";
}

// The first words, and for each first word that opens longer names the words that follow it.
std::map<std::string, std::set<std::string>> NameWords() {
    std::map<std::string, std::set<std::string>> words{{"", {}}};
    for (const Command& command : Commands()) {
        size_t blank = command.name.find(' ');
        words[""].insert(command.name.substr(0, blank));
        if (blank != std::string::npos) words[command.name.substr(0, blank)].insert(command.name.substr(blank + 1));
    }
    return words;
}

void WriteWordsFunction(std::ostream& out) {
    out << "_vemoly_cli_words() {\n    case \"$1\" in\n";
    for (const auto& [first, next] : NameWords()) {
        out << "        \"" << first << "\") echo";
        for (const std::string& word : next) out << " " << word;
        out << " ;;\n";
    }
    out << "    esac\n}\n\n";
}

void WriteOptionsFunctions(std::ostream& out) {
    out << "_vemoly_cli_options() {\n    case \"$1\" in\n";
    for (const Command& command : Commands()) {
        out << "        \"" << command.name << "\") echo";
        for (const CommandOption& option : CommandOptions(command)) out << " " << option.name;
        out << " --help ;;\n";
    }
    out << "    esac\n}\n\n";
    out << "_vemoly_cli_value() {\n    case \"$1\" in\n";
    for (const Command& command : Commands()) {
        for (const CommandOption& option : CommandOptions(command)) {
            if (option.value.empty()) continue;
            out << "        \"" << command.name << " " << option.name << "\") " << ValueCompletion(option.value)
                << " -- \"$2\" ;;\n";
        }
    }
    out << "        *) return 1 ;;\n    esac\n}\n\n";
}

}  // namespace

void WriteBashCompletion(std::ostream& out) {
    out << "# bash completion of vemoly-cli, written by \"vemoly-cli --bash-completion\"\n\n";
    WriteWordsFunction(out);
    WriteOptionsFunctions(out);
    out << R"SH(_vemoly_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} first=1
    COMPREPLY=()
    if [[ $prev == --dir ]]; then
        COMPREPLY=($(compgen -d -- "$cur"))
        return
    fi
    [[ ${COMP_WORDS[1]} == --dir ]] && first=3
    [[ ${COMP_WORDS[1]} == --user-data ]] && first=2
    if (( COMP_CWORD == first )); then
        local top=""
        (( first == 1 )) && top="--dir --user-data --help --version"
        COMPREPLY=($(compgen -W "$(_vemoly_cli_words "") $top" -- "$cur"))
        return
    fi
    local command=${COMP_WORDS[first]} next
    next=" $(_vemoly_cli_words "$command") "
    if (( COMP_CWORD == first + 1 )) && [[ $next != "  " ]]; then
        COMPREPLY=($(compgen -W "$next $(_vemoly_cli_options "$command")" -- "$cur"))
        return
    fi
    [[ $next == *" ${COMP_WORDS[first+1]} "* ]] && command+=" ${COMP_WORDS[first+1]}"
    local values
    if values=$(_vemoly_cli_value "$command $prev" "$cur"); then
        mapfile -t COMPREPLY <<< "$values"
        [[ -z ${COMPREPLY[0]} ]] && COMPREPLY=()
        return
    fi
    COMPREPLY=($(compgen -W "$(_vemoly_cli_options "$command")" -- "$cur"))
}
complete -o filenames -F _vemoly_cli vemoly-cli
)SH";
}

}  // namespace vemoly::cli
