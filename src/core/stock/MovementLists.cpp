#include "core/stock/MovementLists.h"

#include "core/stock/LookupTexts.h"
#include "core/store/Change.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "core/ui/TextPattern.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

int DbErrorMessage(MovementList list) {
    switch (list) {
        case MovementList::CancelIssue:
            return 109;
        case MovementList::CancelReceipt:
            return 111;
        case MovementList::IssueSlip:
            return 105;
        case MovementList::ReceiptToEdit:
        case MovementList::ReceiptSlip:
            break;
    }
    return 102;
}

int IntegrityMessage(MovementList list) { return list == MovementList::CancelIssue ? 110 : 104; }

constexpr const char* kReceiptRows =
    "SELECT ID_VECI_NAKUP, DATUM, DOKLAD FROM VECI WHERE VECI.ID_VECI_VEMOL = ? AND VECI.DATUM >= ? AND "
    "VECI.DATUM <= ? ORDER BY +ID_VECI_NAKUP DESC, DATUM DESC, DOKLAD";
// Issues come with their client; a line whose client is missing reads it as missing.
constexpr const char* kIssueRows =
    "SELECT VYDEJ.ID_VYDEJ_VYDEJ, VYDEJ.DATUM, VYDEJ.ID_VYDEJ_LIDE, LIDE.rowid IS NULL, LIDE.KOD, "
    "LIDE.JMENO, "
    "LIDE.PRIJMENI FROM VYDEJ LEFT JOIN LIDE ON LIDE.ID_LIDE_VEMOL = VYDEJ.ID_VYDEJ_VEMOL AND "
    "LIDE.ID_LIDE_LIDE = "
    "VYDEJ.ID_VYDEJ_LIDE WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.DATUM >= ? AND VYDEJ.DATUM <= ? ORDER BY "
    "+VYDEJ.ID_VYDEJ_VYDEJ DESC, VYDEJ.DATUM";

// Walks the rows in query order, the highest number first as the list shows them, and
// hands on the first row of each number. Only the columns of the list are read, so a long
// range of a large store is read quickly. False when an issue's client is missing.
bool GroupByNumber(Database& db, bool receipts, const SqlParams& params,
                   const std::function<void(const MovementRow&)>& visit) {
    bool complete = true;
    std::optional<int32_t> previous;
    db.Query(receipts ? kReceiptRows : kIssueRows, params, [&](const Statement& row) {
        int32_t number = row.ColumnInt(0);
        if (!complete || previous == number) return;
        previous = number;
        MovementRow added{number, row.ColumnInt(1), {}, -1, {}};
        if (receipts) {
            added.document = row.ColumnText(2);
        } else {
            added.clientId = row.ColumnInt(2);
            complete = row.ColumnInt(3) == 0;
            if (!complete) return;
            added.client = FillPattern(lookup_texts::kListClientText,
                                       {row.ColumnText(4), row.ColumnText(5), row.ColumnText(6)});
        }
        visit(added);
    });
    return complete;
}

std::optional<Refusal> ReadReceiptDetails(Database& db, int32_t store, int32_t number,
                                          MovementDetails& details) {
    CSetVeci lots(db);
    lots.Open(
        "SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? AND VECI.ID_VECI_NAKUP = ? ORDER BY VECI.KOD DESC",
        {store, number});
    if (lots.IsEOF()) return Refuse(107);
    details.date = lots.m_DATUM;
    details.party = lots.m_DOKLAD;
    for (; !lots.IsEOF(); lots.MoveNext()) {
        details.lines.insert(details.lines.begin(),
                             {lots.m_KOD, lots.m_NAZEV, lots.m_CENA_CELKEM, lots.m_KOUPENO_KUSU,
                              lots.m_POZNAMKA, lots.m_ID_VECI_VECI, lots.m_ID_VECI_NAKUP});
    }
    return std::nullopt;
}

std::optional<Refusal> ReadIssueDetails(Database& db, int32_t store, int32_t number,
                                        MovementDetails& details) {
    std::optional<int32_t> clientId;
    bool complete = true;
    db.Query(
        "SELECT VYDEJ.DATUM, VYDEJ.ID_VYDEJ_LIDE, VECI.rowid IS NULL, VECI.KOD, VECI.NAZEV, "
        "VECI.CENA_CELKEM, "
        "VECI.KOUPENO_KUSU, VYDEJ.POCET_ORIG, VYDEJ.POZNAMKA, VYDEJ.ID_VYDEJ_VECI, VYDEJ.ID_VYDEJ_NAKUP FROM "
        "VYDEJ "
        "LEFT JOIN VECI ON VECI.ID_VECI_VEMOL = VYDEJ.ID_VYDEJ_VEMOL AND VECI.ID_VECI_VECI = "
        "VYDEJ.ID_VYDEJ_VECI AND "
        "VECI.ID_VECI_NAKUP = VYDEJ.ID_VYDEJ_NAKUP WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.ID_VYDEJ_VYDEJ = "
        "? "
        "ORDER BY VYDEJ.rowid",
        {store, number}, [&](const Statement& line) {
            if (!clientId) {
                details.date = line.ColumnInt(0);
                clientId = line.ColumnInt(1);
            }
            complete = complete && line.ColumnInt(2) == 0;
            double value = line.ColumnDouble(5) / line.ColumnDouble(6) * line.ColumnDouble(7);
            details.lines.insert(details.lines.begin(),
                                 {line.ColumnText(3), line.ColumnText(4), line.ColumnDouble(7), value,
                                  line.ColumnText(8), line.ColumnInt(9), line.ColumnInt(10)});
        });
    if (!clientId || !complete) return Refuse(104);
    std::optional<std::string> client = ClientTexts(db, store).Of(*clientId);
    if (!client) return Refuse(104);
    details.party = *client;
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> ReadDateBound(const std::string& typed, int32_t empty, int message, int field,
                                     int32_t& value) {
    if (Trim(typed).empty()) {
        value = empty;
        return std::nullopt;
    }
    std::optional<CalendarDate> date = ParseDate(typed);
    if (!date) return Refuse(message, field);
    value = DateValue(*date);
    return std::nullopt;
}

ClientTexts::ClientTexts(Database& db, int32_t store) : m_clients(db), m_store(store) {}

std::optional<std::string> ClientTexts::Of(int32_t clientId) {
    auto known = m_texts.find(clientId);
    if (known != m_texts.end()) return known->second;
    m_clients.Open("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_VEMOL = ? AND LIDE.ID_LIDE_LIDE = ?",
                   {m_store, clientId});
    if (m_clients.IsEOF()) return std::nullopt;
    std::string text = FillPattern(lookup_texts::kListClientText,
                                   {m_clients.m_KOD, m_clients.m_JMENO, m_clients.m_PRIJMENI});
    return m_texts.emplace(clientId, std::move(text)).first->second;
}

bool IsReceiptList(MovementList list) {
    return list == MovementList::ReceiptToEdit || list == MovementList::ReceiptSlip ||
           list == MovementList::CancelReceipt;
}

bool IsCancelList(MovementList list) {
    return list == MovementList::CancelReceipt || list == MovementList::CancelIssue;
}

MovementListFill FillMovementList(Database& db, int32_t store, MovementList list, const std::string& from,
                                  const std::string& to) {
    std::vector<MovementRow> rows;
    MovementListFill fill =
        ForEachMovementRow(db, store, list, from, to, [&](const MovementRow& row) { rows.push_back(row); });
    if (!fill.refusal) fill.rows = std::move(rows);
    return fill;
}

MovementListFill ForEachMovementRow(Database& db, int32_t store, MovementList list, const std::string& from,
                                    const std::string& to,
                                    const std::function<void(const MovementRow&)>& row) {
    MovementListFill fill;
    int32_t first = kEarliest;
    int32_t last = kLatest;
    if ((fill.refusal = ReadDateBound(from, kEarliest, 101, kListFieldFrom, first))) return fill;
    if ((fill.refusal = ReadDateBound(to, kLatest, 101, kListFieldTo, last))) return fill;
    bool receipts = IsReceiptList(list);
    bool found = false;
    fill.refusal = RunRead(DbErrorMessage(list), [&]() -> std::optional<Refusal> {
        auto visit = [&](const MovementRow& shown) {
            found = true;
            row(shown);
        };
        if (!GroupByNumber(db, receipts, {store, first, last}, visit)) return Refuse(IntegrityMessage(list));
        return std::nullopt;
    });
    if (!fill.refusal && !found) fill.notice = receipts ? lookup_texts::kNoReceipts : lookup_texts::kNoIssues;
    return fill;
}

int NoSelectionMessage(MovementList list) {
    switch (list) {
        case MovementList::CancelIssue:
            return 113;
        case MovementList::CancelReceipt:
            return 116;
        case MovementList::IssueSlip:
            return 106;
        case MovementList::ReceiptToEdit:
        case MovementList::ReceiptSlip:
            break;
    }
    return 103;
}

std::string ShownNumber(int32_t stored) { return std::to_string(static_cast<int64_t>(stored) + 1); }

std::optional<Refusal> ReadMovementDetails(Database& db, int32_t store, MovementList list, int32_t number,
                                           MovementDetails& details) {
    details = {};
    bool receipts = IsReceiptList(list);
    auto refusal = RunRead(receipts ? DbErrorMessage(list) : 105, [&] {
        return receipts ? ReadReceiptDetails(db, store, number, details)
                        : ReadIssueDetails(db, store, number, details);
    });
    if (refusal) details = {};
    return refusal;
}

}  // namespace vemoly
