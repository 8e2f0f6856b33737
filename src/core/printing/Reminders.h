#pragma once
// Reminders of overdue issues: one letter per client with the issue lines that the overdue
// reports list on the reference day (pieces still out, the return-by date passed), headed by
// the store, the client, the day and the user's name, with a line to sign on.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/printing/Printouts.h"

namespace vemoly {

// The day field is as long as the overdue reports' own.
constexpr size_t kReminderDateLength = 20;

// Fields of the reminder form as refusals name them.
enum ReminderField : int { kReminderDate = 1, kReminderClient };

struct ReminderRequest {
    int32_t referenceDate = -1;
    std::string clientCode;  // empty: every client with overdue lines
    std::string userName;
};

// The reminder form's fields: the reference date must read (message 154), the client code
// is optional and passes the free-text rule (message 98).
std::optional<Refusal> ReadReminderFields(const std::string& dateText, const std::string& clientCode,
                                          ReminderRequest& request);

// One letter per client, by client code; each starts on a page of its own. A client code
// the store does not know: message 47; no overdue line: a notice of its own.
std::optional<Refusal> ReadReminders(Database& db, const ActiveStore& store, const ReminderRequest& request,
                                     std::vector<TablePrintout>& letters);

}  // namespace vemoly
