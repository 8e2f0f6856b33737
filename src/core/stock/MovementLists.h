#pragma once
// The receipt and issue lists: the five forms that pick one receipt or issue of a date
// range, and the details of one receipt or issue. Numbers are kept as stored and shown one
// higher.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/store/Database.h"
#include "core/store/RecordSets.h"
#include "core/ui/Messages.h"

namespace vemoly {

enum class MovementList { ReceiptToEdit, ReceiptSlip, IssueSlip, CancelReceipt, CancelIssue };

bool IsReceiptList(MovementList list);
bool IsCancelList(MovementList list);

// Fields of the list forms, numbered for the focus of a refusal.
enum MovementListField { kListFieldFrom = 1, kListFieldTo };
// The length of the list forms' two date fields.
constexpr size_t kListDateLength = 20;

struct MovementRow {
    int32_t number = -1;  // as stored
    int32_t date = -1;
    std::string document;   // receipts
    int32_t clientId = -1;  // issues
    std::string client;     // issues: "%s (%s %s)"
};

struct MovementListFill {
    std::vector<MovementRow> rows;  // as the list shows them: the highest number first
    std::optional<Refusal> refusal;
    std::optional<std::string> notice;  // nothing in the range
};

// Fills a list form from its two date fields as typed (empty: no limit).
MovementListFill FillMovementList(Database& db, int32_t store, MovementList list, const std::string& from,
                                  const std::string& to);
// The same rows handed to `row` one by one as they are read, in the list's order, and kept
// nowhere; the answer holds no rows. A refusal may come after some rows.
MovementListFill ForEachMovementRow(Database& db, int32_t store, MovementList list, const std::string& from,
                                    const std::string& to,
                                    const std::function<void(const MovementRow&)>& row);

// The message of "OK" without a selection.
int NoSelectionMessage(MovementList list);

// A number as the user sees it.
std::string ShownNumber(int32_t stored);

// The bounds of a date range typed in a list form: an empty field means no limit.
constexpr int32_t kEarliest = 0;
constexpr int32_t kLatest = 99999999;

// One bound as typed: `empty` when blank, else the date; `message` with `field` when the
// text is not a date.
std::optional<Refusal> ReadDateBound(const std::string& typed, int32_t empty, int message, int field,
                                     int32_t& value);

// Clients of a store as the issue lists and the printouts name them, "%s (%s %s)" of
// code, first name and surname, each client read once.
class ClientTexts {
public:
    ClientTexts(Database& db, int32_t store);
    // nullopt for a client that is not in the store.
    std::optional<std::string> Of(int32_t clientId);

private:
    CSetLide m_clients;
    int32_t m_store;
    std::map<int32_t, std::string> m_texts;
};

// One line of a details form.
struct MovementLine {
    std::string code, name;
    double first = 0;   // receipt: total price; issue: pieces issued
    double second = 0;  // receipt: count; issue: their value
    std::string note;
    int32_t goodsId = -1;
    int32_t receipt = -1;  // as stored
};

struct MovementDetails {
    int32_t date = -1;
    std::string party;  // the receipt's document or the issue's client
    std::vector<MovementLine> lines;
};

// The details of a receipt or an issue (`number` as stored) of a list of that kind.
std::optional<Refusal> ReadMovementDetails(Database& db, int32_t store, MovementList list, int32_t number,
                                           MovementDetails& details);

}  // namespace vemoly
