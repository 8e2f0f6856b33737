// The return card from a shell: the issue lines with pieces out, and returning pieces.
#include <ostream>

#include "cli/Cli.h"
#include "cli/MovementArguments.h"
#include "core/stock/ReturnCard.h"
#include "core/store/DateValue.h"
#include "core/store/TextCollation.h"

namespace vemoly::cli {
namespace {

int Out(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly({"--store", "--goods", "--client", "--from", "--to"});
    context.SelectStoreOption();
    ReturnCard card(context.Doc());
    ReturnFilters filters{args.Value("--goods").value_or(""), args.Value("--client").value_or(""),
                          args.Value("--from").value_or(""), args.Value("--to").value_or("")};
    // Each line is written as it is read, so that a store of any size is listed in little memory.
    std::optional<Refusal> refusal =
        card.SearchEach(filters, context.Ui(),
                        [&](const IssuedRow& row, const ReturnLotInfo& lot, const ReturnClientInfo& client) {
                            std::vector<std::string> columns = ReturnCard::IssuedColumns(row, lot, client);
                            columns.insert(columns.begin(), std::to_string(row.issue + 1));
                            context.Out() << TabLine(columns);
                        });
    return refusal ? context.Refused(*refusal) : kExitOk;
}

// The issued row of one LINE argument, "ISSUE;CODE;RECEIPT;COUNT".
size_t FindIssuedRow(const ReturnCard& card, const std::vector<std::string>& line) {
    int32_t issue = StoredNumber(line[0], "číslo výdejky");
    int32_t receipt = StoredNumber(line[2], "číslo příjemky");
    for (size_t i = 0; i < card.Issued().size(); ++i) {
        const IssuedRow& row = card.Issued()[i];
        if (row.issue == issue && row.receipt == receipt &&
            EqualIgnoringCase(card.LotOf(row.goodsId, row.receipt).code, line[1])) {
            return i;
        }
    }
    throw RefusedError{Refuse(134, kIssuedList)};
}

constexpr int kUnknownGoodsCode = 130;

// The search that finds the lines: those of the one goods all the lines name, the usual
// case, or everything out.
ReturnFilters SearchFor(const std::vector<std::vector<std::string>>& lines) {
    for (const std::vector<std::string>& line : lines) {
        if (!EqualIgnoringCase(line[1], lines.front()[1])) return {};
    }
    return {lines.front()[1]};
}

int Return(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly({"--store", "--date"});
    if (args.Positional().empty()) throw UsageError{"chybí řádek ISSUE;CODE;RECEIPT;COUNT"};
    context.SelectStoreOption();
    std::string date = args.Value("--date").value_or(DisplayDate(TodayValue()));
    std::vector<std::vector<std::string>> lines;
    for (const std::string& text : args.Positional())
        lines.push_back(SplitLine(text, 4, "ISSUE;CODE;RECEIPT;COUNT"));
    ReturnCard card(context.Doc());
    // Nothing found is told by message 134 of the first line, so the search's notice is not.
    QuietInteraction quiet;
    if (auto refusal = card.Search(SearchFor(lines), quiet)) {
        // A code no lot carries has no line out either.
        if (refusal->number != kUnknownGoodsCode) return context.Refused(*refusal);
    }
    for (const std::vector<std::string>& line : lines) {
        size_t row = FindIssuedRow(card, line);
        if (auto refusal = card.CheckAdd(row, date)) return context.Refused(*refusal);
        auto count = ReadReturnCount(line[3], card.Issued()[row].pocet);
        if (auto* refusal = std::get_if<Refusal>(&count)) return context.Refused(*refusal);
        card.Add(row, std::get<double>(count));
    }
    std::string returned;
    for (const PolozkaVraceni& line : card.Returned()) {
        std::vector<std::string> columns = card.ReturnedColumns(line);
        columns.insert(columns.begin(), std::to_string(line.issue + 1));
        returned += TabLine(columns);
    }
    if (auto refusal = card.CarryOut()) return context.Refused(*refusal);
    context.Out() << returned;
    return kExitOk;
}

const CommandRegistration kRegistration({
    {"out",
     "--store S [--goods CODE] [--client CODE] [--from D] [--to D]",
     {"--store", "--goods", "--client", "--from", "--to"},
     Out},
    {"return", "--store S [--date D] ISSUE;CODE;RECEIPT;COUNT...", {"--store", "--date"}, Return},
});

}  // namespace
}  // namespace vemoly::cli
