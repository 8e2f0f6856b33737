#pragma once
// The commands of the painting module, which cli/PaintedCommands.h describes: the PDF
// printouts and the stock chart.

#include "cli/Cli.h"

namespace vemoly::cli::painted {

int PrintReport(Context& context);
int PrintSearch(Context& context);
int PrintReceipt(Context& context);
int PrintIssue(Context& context);
int PrintStores(Context& context);
int PrintClients(Context& context);
int PrintReminders(Context& context);
int PrintCards(Context& context);
int Chart(Context& context);

}  // namespace vemoly::cli::painted
