#pragma once
// The commands that draw with Qt, the printouts and the stock chart, live in a module of
// their own that the program loads only when one of them runs: every other command starts
// without Qt, its graphics libraries and their relocations. The program registers these
// commands like any other, so that help, completion and the manual page need no module.

#include "cli/Cli.h"

namespace vemoly::cli {

// The module's commands, exported by the module as one table under kPaintedCommandsSymbol.
struct PaintedCommands {
    CommandFunction printReport;
    CommandFunction printSearch;
    CommandFunction printReceipt;
    CommandFunction printIssue;
    CommandFunction printStores;
    CommandFunction printClients;
    CommandFunction printReminders;
    CommandFunction printCards;
    CommandFunction chart;
};

inline constexpr char kPaintModuleFile[] = "libvemoly_cli_paint.so";
inline constexpr char kPaintedCommandsSymbol[] = "vemoly_painted_commands";

// The module's table, loaded on the first call; a module that cannot be found or loaded
// stops the command with a refusal (RefusedError).
const PaintedCommands& LoadPaintedCommands();

// The registered command that runs the module's command `kCommand`.
template <CommandFunction PaintedCommands::*kCommand>
int Painted(Context& context) {
    return (LoadPaintedCommands().*kCommand)(context);
}

}  // namespace vemoly::cli
