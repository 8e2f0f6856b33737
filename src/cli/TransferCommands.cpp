// Moving goods to another store from a shell: whole lots, or a number of pieces of a lot.
#include <algorithm>
#include <ostream>

#include "cli/Cli.h"
#include "cli/MovementArguments.h"
#include "core/stock/LotRecords.h"
#include "core/stock/Transfer.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "core/store/TextCollation.h"

namespace vemoly::cli {
namespace {

// The source row of the lot that "RECEIPT;CODE" names; message 53 as for an unknown code.
size_t FindSourceRow(const GoodsTransfer& transfer, int32_t receipt, const std::string& code) {
    const std::vector<TransferLot>& source = transfer.Source();
    for (size_t row = 0; row < source.size(); ++row) {
        if (source[row].receipt == receipt && EqualIgnoringCase(source[row].code, code)) return row;
    }
    throw RefusedError{Refuse(53)};
}

int32_t TargetStore(const GoodsTransfer& transfer, const std::string& name) {
    std::vector<StoreEntry> stores;
    if (auto refusal = transfer.TargetStores(stores)) throw RefusedError{*refusal};
    for (const StoreEntry& store : stores) {
        if (EqualIgnoringCase(store.name, name)) return store.id;
    }
    throw RefusedError{Refuse(16, kTransferTargets)};
}

// The lot as the target store holds it now: receipt, code, bought, remaining.
void PrintTargetLot(Context& context, const LotKey& lot) {
    CSetVeci row(context.Doc().Db());
    if (!OpenLot(row, lot)) return;
    context.Out() << TabLine({std::to_string(row.m_ID_VECI_NAKUP + 1), row.m_KOD,
                              FormatAmount(row.m_KOUPENO_KUSU), FormatAmount(row.m_ZUSTATEK)});
}

int Transfer(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly({"--store", "--to"});
    std::optional<std::string> to = args.Value("--to");
    if (!to) throw UsageError{"chybí volba --to"};
    if (args.Positional().empty()) throw UsageError{"chybí šarže RECEIPT;CODE[;COUNT]"};
    context.SelectStoreOption();
    GoodsTransfer transfer(context.Doc());
    if (auto refusal = transfer.FillSource(true)) return context.Refused(*refusal);
    int32_t target = TargetStore(transfer, *to);
    for (const std::string& text : args.Positional()) {
        size_t parts = std::count(text.begin(), text.end(), ';') + 1;
        std::vector<std::string> lot = SplitLine(text, parts == 3 ? 3 : 2, "RECEIPT;CODE[;COUNT]");
        size_t row = FindSourceRow(transfer, StoredNumber(lot[0], "číslo příjemky"), lot[1]);
        std::optional<std::string> count;
        if (parts == 3) count = lot[2];
        if (auto refusal = transfer.Add({row}, count)) return context.Refused(*refusal);
    }
    if (auto refusal = transfer.Run(target)) return context.Refused(*refusal);
    try {
        for (const LotKey& lot : transfer.Moved()) PrintTargetLot(context, lot);
    } catch (const DbError&) {
        return context.Refused(Refuse(2));
    }
    return kExitOk;
}

const CommandRegistration kRegistration({
    {"transfer",
     "--store S --to T LOT... --yes (LOT = RECEIPT;CODE nebo RECEIPT;CODE;COUNT)",
     {"--store", "--to"},
     Transfer},
});

}  // namespace
}  // namespace vemoly::cli
