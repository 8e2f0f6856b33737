// The goods of a store as the goods chooser lists them.
#include <ostream>

#include "cli/Cli.h"
#include "core/stock/GoodsLookup.h"
#include "core/store/Change.h"
#include "core/store/DateValue.h"

namespace vemoly::cli {
namespace {

// goods id, code, name, pieces left over all lots; --all adds goods whose lots are used up.
int List(Context& context) {
    context.Args().AllowOnly({"--store", "--all"});
    context.SelectStoreOption();
    bool nonZeroOnly = !context.Args().Flag("--all");
    return context.Finish(RunRead(45, [&]() -> std::optional<Refusal> {
        for (const GoodsChoice& goods :
             ListGoods(context.Doc().Db(), context.Doc().ActiveStoreId(), nonZeroOnly)) {
            context.Out() << goods.goodsId << "\t" << goods.code << "\t" << goods.name << "\t"
                          << FormatAmount(goods.remaining) << "\n";
        }
        return std::nullopt;
    }));
}

const CommandRegistration kRegistration({
    {"goods list", "--store S [--all]", {"--store"}, List},
});

}  // namespace
}  // namespace vemoly::cli
