// The table through which the program finds the module's commands once it has loaded it.
#include "cli/PaintedCommands.h"
#include "cli/paint/PaintCommands.h"

extern "C" const vemoly::cli::PaintedCommands vemoly_painted_commands = {
    .printReport = vemoly::cli::painted::PrintReport,
    .printSearch = vemoly::cli::painted::PrintSearch,
    .printReceipt = vemoly::cli::painted::PrintReceipt,
    .printIssue = vemoly::cli::painted::PrintIssue,
    .printStores = vemoly::cli::painted::PrintStores,
    .printClients = vemoly::cli::painted::PrintClients,
    .printReminders = vemoly::cli::painted::PrintReminders,
    .printCards = vemoly::cli::painted::PrintCards,
    .chart = vemoly::cli::painted::Chart,
};
