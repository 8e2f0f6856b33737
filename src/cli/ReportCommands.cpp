// Reports and the search: each kind filled through its parameter form, as the report views
// show it, written as text, HTML, xlsx or CSV.
#include <optional>
#include <ostream>

#include "cli/Cli.h"
#include "cli/ReportArguments.h"
#include "core/reports/Report.h"
#include "core/reports/ReportTexts.h"
#include "core/reports/ReportWriters.h"

namespace vemoly::cli {
namespace {

const std::vector<std::string> kOutputOptions = {"--store", "--sort", "--format", "--out"};

// The writer of a text --format.
const TextFormat& TextFormatOf(const std::string& format) {
    if (format == "text") return kPlainFormat;
    if (format == "html") return kHtmlFormat;
    if (format == "csv") return kCsvFormat;
    throw UsageError{"neznámý formát: " + format};
}

// Fills the report (telling of the rows read on standard error when it takes long), sorts
// it by --sort and writes it in --format to --out or standard output. Without --sort the
// text formats are written as the rows are read, in the order of the fill.
int Show(Context& context, const ReportRequest& request) {
    const std::string format = context.Args().Value("--format").value_or("text");
    const std::optional<std::string> out = context.Args().Value("--out");
    if (format == "xlsx") {
        if (!out) throw UsageError{"formát xlsx potřebuje volbu --out"};
        if (!WriteXlsx(FillAsAsked(context, request), *out)) return context.Refused(Refuse(146));
        return kExitOk;
    }
    const TextFormat& text = TextFormatOf(format);
    std::optional<FilledReport> sorted;  // filled whole before anything is written
    if (context.Args().Value("--sort")) sorted = FillAsAsked(context, request);
    auto write = [&](std::ostream& stream) {
        PartWriter writer(text, stream);
        if (sorted) {
            writer.Part(*sorted);
            writer.Finish(*sorted);
            return;
        }
        writer.Finish(FillInPartsAsAsked(context, request, [&](const FilledReport& part) { writer.Part(part); }));
    };
    if (!out) {
        write(context.Out());
        return kExitOk;
    }
    if (WriteFileThrough(*out, write)) return kExitOk;
    return context.Refused(format == "html" ? Refuse(143) : RefuseWithText(report_texts::kFileFailed));
}

int Report(Context& context) {
    const int32_t kind = ReportKindOf(context.Args().At(0, "druh sestavy"));
    std::vector<std::string> allowed = kOutputOptions;
    for (const std::string& option : FormOptions(ParameterFormOf(kind))) allowed.push_back(option);
    context.Args().AllowOnly(allowed);
    context.SelectStoreOption();
    return Show(context, ReportRequestOf(context, kind));
}

std::vector<std::string> SearchValuedOptions() {
    std::vector<std::string> options = kOutputOptions;
    for (const std::string& option : SearchOptions()) options.push_back(option);
    return options;
}

int Search(Context& context) {
    context.Args().AllowOnly(SearchValuedOptions());
    context.SelectStoreOption();
    return Show(context, SearchRequestOf(context));
}

const CommandRegistration kRegistration({
    {"report",
     "DRUH --store S [--from DATUM] [--to DATUM] [--goods KÓD] [--client KÓD] [--limit N] [--date DATUM] "
     "[--sort SLOUPEC] [--format text|html|xlsx|csv] [--out SOUBOR]",
     {"--store", "--from", "--to", "--goods", "--client", "--limit", "--date", "--sort", "--format", "--out"},
     Report},
    {"search",
     "--store S [--code X] [--code-exact 0|1] [--name X] [--name-exact 0|1] [--doc X] [--doc-exact 0|1] "
     "[--note X] [--note-exact 0|1] [--total-from N] [--total-to N] [--unit-from N] [--unit-to N] "
     "[--bought-from N] [--bought-to N] [--left-from N] [--left-to N] [--issued-from N] [--issued-to N] "
     "[--date-from DATUM] [--date-to DATUM] [--sort SLOUPEC] [--format text|html|xlsx|csv] [--out SOUBOR]",
     SearchValuedOptions(), Search},
});

}  // namespace
}  // namespace vemoly::cli
