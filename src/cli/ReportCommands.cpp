// Reports and the search: each kind filled through its parameter form, as the report views
// show it, written as text, HTML, xlsx or CSV.
#include <ostream>

#include "cli/Cli.h"
#include "core/reports/Report.h"
#include "core/reports/ReportTexts.h"
#include "core/reports/ReportWriters.h"

namespace vemoly::cli {
namespace {

const std::vector<std::string> kOutputOptions = {"--store", "--sort", "--format", "--out"};

// The options of a kind's parameter form.
std::vector<std::string> FormOptions(ParameterForm form) {
    switch (form) {
    case ParameterForm::Movement:
    case ParameterForm::Receipt:
    case ParameterForm::Clients:
        return {"--from", "--to", "--goods"};
    case ParameterForm::Issue:
        return {"--from", "--to", "--goods", "--client"};
    case ParameterForm::Limit:
        return {"--limit"};
    case ParameterForm::Overdue:
        return {"--date"};
    default:
        return {};
    }
}

int32_t ReportKind(const std::string& text) {
    std::optional<int32_t> kind = ReadInteger(text, 3, 23);
    if (!kind || !IsReportKind(*kind) || *kind == kSearchResultKind) throw UsageError{"neznámý druh sestavy: " + text};
    return *kind;
}

std::string OptionOrEmpty(Context& context, const char* option) { return context.Args().Value(option).value_or(""); }

// The parameters as the kind's form accepts them; a refusal stops the command.
ReportParameters FormParameters(Context& context, int32_t kind) {
    auto refuseIf = [](const std::optional<Refusal>& refusal) {
        if (refusal) throw RefusedError{*refusal};
    };
    const ParameterForm form = ParameterFormOf(kind);
    switch (form) {
    case ParameterForm::Movement:
    case ParameterForm::Receipt:
    case ParameterForm::Issue:
    case ParameterForm::Clients: {
        PeriodParametersForm period(*PeriodFormOf(kind));
        PeriodInput input{OptionOrEmpty(context, "--from"), OptionOrEmpty(context, "--to"),
                          OptionOrEmpty(context, "--goods"), OptionOrEmpty(context, "--client")};
        refuseIf(period.Accept(context.Doc().Db(), context.Doc().ActiveStoreId(), input));
        return period.Parameters();
    }
    case ParameterForm::Limit: {
        std::optional<std::string> text = context.Args().Value("--limit");
        if (!text) throw UsageError{"chybí volba --limit"};
        LimitParametersForm limit;
        refuseIf(limit.Accept(*text));
        return limit.Parameters();
    }
    case ParameterForm::Overdue: {
        std::string text = context.Args().Value("--date").value_or(OverdueParametersForm::InitialDate());
        OverdueParametersForm overdue;
        refuseIf(overdue.Accept(text));
        return overdue.Parameters();
    }
    default:
        return {};
    }
}

// Fills the report (telling of the rows read on standard error when it takes long), sorts
// it by --sort and writes it in --format to --out or standard output.
int Show(Context& context, const ReportRequest& request) {
    ProgressThrottle throttle;
    FillAnswer answer = FillReport(context.Doc().Db(), context.Doc().ActiveStoreId(), request, [&](int64_t rowsRead) {
        if (throttle.Due()) context.Err() << "načteno záznamů: " << rowsRead << "\n";
    });
    if (answer.refusal) return context.Refused(*answer.refusal);
    FilledReport& report = answer.report;
    if (std::optional<std::string> sort = context.Args().Value("--sort")) {
        const auto last = static_cast<int32_t>(report.columns.size()) - 1;
        std::optional<int32_t> column = ReadInteger(*sort, 0, last);
        if (!column) throw UsageError{"neplatný sloupec řazení: " + *sort};
        SortByColumn(report, *column);
    }
    const std::string format = context.Args().Value("--format").value_or("text");
    const std::optional<std::string> out = context.Args().Value("--out");
    if (format == "xlsx") {
        if (!out) throw UsageError{"formát xlsx potřebuje volbu --out"};
        if (!WriteXlsx(report, *out)) return context.Refused(Refuse(146));
        return kExitOk;
    }
    std::string bytes;
    if (format == "text") {
        bytes = PlainText(report);
    } else if (format == "html") {
        bytes = HtmlText(report);
    } else if (format == "csv") {
        bytes = CsvText(report);
    } else {
        throw UsageError{"neznámý formát: " + format};
    }
    if (!out) {
        context.Out() << bytes;
    } else if (!WriteWholeFile(*out, bytes)) {
        return context.Refused(format == "html" ? Refuse(143) : RefuseWithText(report_texts::kFileFailed));
    }
    return kExitOk;
}

int Report(Context& context) {
    const int32_t kind = ReportKind(context.Args().At(0, "druh sestavy"));
    std::vector<std::string> allowed = kOutputOptions;
    for (const std::string& option : FormOptions(ParameterFormOf(kind))) allowed.push_back(option);
    context.Args().AllowOnly(allowed);
    context.SelectStoreOption();
    return Show(context, {kind, kInputViewKind, FormParameters(context, kind)});
}

struct SearchOption {
    const char* name;
    SearchField field;
};

constexpr SearchOption kSearchTexts[] = {
    {"--code", SearchField::Code},           {"--name", SearchField::Name},
    {"--doc", SearchField::Document},        {"--note", SearchField::Note},
    {"--total-from", SearchField::TotalFrom}, {"--total-to", SearchField::TotalTo},
    {"--unit-from", SearchField::UnitFrom},   {"--unit-to", SearchField::UnitTo},
    {"--bought-from", SearchField::BoughtFrom}, {"--bought-to", SearchField::BoughtTo},
    {"--left-from", SearchField::LeftFrom},   {"--left-to", SearchField::LeftTo},
    {"--issued-from", SearchField::IssuedFrom}, {"--issued-to", SearchField::IssuedTo},
    {"--date-from", SearchField::DateFrom},   {"--date-to", SearchField::DateTo},
};

struct ExactOption {
    const char* name;
    bool SearchInput::*flag;
};

constexpr ExactOption kExactOptions[] = {
    {"--code-exact", &SearchInput::codeExact},
    {"--name-exact", &SearchInput::nameExact},
    {"--doc-exact", &SearchInput::documentExact},
    {"--note-exact", &SearchInput::noteExact},
};

std::vector<std::string> SearchValuedOptions() {
    std::vector<std::string> options = kOutputOptions;
    for (const SearchOption& option : kSearchTexts) options.push_back(option.name);
    for (const ExactOption& option : kExactOptions) options.push_back(option.name);
    return options;
}

int Search(Context& context) {
    context.Args().AllowOnly(SearchValuedOptions());
    context.SelectStoreOption();
    SearchInput input = SearchForm::InitialInput();
    for (const SearchOption& option : kSearchTexts) input[option.field] = OptionOrEmpty(context, option.name);
    for (const ExactOption& option : kExactOptions) {
        std::optional<std::string> value = context.Args().Value(option.name);
        if (!value) continue;
        if (*value != "0" && *value != "1") throw UsageError{std::string(option.name) + " bere 0 nebo 1"};
        input.*option.flag = *value == "1";
    }
    SearchForm form;
    if (std::optional<Refusal> refusal = form.Build(input)) return context.Refused(*refusal);
    return Show(context, {kSearchResultKind, kSearchViewKind, form.Query()});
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
