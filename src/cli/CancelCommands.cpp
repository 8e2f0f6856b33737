// Cancelling an issue or a receipt from a shell, whole or one line of it.
#include <ostream>

#include "cli/Cli.h"
#include "cli/MovementArguments.h"
#include "core/stock/Cancelling.h"
#include "core/stock/LookupTexts.h"
#include "core/stock/LotRecords.h"
#include "core/store/Change.h"

namespace vemoly::cli {
namespace {

// The goods of a --line code; refused as the goods lookup refuses an unknown code.
int32_t GoodsOfLine(Context& context, const std::string& code, int dbErrorMessage) {
    CVemolDoc& doc = context.Doc();
    std::optional<int32_t> goodsId;
    std::optional<Refusal> refusal = RunRead(dbErrorMessage, [&]() -> std::optional<Refusal> {
        goodsId = GoodsIdOfCode(doc.Db(), doc.ActiveStoreId(), code);
        if (!goodsId) return Refuse(53);
        return std::nullopt;
    });
    if (refusal) throw RefusedError{*refusal};
    return *goodsId;
}

int CancelIssueCommand(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly({"--store", "--line"});
    int32_t issue = StoredNumber(args.At(0, "číslo výdejky"), "číslo výdejky");
    context.SelectStoreOption();
    std::optional<std::string> line = args.Value("--line");
    if (!line) return context.Finish(CancelIssue(context.Doc(), context.Ui(), issue).refusal);
    std::vector<std::string> parts = SplitLine(*line, 2, "CODE;RECEIPT");
    int32_t receipt = StoredNumber(parts[1], "číslo příjemky");
    int32_t goodsId = GoodsOfLine(context, parts[0], 114);
    if (!Ask(context.Ui(), lookup_texts::kCancelIssueLineQuestion)) return context.Finish(std::nullopt);
    return context.Finish(CancelIssueLine(context.Doc(), issue, goodsId, receipt));
}

int CancelReceiptCommand(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly({"--store", "--line"});
    int32_t receipt = StoredNumber(args.At(0, "číslo příjemky"), "číslo příjemky");
    context.SelectStoreOption();
    std::optional<std::string> code = args.Value("--line");
    if (!code) return context.Finish(CancelReceipt(context.Doc(), context.Ui(), receipt).refusal);
    int32_t goodsId = GoodsOfLine(context, *code, 119);
    if (!Ask(context.Ui(), lookup_texts::kCancelReceiptLineQuestion)) return context.Finish(std::nullopt);
    return context.Finish(CancelReceiptLot(context.Doc(), receipt, goodsId));
}

const CommandRegistration kRegistration({
    {"cancel-issue", "--store S N [--line CODE;RECEIPT] --yes", {"--store", "--line"}, CancelIssueCommand},
    {"cancel-receipt", "--store S N [--line CODE] --yes", {"--store", "--line"}, CancelReceiptCommand},
});

}  // namespace
}  // namespace vemoly::cli
