#include "cli/ReportArguments.h"

#include "cli/CliTexts.h"

namespace vemoly::cli {
namespace {

std::string OptionOrEmpty(Context& context, const char* option) {
    return context.Args().Value(option).value_or("");
}

void RefuseIf(const std::optional<Refusal>& refusal) {
    if (refusal) throw RefusedError{*refusal};
}

// The parameters as the kind's form accepts them.
ReportParameters FormParameters(Context& context, int32_t kind) {
    switch (ParameterFormOf(kind)) {
        case ParameterForm::Movement:
        case ParameterForm::Receipt:
        case ParameterForm::Issue:
        case ParameterForm::Clients: {
            PeriodParametersForm period(*PeriodFormOf(kind));
            PeriodInput input{OptionOrEmpty(context, "--from"), OptionOrEmpty(context, "--to"),
                              OptionOrEmpty(context, "--goods"), OptionOrEmpty(context, "--client")};
            RefuseIf(period.Accept(context.Doc().Db(), context.Doc().ActiveStoreId(), input));
            return period.Parameters();
        }
        case ParameterForm::Limit: {
            std::optional<std::string> text = context.Args().Value("--limit");
            if (!text) throw UsageError{"chybí volba --limit"};
            LimitParametersForm limit;
            RefuseIf(limit.Accept(*text));
            return limit.Parameters();
        }
        case ParameterForm::Overdue: {
            std::string text = context.Args().Value("--date").value_or(OverdueParametersForm::InitialDate());
            OverdueParametersForm overdue;
            RefuseIf(overdue.Accept(text));
            return overdue.Parameters();
        }
        default:
            return {};
    }
}

struct SearchOption {
    const char* name;
    SearchField field;
};

constexpr SearchOption kSearchTexts[] = {
    {"--code", SearchField::Code},
    {"--name", SearchField::Name},
    {"--doc", SearchField::Document},
    {"--note", SearchField::Note},
    {"--total-from", SearchField::TotalFrom},
    {"--total-to", SearchField::TotalTo},
    {"--unit-from", SearchField::UnitFrom},
    {"--unit-to", SearchField::UnitTo},
    {"--bought-from", SearchField::BoughtFrom},
    {"--bought-to", SearchField::BoughtTo},
    {"--left-from", SearchField::LeftFrom},
    {"--left-to", SearchField::LeftTo},
    {"--issued-from", SearchField::IssuedFrom},
    {"--issued-to", SearchField::IssuedTo},
    {"--date-from", SearchField::DateFrom},
    {"--date-to", SearchField::DateTo},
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

}  // namespace

int32_t ReportKindOf(const std::string& text) {
    std::optional<int32_t> kind = ReadInteger(text, 3, 23);
    if (!kind || !IsReportKind(*kind) || *kind == kSearchResultKind)
        throw UsageError{"neznámý druh sestavy: " + text};
    return *kind;
}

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

std::vector<std::string> SearchOptions() {
    std::vector<std::string> options;
    for (const SearchOption& option : kSearchTexts) options.push_back(option.name);
    for (const ExactOption& option : kExactOptions) options.push_back(option.name);
    return options;
}

ReportRequest ReportRequestOf(Context& context, int32_t kind) {
    return {kind, kInputViewKind, FormParameters(context, kind)};
}

ReportRequest SearchRequestOf(Context& context) {
    SearchInput input = SearchForm::InitialInput();
    for (const SearchOption& option : kSearchTexts) input[option.field] = OptionOrEmpty(context, option.name);
    for (const ExactOption& option : kExactOptions) {
        std::optional<std::string> value = context.Args().Value(option.name);
        if (!value) continue;
        if (*value != "0" && *value != "1") throw UsageError{std::string(option.name) + " bere 0 nebo 1"};
        input.*option.flag = *value == "1";
    }
    SearchForm form;
    RefuseIf(form.Build(input));
    return {kSearchResultKind, kSearchViewKind, form.Query()};
}

namespace {

// The rows read, told on standard error once the fill takes long.
FillProgress ToldProgress(Context& context, ProgressThrottle& throttle) {
    return [&context, &throttle](int64_t rowsRead) {
        if (throttle.Due()) context.Err() << texts::kRowsRead << rowsRead << "\n";
    };
}

}  // namespace

FilledReport FillInPartsAsAsked(Context& context, const ReportRequest& request, const ReportPart& part) {
    ProgressThrottle throttle;
    FillAnswer answer = FillReportInParts(context.Doc().Db(), context.Doc().ActiveStoreId(), request, part,
                                          ToldProgress(context, throttle));
    RefuseIf(answer.refusal);
    return std::move(answer.report);
}

FilledReport FillAsAsked(Context& context, const ReportRequest& request) {
    ProgressThrottle throttle;
    FillAnswer answer =
        FillReport(context.Doc().Db(), context.Doc().ActiveStoreId(), request, ToldProgress(context, throttle));
    RefuseIf(answer.refusal);
    FilledReport& report = answer.report;
    if (std::optional<std::string> sort = context.Args().Value("--sort")) {
        const auto last = static_cast<int32_t>(report.columns.size()) - 1;
        std::optional<int32_t> column = ReadInteger(*sort, 0, last);
        if (!column) throw UsageError{"neplatný sloupec řazení: " + *sort};
        SortByColumn(report, *column);
    }
    return std::move(answer.report);
}

void WalkAsAsked(Context& context, const ReportRequest& request, ReportWalk& walk) {
    if (context.Args().Value("--sort")) {
        walk.Show(FillAsAsked(context, request));
        return;
    }
    ProgressThrottle throttle;
    RefuseIf(walk.Read(context.Doc().Db(), context.Doc().ActiveStoreId(), request, ToldProgress(context, throttle)));
}

}  // namespace vemoly::cli
