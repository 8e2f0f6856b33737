// The printouts as PDF files: the reports and the search result, the slips, the store and
// client lists and the stock cards, painted by the same print jobs as the program's
// printing, on Qt's offscreen platform. Each prints the number of pages written.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/Cli.h"
#include "cli/CliTexts.h"
#include "cli/MovementArguments.h"
#include "cli/PrintOptions.h"
#include "cli/ReportArguments.h"
#include "cli/paint/OffscreenQt.h"
#include "cli/paint/PaintCommands.h"
#include "core/app/SettingsFile.h"
#include "core/codelists/Clients.h"
#include "core/codelists/Stores.h"
#include "core/printing/Printouts.h"
#include "core/printing/Reminders.h"
#include "core/printing/ReportPrint.h"
#include "core/printing/StockCards.h"
#include "core/reports/ReportViewRules.h"
#include "core/store/DateValue.h"
#include "paint/printing/PdfOutput.h"
#include "paint/printing/Printouts.h"

namespace vemoly::cli::painted {
namespace {

// Writes the job to the file of --pdf on the paper of --paper and prints the page count.
int Write(Context& context, paint::PrintJob& job) {
    std::optional<std::string> path = context.Args().Value("--pdf");
    if (!path) throw UsageError{"chybí volba --pdf"};
    std::optional<paint::Paper> paper = paint::PaperByName(context.Args().Value("--paper").value_or("A4"));
    if (!paper) throw UsageError{"volba --paper má hodnotu A4, A5 nebo Letter"};
    int pages = 0;
    ProgressThrottle throttle;
    auto painted = [&](int page) {
        if (throttle.Due()) context.Err() << texts::kPagesPrinted << page << texts::kPagesPrintedOf << job.PageCount() << "\n";
    };
    if (std::optional<Refusal> refusal = paint::WritePdf(job, *path, *paper, pages, painted))
        return context.Refused(*refusal);
    context.Out() << pages << "\n";
    return kExitOk;
}

int WriteTable(Context& context, const TablePrintout& printout) {
    OffscreenQt qt;
    std::unique_ptr<paint::PrintJob> job = paint::TableJob(printout);
    return Write(context, *job);
}

int PrintSlip(Context& context, bool receipt) {
    context.Args().AllowOnly(WithPdfOptions({"--store"}));
    context.SelectStoreOption();
    const char* what = receipt ? "číslo příjemky" : "číslo výdejky";
    int32_t number = StoredNumber(context.Args().At(0, what), what);
    CVemolDoc& doc = context.Doc();
    TablePrintout slip;
    std::optional<Refusal> refusal = receipt ? ReadReceiptSlip(doc.Db(), doc.Active(), number, slip)
                                             : ReadIssueSlip(doc.Db(), doc.Active(), number, slip);
    if (refusal) return context.Refused(*refusal);
    return WriteTable(context, slip);
}

}  // namespace

int PrintReceipt(Context& context) { return PrintSlip(context, true); }
int PrintIssue(Context& context) { return PrintSlip(context, false); }

int PrintStores(Context& context) {
    context.Args().AllowOnly(PdfOptions());
    std::vector<StoreEntry> stores;
    if (std::optional<Refusal> refusal = ListStores(context.Doc().Db(), stores))
        return context.Refused(*refusal);
    std::vector<std::vector<std::string>> rows;
    rows.reserve(stores.size());
    for (const StoreEntry& store : stores) rows.push_back({store.name, store.note});
    return WriteTable(context, ListPrintout(ListPrintoutKind::Stores, std::move(rows)));
}

int PrintClients(Context& context) {
    context.Args().AllowOnly(WithPdfOptions({"--store", "--all"}));
    context.SelectStoreOption();
    std::vector<ClientRow> clients;
    try {
        clients =
            ListClients(context.Doc().Db(), context.Doc().ActiveStoreId(), !context.Args().Flag("--all"));
    } catch (const DbError&) {
        return context.Refused(Refuse(22));
    }
    std::vector<std::vector<std::string>> rows;
    rows.reserve(clients.size());
    for (const ClientRow& client : clients)
        rows.push_back({client.code, client.firstName, client.surname, client.note});
    return WriteTable(context, ListPrintout(ListPrintoutKind::Clients, std::move(rows)));
}

namespace {

std::string UserName(const Context& context) {
    return ReadSettings(SettingsPath(context.Directory())).value_or(Settings{}).userName;
}

// --row-font and --header-font: "FAMILY,PT" with the size in points, the weight kept.
FontSpec FontOption(const Arguments& args, const char* option, FontSpec font) {
    std::optional<std::string> value = args.Value(option);
    if (!value) return font;
    size_t comma = value->rfind(',');
    char* end = nullptr;
    double points = comma == std::string::npos ? 0 : std::strtod(value->c_str() + comma + 1, &end);
    if (comma == 0 || comma == std::string::npos || *end != '\0' || points < 1 || points > 500)
        throw UsageError{std::string("volba ") + option + " má tvar \"PÍSMO,VELIKOST\""};
    font.family = value->substr(0, comma);
    font.tenthsOfPoint = static_cast<int>(std::lround(points * 10));
    return font;
}

// --columns "0,1,4": the ticked boxes of the class's dialog; without it its initial ticks.
std::vector<bool> ColumnsOption(const Arguments& args, const FilledReport& report) {
    std::vector<bool> ticks = InitialTicks(report);
    std::optional<std::string> value = args.Value("--columns");
    if (!value) return ticks;
    std::fill(ticks.begin(), ticks.end(), false);
    std::stringstream words(*value);
    for (std::string word; std::getline(words, word, ',');) {
        char* end = nullptr;
        long box = std::strtol(word.c_str(), &end, 10);
        if (word.empty() || *end != '\0' || box < 0 || box >= static_cast<long>(ticks.size()))
            throw UsageError{"sloupec " + word + " sestava k tisku nenabízí (0 až " +
                             std::to_string(ticks.size() - 1) + ")"};
        ticks[static_cast<size_t>(box)] = true;
    }
    return ticks;
}

int WriteReport(Context& context, const ReportRequest& request) {
    ReportWalk walk;
    WalkAsAsked(context, request, walk);
    const FilledReport& report = walk.Report();
    const Arguments& args = context.Args();
    PrintFonts fonts = StandardPrintFonts();
    std::optional<ReportPrintSettings> settings = ConfirmPrintSettings(
        args.Value("--title").value_or(report.title), ColumnsOption(args, report),
        FontOption(args, "--header-font", fonts.header), FontOption(args, "--row-font", fonts.body));
    if (!settings) throw UsageError{"volba --columns nevybrala žádný sloupec"};
    std::vector<int> widths;
    widths.reserve(report.columns.size());
    for (const ReportColumn& column : report.columns) widths.push_back(column.defaultWidth);
    OffscreenQt qt;
    std::unique_ptr<paint::PrintJob> job =
        paint::ReportJob(walk, std::move(widths), std::move(*settings), UserName(context));
    return Write(context, *job);
}

}  // namespace

int PrintReport(Context& context) {
    const int32_t kind = ReportKindOf(context.Args().At(0, "druh sestavy"));
    context.Args().AllowOnly(Joined(ReportPrintOptions(), FormOptions(ParameterFormOf(kind))));
    context.SelectStoreOption();
    return WriteReport(context, ReportRequestOf(context, kind));
}

int PrintSearch(Context& context) {
    context.Args().AllowOnly(Joined(ReportPrintOptions(), SearchOptions()));
    context.SelectStoreOption();
    return WriteReport(context, SearchRequestOf(context));
}

namespace {

// The lots given as "RECEIPT;CODE" with the receipt number as shown.
std::vector<LotKey> ChosenLots(Context& context) {
    std::vector<LotKey> lots;
    CVemolDoc& doc = context.Doc();
    for (const std::string& word : context.Args().Positional()) {
        std::vector<std::string> parts = SplitLine(word, 2, "PŘÍJEMKA;KÓD");
        int32_t receipt = StoredNumber(parts[0], "číslo příjemky");
        std::optional<LotKey> lot;
        try {
            lot = FindReceiptLot(doc.Db(), doc.ActiveStoreId(), receipt, parts[1]);
        } catch (const DbError&) {
            throw RefusedError{Refuse(123)};
        }
        if (!lot) throw RefusedError{Refuse(125)};
        lots.push_back(*lot);
    }
    if (std::optional<Refusal> refusal = CheckCardChoice(lots.size())) throw RefusedError{*refusal};
    return lots;
}

}  // namespace

int PrintCards(Context& context) {
    Arguments& args = context.Args();
    args.AllowOnly(WithPdfOptions({"--store", "--filled", "--headers", "--empty"}));
    int kinds = args.Flag("--filled") + args.Flag("--headers") + args.Flag("--empty");
    if (kinds != 1) throw UsageError{"zadejte právě jednu z voleb --filled, --headers, --empty"};
    CardKind kind = args.Flag("--filled")    ? CardKind::Filled
                    : args.Flag("--headers") ? CardKind::Headers
                                             : CardKind::Empty;
    std::vector<StockCard> cards;
    if (kind != CardKind::Empty) {
        context.SelectStoreOption();
        std::vector<LotKey> lots = ChosenLots(context);
        if (auto refusal =
                ReadStockCards(context.Doc().Db(), context.Doc().ActiveStoreId(), lots, kind, cards))
            return context.Refused(*refusal);
    } else if (!args.Positional().empty()) {
        throw UsageError{"prázdné karty se tisknou bez výběru zboží"};
    }
    OffscreenQt qt;
    std::unique_ptr<paint::PrintJob> job = paint::CardJob(kind, std::move(cards), UserName(context));
    return Write(context, *job);
}

int PrintReminders(Context& context) {
    context.Args().AllowOnly(WithPdfOptions({"--store", "--date", "--client"}));
    context.SelectStoreOption();
    ReminderRequest request;
    request.userName = UserName(context);
    if (auto refusal = ReadReminderFields(context.Args().Value("--date").value_or(DisplayDate(TodayValue())),
                                          context.Args().Value("--client").value_or(""), request))
        return context.Refused(*refusal);
    std::vector<TablePrintout> letters;
    CVemolDoc& doc = context.Doc();
    if (auto refusal = ReadReminders(doc.Db(), doc.Active(), request, letters))
        return context.Refused(*refusal);
    OffscreenQt qt;
    std::unique_ptr<paint::PrintJob> job = paint::TablesJob(std::move(letters));
    return Write(context, *job);
}

}  // namespace vemoly::cli::painted
