#include "core/printing/Reminders.h"

#include <algorithm>
#include <map>

#include "core/printing/PrintTexts.h"
#include "core/reports/ReportSource.h"
#include "core/stock/IssueCard.h"
#include "core/store/DateValue.h"
#include "core/store/TextCollation.h"
#include "core/ui/TextPattern.h"

namespace vemoly {
namespace {

using namespace print_texts;
using report_fill::IssueRow;

// The name takes what the numbers and dates leave, each of them as wide as its title.
const std::vector<double> kReminderBorders = {0.11, 0.27, 0.39, 0.51, 0.61, 0.74, 0.87};

struct Letter {
    TablePrintout printout;
    std::string clientCode;
    double pieces = 0, value = 0;
};

TablePrintout LetterFrame(const ActiveStore& store, const ReminderRequest& request,
                          const std::string& client) {
    TablePrintout letter;
    letter.kind = TableKind::Slip;
    letter.title = FillPattern(kReminderTitle, {store.name});
    letter.header = {{kClient, FillPattern(kTextValue, {client})},
                     {kReminderReferenceDate, FillPattern(kTextValue, {DisplayDate(request.referenceDate)})},
                     {kReminderUser, FillPattern(kTextValue, {request.userName})},
                     {kSignature, kSignatureValue, true}};
    for (size_t c = 0; c < std::size(kReminderColumns); ++c)
        letter.columns.push_back({kReminderColumns[c], c >= 2});
    letter.borders = kReminderBorders;
    return letter;
}

}  // namespace

std::optional<Refusal> ReadReminderFields(const std::string& dateText, const std::string& clientCode,
                                          ReminderRequest& request) {
    std::optional<CalendarDate> date = ParseDate(Trim(dateText));
    if (!date) return Refuse(154, kReminderDate);
    request.referenceDate = DateValue(*date);
    request.clientCode = Trim(clientCode);
    if (HasForbiddenCharacters(request.clientCode)) return Refuse(98, kReminderClient);
    return std::nullopt;
}

std::optional<Refusal> ReadReminders(Database& db, const ActiveStore& store, const ReminderRequest& request,
                                     std::vector<TablePrintout>& result) {
    result.clear();
    try {
        report_fill::SqlQuery query = report_fill::OverdueQuery(store.id, request.referenceDate);
        if (!request.clientCode.empty()) {
            std::optional<IssueClient> client = FindClient(db, store.id, request.clientCode);
            if (!client) return Refuse(47, kReminderClient);
            query.And("ID_VYDEJ_LIDE = ?", {client->id});
        }
        query.OrderBy("ID_VYDEJ_LIDE, VRATIT_DO, DATUM");
        FilledReport lotTexts;
        report_fill::CellValues cells(lotTexts);
        report_fill::Lookups lookups(db, store.id, cells);
        std::map<int32_t, Letter> letters;  // by client id
        report_fill::ForEachIssue(db, query, [&](const IssueRow& line) {
            const report_fill::ClientData& client = lookups.Client(line.client);
            auto [it, added] = letters.try_emplace(line.client);
            Letter& letter = it->second;
            if (added) {
                letter.printout = LetterFrame(store, request, client.text);
                letter.clientCode = client.code;
            }
            const report_fill::LotData& lot = lookups.Lot(line.goodsId, line.receipt);
            double value = line.out * lot.unitPrice;
            int32_t daysOver = DayNumber(request.referenceDate) - DayNumber(line.returnBy);
            letter.printout.rows.push_back({lotTexts.ValueText(lot.code), lotTexts.ValueText(lot.name),
                                            DisplayDate(lot.date), FormatAmount(line.out), FormatAmount(value),
                                            DisplayDate(line.date), DisplayDate(line.returnBy),
                                            std::to_string(daysOver)});
            letter.pieces += line.out;
            letter.value += value;
        });
        if (letters.empty()) return RefuseWithText(kNoOverdueIssues);
        std::vector<Letter*> ordered;
        for (auto& [id, letter] : letters) ordered.push_back(&letter);
        std::stable_sort(ordered.begin(), ordered.end(), [](const Letter* a, const Letter* b) {
            return CompareCzech(a->clientCode, b->clientCode) < 0;
        });
        for (Letter* letter : ordered) {
            letter->printout.total = Format(kReminderTotal, static_cast<int>(letter->printout.rows.size()),
                                            letter->pieces, letter->value);
            result.push_back(std::move(letter->printout));
        }
        return std::nullopt;
    } catch (const DbError&) {
        return RefuseWithText(kReminderDbError);
    } catch (const report_fill::IntegrityError&) {
        return RefuseWithText(kReminderIntegrityError);
    }
}

}  // namespace vemoly
