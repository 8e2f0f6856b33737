#pragma once
// Reading a report's parameters from the command line: the kind, the options of its
// parameter form and the search form's fields, shared by the report and print commands.

#include <string>
#include <vector>

#include "cli/Cli.h"
#include "core/reports/Report.h"
#include "core/reports/ReportWalk.h"

namespace vemoly::cli {

// A report kind written as its number (UsageError for another word or the search result).
int32_t ReportKindOf(const std::string& text);

// The options of a kind's parameter form.
std::vector<std::string> FormOptions(ParameterForm form);
// The options of the search form.
std::vector<std::string> SearchOptions();

// The request as the kind's form (or the search form) accepts the options; a refusal of
// the form stops the command (RefusedError).
ReportRequest ReportRequestOf(Context& context, int32_t kind);
ReportRequest SearchRequestOf(Context& context);

// The filled report (the rows read told on standard error when filling takes long), sorted
// by the column of --sort when it is given; a fill that fails stops the command
// (RefusedError).
FilledReport FillAsAsked(Context& context, const ReportRequest& request);
// The same rows in the order of the fill, handed to `part` as they are read; the answer has
// the footer and no rows. A fill that fails stops the command after the parts so far.
FilledReport FillInPartsAsAsked(Context& context, const ReportRequest& request, const ReportPart& part);
// The report walked from its first row to its last: filled whole and sorted with --sort,
// otherwise read in the order of the fill as the walk asks for the rows. A fill that fails
// stops the command.
void WalkAsAsked(Context& context, const ReportRequest& request, ReportWalk& walk);

}  // namespace vemoly::cli
