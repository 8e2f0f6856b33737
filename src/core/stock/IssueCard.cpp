#include "core/stock/IssueCard.h"

#include <algorithm>
#include <cmath>

#include "core/stock/MovementLists.h"
#include "core/stock/ReceiptIssueTexts.h"
#include "core/stock/LotFields.h"
#include "core/stock/StockByDate.h"
#include "core/store/Change.h"
#include "core/store/Counters.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "core/ui/FieldRules.h"
#include "core/ui/TextPattern.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

constexpr int kDbErrorMessage = 62;
// A lot left with less than this after an issue is used up: the crumbs go with the issue.
constexpr double kResidue = 0.011;

std::optional<int32_t> ReadDateValue(const std::string& text) {
    std::optional<CalendarDate> date = ParseDate(text);
    if (!date) return std::nullopt;
    return DateValue(*date);
}

IssueLot LotFromRow(const CSetVeci& veci) {
    return {veci.m_KOD,           veci.m_NAZEV,        veci.m_POZNAMKA,
            veci.m_DOKLAD,        veci.m_ID_VECI_VECI, veci.m_DATUM,
            veci.m_ID_VECI_NAKUP, veci.m_ZUSTATEK,     veci.m_CENA_CELKEM / veci.m_KOUPENO_KUSU,
            std::nullopt,         -1};
}

}  // namespace

IssueLookup IssueCard::Lookup(const std::string& codeText) {
    std::string code = Trim(codeText);
    if (code.empty()) return {Refuse(28, kIssueCode), {}};
    if (HasForbiddenCharacters(code)) return {Refuse(98, kIssueCode), {}};
    m_lots.clear();
    IssueLookup answer;
    answer.refusal = RunRead(kDbErrorMessage, [&]() -> std::optional<Refusal> {
        CSetVeci veci(m_doc.Db());
        veci.Open("SELECT * FROM VECI WHERE VECI.KOD = ? AND VECI.ID_VECI_VEMOL = ? ORDER BY +VECI.DATUM DESC",
                  {code, Store()});
        if (veci.IsEOF()) return Refuse(53, kIssueCode);
        answer.name = veci.m_NAZEV;
        m_goodsId = veci.m_ID_VECI_VECI;
        for (; !veci.IsEOF(); veci.MoveNext()) {
            if (veci.m_ZUSTATEK > 0) m_lots.push_back(LotFromRow(veci));
        }
        if (m_lots.empty()) return Refuse(66, kIssueCode);
        return std::nullopt;
    });
    return answer;
}

std::optional<Refusal> IssueCard::RefreshDayStock(const std::string& dateText, const std::string& countText) {
    std::optional<int32_t> day = ReadDateValue(Trim(dateText));
    double count = ParseCount(Trim(countText)).value_or(0);
    for (IssueLot& lot : m_lots) {
        lot.dayStock.reset();
        lot.shortDay = -1;
    }
    if (!day) return std::nullopt;
    return RunRead(54, [&]() -> std::optional<Refusal> {
        for (IssueLot& lot : m_lots) {
            LotOnDay onDay = StockOnDayAndLater(m_doc.Db(), {Store(), lot.goodsId, lot.receipt}, *day, count);
            lot.dayStock = onDay.stock.value_or(0);
            lot.shortDay = onDay.firstShortDay;
        }
        return std::nullopt;
    });
}

std::optional<Refusal> IssueCard::CheckStock(const IssueLot& lot, int32_t day, double count) {
    LotKey key{Store(), lot.goodsId, lot.receipt};
    switch (StockOnDayCovers(m_doc.Db(), key, day, count)) {
        case StockAnswer::NotCovered:
            return Refuse(59, kIssueDate);
        case StockAnswer::DbError:
            return Refuse(54, kIssueDate);
        case StockAnswer::Covered:
            break;
    }
    switch (LaterIssuesStayCovered(m_doc.Db(), key, day, count).answer) {
        case StockAnswer::NotCovered:
            return Refuse(60, kIssueDate);
        case StockAnswer::DbError:
            return Refuse(55, kIssueDate);
        case StockAnswer::Covered:
            break;
    }
    return std::nullopt;
}

std::optional<Refusal> IssueCard::AddEntry(const IssueEntryInput& typed) {
    RequireFieldText(typed.note, kNoteLength);
    std::string countText = Trim(typed.count), dateText = Trim(typed.date),
                returnByText = Trim(typed.returnBy);
    if (m_goodsId == -1) return Refuse(56, kIssueCode);
    if (!typed.lotRow || *typed.lotRow >= m_lots.size()) return Refuse(51, kIssueCode);
    const IssueLot& lot = m_lots[*typed.lotRow];
    bool listed = std::any_of(m_entries.begin(), m_entries.end(), [&](const PolozkaVydeje& entry) {
        return entry.goodsId == lot.goodsId && entry.receipt == lot.receipt;
    });
    if (listed) return Refuse(50, kIssueCode);
    if (countText.empty()) return Refuse(65, kIssueCount);
    std::optional<double> count = ParseCount(countText);
    if (!count) return Refuse(57, kIssueCount);
    std::optional<int32_t> day = ReadDateValue(dateText);
    if (!day) return Refuse(58, kIssueDate);
    int32_t returnBy = kNoDate;
    if (!returnByText.empty()) {
        std::optional<int32_t> due = ReadDateValue(returnByText);
        if (!due) return Refuse(150, kIssueReturnBy);
        if (*due < *day) return Refuse(153, kIssueReturnBy);
        returnBy = *due;
    }
    m_issueDate = *day;
    if (auto refusal = CheckStock(lot, *day, *count)) return refusal;
    m_entries.insert(m_entries.begin(),
                     PolozkaVydeje{lot.code, lot.name, lot.document, Trim(typed.note), lot.goodsId,
                                   lot.receipt, lot.date, lot.price, *count, returnBy});
    ResetEntry();
    return std::nullopt;
}

std::optional<Refusal> IssueCard::RemoveEntry(std::optional<size_t> row) {
    if (!row || *row >= m_entries.size()) return Refuse(37, kIssueCode);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(*row));
    return std::nullopt;
}

void IssueCard::SortLots(LotColumn column) {
    std::stable_sort(m_lots.begin(), m_lots.end(), [column](const IssueLot& a, const IssueLot& b) {
        switch (column) {
            case LotColumn::Date:
                return a.date < b.date;
            case LotColumn::Document:
                return a.document < b.document;
            case LotColumn::Remaining:
                return a.remaining < b.remaining;
            case LotColumn::DayStock:
                return a.dayStock < b.dayStock;
            case LotColumn::Price:
                return a.price < b.price;
            case LotColumn::Note:
                break;
        }
        return a.note < b.note;
    });
}

void IssueCard::SortEntries(IssueColumn column) {
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [column](const PolozkaVydeje& a, const PolozkaVydeje& b) {
                         switch (column) {
                             case IssueColumn::Code:
                                 return a.code < b.code;
                             case IssueColumn::Name:
                                 return a.name < b.name;
                             case IssueColumn::Count:
                                 return a.count < b.count;
                             case IssueColumn::Price:
                                 return a.price < b.price;
                             case IssueColumn::Note:
                                 return a.note < b.note;
                             case IssueColumn::ReturnBy:
                                 break;
                         }
                         return a.returnBy < b.returnBy;
                     });
}

SaveOutcome IssueCard::Save(const std::string& clientField) {
    std::string code = ClientCodeOf(clientField);
    if (m_entries.empty()) return {Refuse(63, kIssueCode), false, -1};
    if (code.empty()) return {Refuse(18, kIssueClient), false, -1};
    if (HasForbiddenCharacters(code)) return {Refuse(98, kIssueClient), false, -1};
    int32_t client = -1;
    std::optional<Refusal> refusal = RunRead(kDbErrorMessage, [&]() -> std::optional<Refusal> {
        CSetLide lide(m_doc.Db());
        lide.Open("SELECT * FROM LIDE WHERE LIDE.UKAZOVAT AND LIDE.KOD = ? AND LIDE.ID_LIDE_VEMOL = ?",
                  {code, Store()});
        if (lide.IsEOF()) return Refuse(61, kIssueClient);
        client = lide.m_ID_LIDE_LIDE;
        return std::nullopt;
    });
    if (refusal && refusal->number == 61) return {refusal, false, -1};
    int32_t number = -1;
    if (!refusal)
        refusal = RunChange(m_doc.Db(), kDbErrorMessage, [&] { return WriteEntries(client, number); });
    ResetAll();
    if (refusal) return {refusal, true, -1};
    return {std::nullopt, true, number, FillPattern(texts::kIssueSavedNotice, {ShownNumber(number)})};
}

// One VYDEJ row per entry under one issue number, taken with the first row; each lot
// gives up what was issued.
std::optional<Refusal> IssueCard::WriteEntries(int32_t client, int32_t& number) {
    Database& db = m_doc.Db();
    CSetVydej vydej(db);
    vydej.Open("SELECT * FROM VYDEJ WHERE 0");
    for (const PolozkaVydeje& entry : m_entries) {
        if (number == -1) number = TakeIdentifier(db, Counter::Issue);
        CSetVeci veci(db);
        veci.Open(
            "SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? AND VECI.ID_VECI_VECI = ? AND "
            "VECI.ID_VECI_NAKUP = ?",
            {Store(), entry.goodsId, entry.receipt});
        if (veci.IsEOF()) return Refuse(64);
        veci.Edit();
        vydej.AddNew();
        vydej.m_ID_VYDEJ_VYDEJ = number;
        vydej.m_ID_VYDEJ_VECI = entry.goodsId;
        vydej.m_ID_VYDEJ_VEMOL = Store();
        vydej.m_ID_VYDEJ_LIDE = client;
        vydej.m_DATUM = m_issueDate;
        vydej.m_POCET = entry.count;
        vydej.m_POZNAMKA = entry.note;
        vydej.m_ID_VYDEJ_NAKUP = entry.receipt;
        vydej.m_POCET_ORIG = entry.count;
        vydej.m_VRATIT_DO = entry.returnBy;
        vydej.m_POSLEDNI_VRACENI = kNoDate;
        veci.m_ZUSTATEK -= entry.count;
        if (std::fabs(veci.m_ZUSTATEK) < kResidue) {
            vydej.m_POCET = entry.count + veci.m_ZUSTATEK;
            veci.m_ZUSTATEK = 0;
        }
        vydej.Update();
        veci.Update();
    }
    return std::nullopt;
}

void IssueCard::ResetEntry() {
    m_lots.clear();
    m_goodsId = -1;
}

void IssueCard::ResetAll() {
    m_entries.clear();
    ResetEntry();
}

std::string ClientFieldText(const std::string& code, const std::string& firstName,
                            const std::string& surname) {
    return code + " [" + firstName + " " + surname + "]";
}

std::string ClientCodeOf(const std::string& field) {
    std::string text = Trim(field);
    size_t bracket = text.find('[');
    if (bracket == std::string::npos || bracket == 0) return text;
    return Trim(text.substr(0, bracket));
}

std::optional<IssueClient> FindClient(Database& db, int32_t store, const std::string& code) {
    CSetLide lide(db);
    lide.Open("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_VEMOL = ? AND LIDE.KOD = ?", {store, Trim(code)});
    if (lide.IsEOF()) return std::nullopt;
    return IssueClient{lide.m_ID_LIDE_LIDE, lide.m_KOD, lide.m_JMENO, lide.m_PRIJMENI, lide.m_UKAZOVAT};
}

std::optional<std::string> ClientFieldAfterNotice(const std::string& field, const ClientNotice& notice) {
    std::string text = Trim(field);
    if (!notice.added && text.substr(0, text.find(' ')) != notice.previousCode) return std::nullopt;
    return ClientFieldText(notice.code, notice.firstName, notice.surname);
}

}  // namespace vemoly
