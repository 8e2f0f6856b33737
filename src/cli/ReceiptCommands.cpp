// Receipts and issues from the shell: the entries go through the receipt and issue cards'
// own rules, in the order given. The command line prints no slips.
#include <ostream>

#include "cli/Cli.h"
#include "cli/MovementArguments.h"
#include "core/stock/IssueCard.h"
#include "core/stock/LotRecords.h"
#include "core/stock/MovementLists.h"
#include "core/stock/ReceiptCard.h"
#include "core/stock/ReceiptIssueTexts.h"
#include "core/stock/StockByDate.h"
#include "core/store/Change.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"

namespace vemoly::cli {
namespace {

constexpr int kStockReadError = 54;

// "A;B;C" split at its first `parts - 1` semicolons, so the last part may hold more.
std::vector<std::string> SplitItem(const std::string& item, size_t parts) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (fields.size() + 1 < parts) {
        size_t semicolon = item.find(';', start);
        if (semicolon == std::string::npos) break;
        fields.push_back(item.substr(start, semicolon - start));
        start = semicolon + 1;
    }
    fields.push_back(item.substr(start));
    return fields;
}

void Require(const std::optional<Refusal>& refusal) {
    if (refusal) throw RefusedError{*refusal};
}

ReceiptEntryInput ReceiptItem(ReceiptCard& card, const std::string& item, const std::string& document) {
    std::vector<std::string> fields = SplitItem(item, 5);
    if (fields.size() < 4) throw UsageError{"položka příjmu není KÓD;NÁZEV;POČET;CENA[;POZNÁMKA]: " + item};
    bool topUp = !fields[0].empty() && fields[0][0] == '+';
    ReceiptEntryInput input{
        topUp ? fields[0].substr(1) : fields[0], fields[1], fields[3], fields[2], document,
        fields.size() > 4 ? fields[4] : "",      topUp};
    if (topUp) {
        GoodsLookup found = card.Lookup(input.code);
        Require(found.refusal);
        input.code = found.code;
        input.name = found.name;
    }
    return input;
}

int Receive(Context& context) {
    context.Args().AllowOnly({"--store", "--date", "--doc", "--into"});
    context.SelectStoreOption();
    std::string date = context.Args().Value("--date").value_or("");
    std::string document = context.Args().Value("--doc").value_or("");
    std::optional<std::string> into = context.Args().Value("--into");
    if (context.Args().Positional().empty()) throw UsageError{"chybí položky příjmu"};
    std::optional<int32_t> intoNumber;
    if (into) intoNumber = StoredNumber(*into, "číslo příjemky");

    ReceiptCard card(context.Doc());
    for (const std::string& item : context.Args().Positional())
        Require(card.AddEntry(ReceiptItem(card, item, document)));
    SaveOutcome outcome;
    if (intoNumber) {
        Require(card.CheckBeforeSave(date));
        std::optional<ExistingReceipt> receipt;
        Require(RunRead(36, [&]() -> std::optional<Refusal> {
            receipt = FindReceipt(context.Doc().Db(), context.Doc().ActiveStoreId(), *intoNumber);
            if (!receipt) return RefuseWithText(texts::kNoSuchReceipt);
            return std::nullopt;
        }));
        outcome = card.SaveInto(*receipt);
    } else {
        outcome = card.SaveNew(date);
    }
    Require(outcome.refusal);
    context.Out() << ShownNumber(outcome.number) << "\n";
    return kExitOk;
}

IssueEntryInput IssueLine(IssueCard& card, const std::string& line, const std::string& date,
                          const std::string& returnBy) {
    std::vector<std::string> fields = SplitItem(line, 4);
    if (fields.size() < 3) throw UsageError{"položka výdeje není KÓD;PŘÍJEMKA;POČET[;POZNÁMKA]: " + line};
    int32_t receipt = StoredNumber(fields[1], "číslo příjemky");
    Require(card.Lookup(fields[0]).refusal);
    std::optional<size_t> lotRow;
    for (size_t row = 0; row < card.Lots().size(); ++row)
        if (card.Lots()[row].receipt == receipt) lotRow = row;
    return {fields[2], fields.size() > 3 ? fields[3] : "", date, returnBy, lotRow};
}

int Issue(Context& context) {
    context.Args().AllowOnly({"--store", "--client", "--date", "--return-by"});
    context.SelectStoreOption();
    std::string client = context.Args().Value("--client").value_or("");
    std::string date = context.Args().Value("--date").value_or("");
    std::string returnBy = context.Args().Value("--return-by").value_or("");
    if (context.Args().Positional().empty()) throw UsageError{"chybí položky výdeje"};

    IssueCard card(context.Doc());
    for (const std::string& line : context.Args().Positional())
        Require(card.AddEntry(IssueLine(card, line, date, returnBy)));
    SaveOutcome outcome = card.Save(client);
    Require(outcome.refusal);
    context.Out() << ShownNumber(outcome.number) << "\n";
    return kExitOk;
}

int Stock(Context& context) {
    context.Args().AllowOnly({"--store"});
    context.SelectStoreOption();
    const std::string& code = context.Args().At(0, "kód zboží");
    int32_t receipt = StoredNumber(context.Args().At(1, "číslo příjemky"), "číslo příjemky");
    std::optional<CalendarDate> date = ParseDate(context.Args().At(2, "datum"));
    if (!date) throw RefusedError{Refuse(154)};
    std::optional<double> stock;
    Require(RunRead(kStockReadError, [&]() -> std::optional<Refusal> {
        Database& db = context.Doc().Db();
        std::optional<int32_t> goodsId = GoodsIdOfCode(db, context.Doc().ActiveStoreId(), Trim(code));
        if (!goodsId) return Refuse(53);
        LotKey key{context.Doc().ActiveStoreId(), *goodsId, receipt};
        CSetVeci lot(db);
        if (!OpenLot(lot, key)) return RefuseWithText(texts::kNoSuchLot);
        stock = StockOnDay(db, key, DateValue(*date));
        return std::nullopt;
    }));
    context.Out() << FormatAmount(stock.value_or(0)) << "\n";
    return kExitOk;
}

// The day of `lots --date D`, whose stock each lot then shows in a last column.
std::optional<int32_t> LotsDay(Context& context) {
    std::optional<std::string> text = context.Args().Value("--date");
    if (!text) return std::nullopt;
    std::optional<CalendarDate> date = ParseDate(Trim(*text));
    if (!date) throw RefusedError{Refuse(154)};
    return DateValue(*date);
}

int Lots(Context& context) {
    context.Args().AllowOnly({"--store", "--date"});
    context.SelectStoreOption();
    std::optional<int32_t> day = LotsDay(context);
    std::string sql = "SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ?";
    SqlParams params{context.Doc().ActiveStoreId()};
    if (!context.Args().Positional().empty()) {
        sql += " AND VECI.KOD = ?";
        params.emplace_back(Trim(context.Args().At(0, "kód zboží")));
    }
    std::ostream& out = context.Out();
    Require(RunRead(kStockReadError, [&]() -> std::optional<Refusal> {
        CSetVeci veci(context.Doc().Db());
        // "+": a code is found through its index, and its few lots sorted after.
        veci.Open(sql + " ORDER BY +VECI.ID_VECI_VECI, VECI.ID_VECI_NAKUP", params);
        for (; !veci.IsEOF(); veci.MoveNext()) {
            std::vector<std::string> fields{std::to_string(veci.m_ID_VECI_VECI), OneLine(veci.m_KOD),
                                            OneLine(veci.m_NAZEV), ShownNumber(veci.m_ID_VECI_NAKUP),
                                            DisplayDate(veci.m_DATUM), FormatAmount(veci.m_KOUPENO_KUSU),
                                            FormatAmount(veci.m_CENA_CELKEM / veci.m_KOUPENO_KUSU),
                                            FormatAmount(veci.m_ZUSTATEK), OneLine(veci.m_DOKLAD),
                                            OneLine(veci.m_POZNAMKA)};
            if (day) {
                LotKey key{context.Doc().ActiveStoreId(), veci.m_ID_VECI_VECI, veci.m_ID_VECI_NAKUP};
                fields.push_back(FormatAmount(StockOnDay(context.Doc().Db(), key, *day).value_or(0)));
            }
            out << TabLine(fields);
        }
        return std::nullopt;
    }));
    return kExitOk;
}

const CommandRegistration kRegistration({
    {"receive",
     "--store S --date D [--doc TEXT] [--into N] ITEM...",
     {"--store", "--date", "--doc", "--into"},
     Receive},
    {"issue",
     "--store S --client CODE --date D [--return-by D] LINE...",
     {"--store", "--client", "--date", "--return-by"},
     Issue},
    {"stock", "--store S CODE RECEIPT DATE", {"--store"}, Stock},
    {"lots", "--store S [--date D] [CODE]", {"--store", "--date"}, Lots},
});

}  // namespace
}  // namespace vemoly::cli
