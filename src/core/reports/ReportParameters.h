#pragma once
// The parameters of the report kinds and the checks of their parameter forms. Each form
// takes the plain texts of its fields and answers either the parameters or a Refusal with
// the message number and the field to focus; the GUI dialogs and the command line call the
// same forms, so both apply the same rules and messages.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/store/Database.h"
#include "core/ui/Messages.h"

namespace vemoly {

// Movement, receipt, issue and client reports. Every number is -1 when its field was empty.
struct PeriodParameters {
    int32_t from = -1;        // date value
    int32_t to = -1;          // date value
    int32_t goodsId = -1;
    int32_t clientId = -1;    // issue reports only
    std::string goodsName;    // for the title, empty without goods
    std::string clientText;   // "first name surname", empty without a client
};

// Goods below a limit (kind 19).
struct LimitParameters {
    double limit = 0;
};

// Overdue issues (kinds 21 to 23).
struct OverdueParameters {
    int32_t referenceDate = -1;  // date value
};

// The four period forms share one form; they differ in their texts and in the client field.
enum class PeriodFormKind { Movement, Receipt, Issue, Clients };

// Field numbers for the focus of a refusal.
enum class PeriodField { None = 0, From = 1, To = 2, Goods = 3, Client = 4 };

// The lengths of the date fields and of the limit; the codes are a goods item's and a
// client's codes.
constexpr size_t kReportDateLength = 20;
constexpr size_t kReportLimitLength = 12;

struct PeriodInput {
    std::string from, to, goodsCode, clientCode;
};

struct PeriodFormTexts {
    const char* title;        // window title
    const char* heading;      // the text above the fields
    const char* fromLabel;    // with its access key
    const char* toLabel;
    const char* goodsLabel;
    const char* clientLabel;  // nullptr when the form has no client field
    const char* explanation;
};

class PeriodParametersForm {
public:
    explicit PeriodParametersForm(PeriodFormKind kind) : m_kind(kind) {}

    const PeriodFormTexts& Texts() const;
    bool HasClient() const { return m_kind == PeriodFormKind::Issue; }

    // OK: trims `input` in place (the form shows the trimmed texts), checks the fields in
    // order (81, 81, 98/82, 98/86; 83 on a database error) and fills Parameters().
    std::optional<Refusal> Accept(Database& db, int32_t store, PeriodInput& input);
    const PeriodParameters& Parameters() const { return m_parameters; }

private:
    PeriodFormKind m_kind;
    PeriodParameters m_parameters;
};

enum class LimitField { None = 0, Limit = 1 };

class LimitParametersForm {
public:
    static const char* Title();
    static const char* Heading();
    static const char* Label();

    // OK: the trimmed text must read as a number, else 142.
    std::optional<Refusal> Accept(std::string& limitText);
    const LimitParameters& Parameters() const { return m_parameters; }

private:
    LimitParameters m_parameters;
};

enum class OverdueField { None = 0, Date = 1 };

class OverdueParametersForm {
public:
    static const char* Title();
    static const char* Heading();
    static const char* Label();
    static const char* Explanation();
    // The field's initial text: today's date.
    static std::string InitialDate();

    // OK: the trimmed text must read as a date, else 154.
    std::optional<Refusal> Accept(std::string& dateText);
    const OverdueParameters& Parameters() const { return m_parameters; }

private:
    OverdueParameters m_parameters;
};

}  // namespace vemoly
