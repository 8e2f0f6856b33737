// Stores: adding, changing, deleting with all their content, listing, the default store.
#include <ostream>

#include "cli/Cli.h"
#include "core/codelists/Stores.h"
#include "core/store/Change.h"
#include "core/store/Counters.h"
#include "core/store/TextCollation.h"
#include "core/ui/TypedInput.h"

namespace vemoly::cli {
namespace {

void Finished(const std::optional<Refusal>& refusal) {
    if (refusal) throw RefusedError{*refusal};
}

int32_t DefaultStore(Context& context) {
    int32_t store = kNoStore;
    Finished(RunRead(15, [&]() -> std::optional<Refusal> {
        store = ReadDefaultStore(context.Doc().Db());
        return std::nullopt;
    }));
    return store;
}

void PrintStore(Context& context, const StoreEntry& store, int32_t defaultStore) {
    context.Out() << store.id << "\t" << OneLine(store.name) << "\t" << OneLine(store.note) << "\t"
                  << (store.id == defaultStore ? 1 : 0) << "\n";
}

// The store of that name as the lists show it; message 16 when there is none.
StoreEntry FindStore(Context& context, const std::string& name) {
    std::vector<StoreEntry> stores;
    Finished(ListStores(context.Doc().Db(), stores));
    for (const StoreEntry& store : stores) {
        if (EqualIgnoringCase(store.name, Trim(name))) return store;
    }
    throw RefusedError{Refuse(16)};
}

int Add(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly({"--note", "--default"});
    StoreInput input{args.At(0, "název vemolu"), args.Value("--note").value_or(""), args.Flag("--default")};
    StoreEntry created;
    Finished(CreateStore(context.Doc().Db(), input, created));
    PrintStore(context, created, DefaultStore(context));
    return kExitOk;
}

int Change(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly({"--name", "--note", "--default", "--no-default"});
    if (args.Flag("--default") && args.Flag("--no-default"))
        throw UsageError{"--default a --no-default spolu"};
    StoreEntry store = FindStore(context, args.At(0, "název vemolu"));
    int32_t currentDefault = DefaultStore(context);
    StoreInput input{args.Value("--name").value_or(store.name), args.Value("--note").value_or(store.note),
                     store.id == currentDefault};
    if (args.Flag("--default")) input.makeDefault = true;
    if (args.Flag("--no-default")) input.makeDefault = false;
    StoreEntry changed;
    Finished(ChangeStore(context.Doc().Db(), &store, input, currentDefault, changed));
    PrintStore(context, changed, DefaultStore(context));
    return kExitOk;
}

int Delete(Context& context) {
    context.Args().AllowOnly({});
    StoreEntry store = FindStore(context, context.Args().At(0, "název vemolu"));
    if (!ConfirmStoreDeletion(context.Ui(), store)) return context.Finish(std::nullopt);
    return context.Finish(DeleteStore(context.Doc().Db(), store.id));
}

int List(Context& context) {
    context.Args().AllowOnly({});
    std::vector<StoreEntry> stores;
    Finished(ListStores(context.Doc().Db(), stores));
    int32_t defaultStore = DefaultStore(context);
    for (const StoreEntry& store : stores) PrintStore(context, store, defaultStore);
    return kExitOk;
}

// Without arguments prints the default store; with a name or --none sets it.
int Default(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly({"--none"});
    bool none = args.Flag("--none");
    bool named = !args.Positional().empty();
    if (none && named) throw UsageError{"název vemolu a --none spolu"};
    if (!none && !named) {
        int32_t defaultStore = DefaultStore(context);
        std::vector<StoreEntry> stores;
        Finished(ListStores(context.Doc().Db(), stores));
        for (const StoreEntry& store : stores) {
            if (store.id == defaultStore) PrintStore(context, store, defaultStore);
        }
        return kExitOk;
    }
    int32_t storeId = none ? kNoStore : FindStore(context, args.At(0, "název vemolu")).id;
    Database& db = context.Doc().Db();
    return context.Finish(RunChange(db, 15, [&]() -> std::optional<Refusal> {
        WriteDefaultStore(db, storeId);
        return std::nullopt;
    }));
}

const CommandRegistration kRegistration({
    {"store add", "NAME [--note TEXT] [--default]", {"--note"}, Add},
    {"store change",
     "NAME [--name NEW] [--note TEXT] [--default | --no-default]",
     {"--name", "--note"},
     Change},
    {"store delete", "NAME --yes", {}, Delete},
    {"store list", "", {}, List},
    {"store default", "[NAME | --none]", {}, Default},
});

}  // namespace
}  // namespace vemoly::cli
