// The corrections card from a shell: code and name of goods, document, count, price and
// note of its lots.
#include <ostream>

#include "cli/Cli.h"
#include "cli/MovementArguments.h"
#include "core/stock/CorrectionsCard.h"

namespace vemoly::cli {
namespace {

// The edits of one --lot group, as the purchase-change form would take them.
struct LotEdit {
    int32_t receipt = -1;
    std::vector<std::pair<std::string, std::string>> fields;  // option and text, in order
};

size_t FindLot(const CorrectionsCard& card, int32_t receipt) {
    for (size_t i = 0; i < card.Lots().size(); ++i) {
        if (card.Lots()[i].receipt == receipt) return i;
    }
    throw UsageError{"zboží nemá nákup s příjemkou " + std::to_string(receipt + 1)};
}

void Apply(PurchaseFields& fields, const std::string& option, const std::string& text) {
    if (option == "--doc") fields.document = text;
    if (option == "--count") fields.count = text;
    if (option == "--price") fields.price = text;
    if (option == "--note") fields.note = text;
}

void PrintGoods(Context& context, const CorrectionsCard& card) {
    context.Out() << TabLine({card.LoadedCode(), card.LoadedName()});
    for (const CorrectionLot& lot : card.Lots()) {
        std::vector<std::string> columns = card.LotColumns(lot);
        columns.insert(columns.begin(), std::to_string(lot.receipt + 1));
        context.Out() << TabLine(columns);
    }
}

int Correct(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly({"--store", "--code", "--name", "--lot", "--doc", "--count", "--price", "--note"});
    const std::string& oldCode = args.At(0, "kód zboží");
    context.SelectStoreOption();
    std::vector<LotEdit> edits;
    for (const auto& [option, text] : args.Ordered()) {
        if (option == "--lot") {
            edits.push_back({StoredNumber(text, "číslo příjemky"), {}});
        } else if (option == "--doc" || option == "--count" || option == "--price" || option == "--note") {
            if (edits.empty()) throw UsageError{"volba " + option + " patří za --lot"};
            edits.back().fields.emplace_back(option, text);
        }
    }
    CorrectionsCard card(context.Doc());
    if (auto refusal = card.Load(oldCode)) return context.Refused(*refusal);
    std::string newCode = args.Value("--code").value_or(card.LoadedCode());
    std::string name = args.Value("--name").value_or(card.LoadedName());
    for (const LotEdit& edit : edits) {
        size_t lot = FindLot(card, edit.receipt);
        PurchaseFields fields = card.FormFields(lot);
        for (const auto& [option, text] : edit.fields) Apply(fields, option, text);
        if (auto refusal = card.ChangePurchase(lot, fields, context.Ui())) return context.Finish(refusal);
    }
    if (auto refusal = card.Write(newCode, name, context.Ui())) return context.Finish(refusal);
    if (auto refusal = card.Load(newCode)) return context.Refused(*refusal);
    PrintGoods(context, card);
    return kExitOk;
}

const CommandRegistration kRegistration({
    {"correct",
     "--store S CODE [--code NEW] [--name TEXT] [--lot RECEIPT [--doc TEXT] [--count N] [--price P] [--note "
     "TEXT]]... "
     "--yes",
     {"--store", "--code", "--name", "--lot", "--doc", "--count", "--price", "--note"},
     Correct},
});

}  // namespace
}  // namespace vemoly::cli
