#pragma once
// The issue history of one goods or one lot: the period-and-client form "Určení období a
// klienta" that restricts it, and the rows of "Seznam výdejů".

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/store/Database.h"
#include "core/ui/Messages.h"

namespace vemoly {

// Fields of the period-and-client form, numbered for the focus of a refusal.
enum IssuePeriodField { kPeriodFieldFrom = 1, kPeriodFieldTo, kPeriodFieldClient };
// The length of the form's two date fields; the client code is a client's code.
constexpr size_t kPeriodDateLength = 20;

struct IssuePeriodInput {
    std::string from, to, clientCode;  // as typed; each may be empty
};

// What the form restricts the history to, with the texts that describe it.
struct IssueHistoryFilter {
    std::optional<int32_t> from, to;  // date values
    std::optional<int32_t> clientId;
    std::string periodText;
    std::string clientText;
};

// Reads the form (refusals 46, 98, 47 with their field).
std::optional<Refusal> ReadIssuePeriod(Database& db, int32_t store, const IssuePeriodInput& input,
                                       IssueHistoryFilter& filter);

struct IssueHistoryRow {
    int32_t date = -1;
    double count = 0;  // as issued
    std::string client;
    std::string note;
};

// The issues of the goods (or of its lot `receipt`) within the filter, newest first
// (refusals 48 and 49).
std::optional<Refusal> ListIssueHistory(Database& db, int32_t store, const IssueHistoryFilter& filter,
                                        int32_t goodsId, std::optional<int32_t> receipt,
                                        std::vector<IssueHistoryRow>& rows);

// "%s  ( %s )": the goods as the history names it.
std::string IssueHistoryGoods(const std::string& code, const std::string& name);

}  // namespace vemoly
