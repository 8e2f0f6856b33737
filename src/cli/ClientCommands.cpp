// The clients of a store: adding, changing, removing, listing and importing them from
// another store, through the rules of the client forms.
#include <algorithm>
#include <ostream>

#include "cli/Cli.h"
#include "core/codelists/ClientImport.h"
#include "core/codelists/Clients.h"
#include "core/store/Change.h"
#include "core/store/TextCollation.h"
#include "core/ui/TypedInput.h"

namespace vemoly::cli {
namespace {

// id, code, first name, surname, note, 1 for a current client or 0 for a former one.
void PrintClient(Context& context, const ClientRow& row) {
    context.Out() << row.id << "\t" << row.code << "\t" << row.firstName << "\t" << row.surname << "\t"
                  << OneLine(row.note) << "\t" << (row.current ? 1 : 0) << "\n";
}

ClientRow CurrentClient(Context& context, const std::string& code) {
    std::optional<ClientRow> client =
        FindCurrentClient(context.Doc().Db(), context.Doc().ActiveStoreId(), code);
    if (!client)
        throw RefusedError{
            RefuseWithText("Klient s kódem '" + code + "' není mezi aktuálními klienty vemolu.")};
    return *client;
}

// Saves through a client form and prints the client it saved.
int FinishSave(Context& context, const ClientFormAnswer& answer) {
    if (!answer.refusal) {
        const ClientNotice& saved = answer.notice;
        PrintClient(context, {saved.id, saved.code, saved.firstName, saved.surname, saved.note, true});
    }
    return context.Finish(answer.refusal);
}

int Add(Context& context) {
    context.Args().AllowOnly({"--store", "--note"});
    context.SelectStoreOption();
    ClientFields fields{context.Args().At(0, "kód klienta"), context.Args().At(1, "jméno"),
                        context.Args().At(2, "příjmení"), context.Args().Value("--note").value_or("")};
    return FinishSave(context, SaveNewClient(context.Doc().Db(), context.Doc().ActiveStoreId(), fields));
}

int Change(Context& context) {
    context.Args().AllowOnly({"--store", "--code", "--first", "--last", "--note"});
    context.SelectStoreOption();
    ClientRow client = CurrentClient(context, context.Args().At(0, "kód klienta"));
    const Arguments& args = context.Args();
    ClientFields fields{
        args.Value("--code").value_or(client.code), args.Value("--first").value_or(client.firstName),
        args.Value("--last").value_or(client.surname), args.Value("--note").value_or(client.note)};
    return FinishSave(context,
                      SaveChangedClient(context.Doc().Db(), context.Doc().ActiveStoreId(), client, fields));
}

int Remove(Context& context) {
    context.Args().AllowOnly({"--store"});
    context.SelectStoreOption();
    ClientRow client = CurrentClient(context, context.Args().At(0, "kód klienta"));
    ClientFormAnswer answer =
        RemoveClient(context.Doc().Db(), context.Ui(), context.Doc().ActiveStoreId(), client);
    client.current = false;
    if (answer.close && !answer.refusal) PrintClient(context, client);
    return context.Finish(answer.refusal);
}

int List(Context& context) {
    context.Args().AllowOnly({"--store", "--all"});
    context.SelectStoreOption();
    bool all = context.Args().Flag("--all");
    return context.Finish(RunRead(22, [&]() -> std::optional<Refusal> {
        for (const ClientRow& row : ListClients(context.Doc().Db(), context.Doc().ActiveStoreId(), !all)) {
            PrintClient(context, row);
        }
        return std::nullopt;
    }));
}

DuplicateAnswer DuplicateOption(const Arguments& args) {
    std::string answer = args.Value("--on-duplicate").value_or("skip-all");
    if (answer == "skip") return DuplicateAnswer::SkipOne;
    if (answer == "skip-all") return DuplicateAnswer::SkipAll;
    throw UsageError{"--on-duplicate bere skip nebo skip-all"};
}

int Import(Context& context) {
    context.Args().AllowOnly({"--store", "--from", "--on-duplicate"});
    context.Ui().duplicateAnswer = DuplicateOption(context.Args());
    std::string from = context.Args().Value("--from").value_or("");
    if (from.empty()) throw UsageError{"chybí volba --from"};
    std::vector<std::string> codes = context.Args().Positional();
    if (codes.empty()) throw UsageError{"chybí kódy importovaných klientů"};
    context.SelectStoreOption();
    ClientImport import(context.Doc().Db(), context.Doc().ActiveStoreId());
    std::vector<StoreEntry> stores = import.SourceStores();
    auto source =
        std::find_if(stores.begin(), stores.end(), [&](auto& s) { return EqualIgnoringCase(s.name, from); });
    if (source == stores.end())
        throw RefusedError{RefuseWithText("Vemol '" + from + "' nelze zvolit jako zdroj importu.")};
    if (auto refusal = import.ChooseSource(source->id)) return context.Refused(*refusal);
    // The import takes the lower list from its top and every addition goes to the top, so
    // the codes are added last first to be imported in the order given.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        const std::vector<ClientRow>& available = import.Available();
        auto row = std::find_if(available.begin(), available.end(), [&](const ClientRow& client) {
            return EqualIgnoringCase(client.code, *code);
        });
        if (row == available.end()) {
            throw RefusedError{
                RefuseWithText("Klient s kódem '" + *code + "' není mezi klienty vemolu '" + from + "'.")};
        }
        import.Add({static_cast<size_t>(row - available.begin())});
    }
    std::vector<ClientRow> imported;
    ClientFormAnswer answer = import.Run(context.Ui(), imported);
    for (const ClientRow& row : imported) PrintClient(context, row);
    return context.Finish(answer.refusal);
}

const CommandRegistration kRegistration({
    {"client add", "--store S KÓD JMÉNO PŘÍJMENÍ [--note TEXT]", {"--store", "--note"}, Add},
    {"client change",
     "--store S KÓD [--code NOVÝ] [--first TEXT] [--last TEXT] [--note TEXT]",
     {"--store", "--code", "--first", "--last", "--note"},
     Change},
    {"client remove", "--store S KÓD --yes", {"--store"}, Remove},
    {"client list", "--store S [--all]", {"--store"}, List},
    {"client import",
     "--store S --from JINÝ KÓD... [--on-duplicate skip|skip-all]",
     {"--store", "--from", "--on-duplicate"},
     Import},
});

}  // namespace
}  // namespace vemoly::cli
