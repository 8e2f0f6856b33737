// The stock chart of a goods item as a PNG file, drawn by the same chart as the goods
// details window, on Qt's offscreen platform.
#include <ostream>

#include "cli/Cli.h"
#include "cli/paint/OffscreenQt.h"
#include "cli/paint/PaintCommands.h"
#include "core/stock/LookupTexts.h"
#include "core/stock/LotRecords.h"
#include "core/stock/StockChart.h"
#include "core/ui/TypedInput.h"
#include "paint/charts/StockChartPicture.h"

namespace vemoly::cli::painted {

int Chart(Context& context) {
    context.Args().AllowOnly({"--store", "--png", "--from", "--to"});
    context.SelectStoreOption();
    std::string code = Trim(context.Args().At(0, "kód zboží"));
    std::optional<std::string> path = context.Args().Value("--png");
    if (!path) throw UsageError{"chybí volba --png"};
    if (HasForbiddenCharacters(code)) return context.Refused(Refuse(98));
    CVemolDoc& doc = context.Doc();
    std::optional<int32_t> goodsId;
    try {
        goodsId = GoodsIdOfCode(doc.Db(), doc.ActiveStoreId(), code);
    } catch (const DbError&) {
        return context.Refused(RefuseWithText(lookup_texts::kChartDbError));
    }
    if (!goodsId) return context.Refused(Refuse(79));
    StockChart data;
    StockChartPeriod period{context.Args().Value("--from").value_or(""),
                            context.Args().Value("--to").value_or("")};
    if (auto refusal = ReadStockChart(doc.Db(), doc.ActiveStoreId(), *goodsId, period, data))
        return context.Refused(*refusal);
    OffscreenQt qt;
    QChartView view(paint::NewStockChart(data).release());
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(paint::kChartPictureSize);
    if (!paint::WriteChartPng(view, *path))
        return context.Refused(RefuseWithText(lookup_texts::kChartPngNotWritten));
    context.Out() << data.stock.size() << "\n";
    return kExitOk;
}

}  // namespace vemoly::cli::painted
