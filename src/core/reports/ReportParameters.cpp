#include "core/reports/ReportParameters.h"

namespace vemoly {

const PeriodFormTexts& PeriodParametersForm::Texts() const {
    static const PeriodFormTexts texts{"", "", "", "", "", nullptr, ""};
    return texts;
}

std::optional<Refusal> PeriodParametersForm::Accept(Database&, int32_t, PeriodInput&) { return std::nullopt; }

const char* LimitParametersForm::Title() { return ""; }
const char* LimitParametersForm::Heading() { return ""; }
const char* LimitParametersForm::Label() { return ""; }
std::optional<Refusal> LimitParametersForm::Accept(std::string&) { return std::nullopt; }

const char* OverdueParametersForm::Title() { return ""; }
const char* OverdueParametersForm::Heading() { return ""; }
const char* OverdueParametersForm::Label() { return ""; }
const char* OverdueParametersForm::Explanation() { return ""; }
std::string OverdueParametersForm::InitialDate() { return ""; }
std::optional<Refusal> OverdueParametersForm::Accept(std::string&) { return std::nullopt; }

}  // namespace vemoly
