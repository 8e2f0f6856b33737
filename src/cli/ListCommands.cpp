// The receipt and issue lists and the details of one receipt or issue, as their forms
// show them: numbers one higher than stored, dates as displayed.
#include <ostream>

#include "cli/Cli.h"
#include "cli/MovementArguments.h"
#include "core/stock/MovementLists.h"
#include "core/store/DateValue.h"

namespace vemoly::cli {
namespace {

// number, date, then the document (receipts) or the client (issues).
int ListRows(Context& context, MovementList list) {
    context.Args().AllowOnly({"--store", "--from", "--to"});
    context.SelectStoreOption();
    // Each row is written as it is read, so that the list of a large store takes little memory.
    MovementListFill fill = ForEachMovementRow(
        context.Doc().Db(), context.Doc().ActiveStoreId(), list, context.Args().Value("--from").value_or(""),
        context.Args().Value("--to").value_or(""), [&](const MovementRow& row) {
            context.Out() << ShownNumber(row.number) << "\t" << DisplayDate(row.date) << "\t"
                          << (IsReceiptList(list) ? row.document : row.client) << "\n";
        });
    if (fill.notice) Inform(context.Ui(), *fill.notice);
    return context.Finish(fill.refusal);
}

int Receipts(Context& context) { return ListRows(context, MovementList::ReceiptSlip); }
int Issues(Context& context) { return ListRows(context, MovementList::IssueSlip); }

// Receipts: code, name, total price, count, note. Issues: code, name, pieces issued, their
// value, note of the issue.
int ShowDetails(Context& context, MovementList list) {
    context.Args().AllowOnly({"--store"});
    context.SelectStoreOption();
    const char* what = IsReceiptList(list) ? "číslo příjemky" : "číslo výdejky";
    int32_t number = StoredNumber(context.Args().At(0, what), what);
    MovementDetails details;
    auto refusal =
        ReadMovementDetails(context.Doc().Db(), context.Doc().ActiveStoreId(), list, number, details);
    for (const MovementLine& line : details.lines) {
        context.Out() << line.code << "\t" << line.name << "\t" << FormatAmount(line.first) << "\t"
                      << FormatAmount(line.second) << "\t" << OneLine(line.note) << "\n";
    }
    return context.Finish(refusal);
}

int ShowReceipt(Context& context) { return ShowDetails(context, MovementList::ReceiptSlip); }
int ShowIssue(Context& context) { return ShowDetails(context, MovementList::IssueSlip); }

const CommandRegistration kRegistration({
    {"receipts", "--store S [--from DATUM] [--to DATUM]", {"--store", "--from", "--to"}, Receipts},
    {"issues", "--store S [--from DATUM] [--to DATUM]", {"--store", "--from", "--to"}, Issues},
    {"receipt show", "--store S ČÍSLO", {"--store"}, ShowReceipt},
    {"issue show", "--store S ČÍSLO", {"--store"}, ShowIssue},
});

}  // namespace
}  // namespace vemoly::cli
