#include "core/reports/ReportParameters.h"

#include "core/reports/ReportTexts.h"
#include "core/stock/IssueCard.h"
#include "core/store/DateValue.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

namespace t = report_texts;

// A typed date, when the text is one; -1 for an empty text.
std::optional<int32_t> OptionalDate(const std::string& text) {
    if (text.empty()) return -1;
    std::optional<CalendarDate> date = ParseDate(text);
    if (!date) return std::nullopt;
    return DateValue(*date);
}

}  // namespace

const PeriodFormTexts& PeriodParametersForm::Texts() const {
    static const PeriodFormTexts movement{t::kMovementFormTitle, t::kMovementFormHeading, t::kMovementFrom,
                                          t::kPeriodTo,          t::kGoodsCodeField,      nullptr,
                                          t::kPeriodExplanation};
    static const PeriodFormTexts receipt{t::kReceiptFormTitle, t::kReceiptFormHeading, t::kReceiptFrom,
                                         t::kPeriodTo,         t::kGoodsCodeField,     nullptr,
                                         t::kPeriodExplanation};
    static const PeriodFormTexts issue{t::kIssueFormTitle,        t::kIssueFormHeading, t::kIssueFrom,
                                       t::kPeriodTo,              t::kIssuingGoodsCodeField, t::kClientCodeField,
                                       t::kIssuePeriodExplanation};
    static const PeriodFormTexts clients{t::kClientsFormTitle, t::kClientsFormHeading, t::kIssueFrom,
                                         t::kPeriodTo,         t::kIssuedGoodsCodeField, nullptr,
                                         t::kPeriodExplanation};
    switch (m_kind) {
    case PeriodFormKind::Movement:
        return movement;
    case PeriodFormKind::Receipt:
        return receipt;
    case PeriodFormKind::Issue:
        return issue;
    case PeriodFormKind::Clients:
        break;
    }
    return clients;
}

std::optional<Refusal> PeriodParametersForm::Accept(Database& db, int32_t store, PeriodInput& input) {
    m_parameters = {};
    for (std::string* text : {&input.from, &input.to, &input.goodsCode, &input.clientCode}) *text = Trim(*text);
    std::optional<int32_t> from = OptionalDate(input.from);
    if (!from) return Refuse(81, static_cast<int>(PeriodField::From));
    std::optional<int32_t> to = OptionalDate(input.to);
    if (!to) return Refuse(81, static_cast<int>(PeriodField::To));
    PeriodParameters parameters;
    parameters.from = *from;
    parameters.to = *to;
    try {
        if (!input.goodsCode.empty()) {
            const int goodsField = static_cast<int>(PeriodField::Goods);
            if (HasForbiddenCharacters(input.goodsCode)) return Refuse(98, goodsField);
            bool found = false;
            db.Query("SELECT ID_VECI_VECI, NAZEV FROM VECI WHERE KOD = ? AND ID_VECI_VEMOL = ? LIMIT 1",
                     {input.goodsCode, store}, [&](const Statement& row) {
                         parameters.goodsId = row.ColumnInt(0);
                         parameters.goodsName = row.ColumnText(1);
                         found = true;
                     });
            if (!found) return Refuse(82, goodsField);
        }
        if (HasClient() && !input.clientCode.empty()) {
            const int clientField = static_cast<int>(PeriodField::Client);
            if (HasForbiddenCharacters(input.clientCode)) return Refuse(98, clientField);
            std::optional<IssueClient> client = FindClient(db, store, input.clientCode);
            if (!client) return Refuse(86, clientField);
            parameters.clientId = client->id;
            parameters.clientText = client->firstName + " " + client->surname;
        }
    } catch (const DbError&) {
        return Refuse(83);
    }
    m_parameters = std::move(parameters);
    return std::nullopt;
}

const char* LimitParametersForm::Title() { return t::kLimitFormTitle; }
const char* LimitParametersForm::Heading() { return t::kLimitFormHeading; }
const char* LimitParametersForm::Label() { return t::kLimitField; }

std::optional<Refusal> LimitParametersForm::Accept(std::string& limitText) {
    limitText = Trim(limitText);
    std::optional<double> limit = ParseNumber(limitText);
    if (!limit) return Refuse(142, static_cast<int>(LimitField::Limit));
    m_parameters.limit = *limit;
    return std::nullopt;
}

const char* OverdueParametersForm::Title() { return t::kOverdueFormTitle; }
const char* OverdueParametersForm::Heading() { return t::kOverdueFormHeading; }
const char* OverdueParametersForm::Label() { return t::kOverdueField; }
const char* OverdueParametersForm::Explanation() { return t::kOverdueExplanation; }
std::string OverdueParametersForm::InitialDate() { return DisplayDate(TodayValue()); }

std::optional<Refusal> OverdueParametersForm::Accept(std::string& dateText) {
    dateText = Trim(dateText);
    std::optional<CalendarDate> date = ParseDate(dateText);
    if (!date) return Refuse(154, static_cast<int>(OverdueField::Date));
    m_parameters.referenceDate = DateValue(*date);
    return std::nullopt;
}

}  // namespace vemoly
