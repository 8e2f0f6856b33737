#include "core/stock/ReceiptCard.h"

#include <algorithm>

#include "core/stock/LotFields.h"
#include "core/stock/MovementLists.h"
#include "core/stock/ReceiptIssueTexts.h"
#include "core/store/Change.h"
#include "core/store/Counters.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "core/store/TextCollation.h"
#include "core/ui/FieldRules.h"
#include "core/ui/TextPattern.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

constexpr int kDbErrorMessage = 36;

ReceiptEntryInput Trimmed(const ReceiptEntryInput& input) {
    return {Trim(input.code),     Trim(input.name), Trim(input.price), Trim(input.count),
            Trim(input.document), Trim(input.note), input.topUp};
}

std::optional<int32_t> ReadDateValue(const std::string& text) {
    std::optional<CalendarDate> date = ParseDate(Trim(text));
    if (!date) return std::nullopt;
    return DateValue(*date);
}

}  // namespace

GoodsLookup ReceiptCard::Lookup(const std::string& codeText) {
    std::string code = Trim(codeText);
    if (HasForbiddenCharacters(code)) return {Refuse(98, kReceiptCode), {}, {}};
    GoodsLookup answer;
    answer.refusal = RunRead(kDbErrorMessage, [&]() -> std::optional<Refusal> {
        CSetVeci veci(m_doc.Db());
        veci.Open("SELECT * FROM VECI WHERE VECI.KOD = ? AND VECI.ID_VECI_VEMOL = ?", {code, Store()});
        if (veci.IsEOF()) return Refuse(34, kReceiptCode);
        answer.name = veci.m_NAZEV;
        answer.code = veci.m_KOD;
        m_lookedUpCode = veci.m_KOD;
        return std::nullopt;
    });
    return answer;
}

std::optional<Refusal> ReceiptCard::CheckEntryText(const ReceiptEntryInput& input) const {
    if (input.code.empty()) return Refuse(28, kReceiptCode);
    if (!m_lookedUpCode.empty() && input.code != m_lookedUpCode) return Refuse(145, kReceiptCode);
    if (input.name.empty()) return Refuse(29, kReceiptName);
    if (input.count.empty()) return Refuse(30, kReceiptCount);
    if (input.price.empty()) return Refuse(31, kReceiptPrice);
    if (HasForbiddenCharacters(input.code)) return Refuse(98, kReceiptCode);
    if (!ParseCount(input.count)) return Refuse(32, kReceiptCount);
    std::optional<double> price = ParseNumber(input.price);
    if (!price || *price < 0) return Refuse(33, kReceiptPrice);
    bool listed = std::any_of(m_entries.begin(), m_entries.end(), [&](const PolozkaPrijmu& entry) {
        return EqualIgnoringCase(entry.code, input.code);
    });
    if (listed) return Refuse(41, kReceiptCode);
    return std::nullopt;
}

std::optional<Refusal> ReceiptCard::FindGoodsId(const std::string& code, bool topUp, int32_t& goodsId) {
    return RunRead(kDbErrorMessage, [&]() -> std::optional<Refusal> {
        CSetVeci veci(m_doc.Db());
        veci.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? AND VECI.KOD = ?", {Store(), code});
        if (veci.IsEOF()) {
            if (topUp) return Refuse(34, kReceiptCode);
            goodsId = -1;
            return std::nullopt;
        }
        if (!topUp) return Refuse(35, kReceiptCode);
        goodsId = veci.m_ID_VECI_VECI;
        return std::nullopt;
    });
}

std::optional<Refusal> ReceiptCard::AddEntry(const ReceiptEntryInput& typed) {
    RequireFieldText(typed.code, kGoodsCodeLength);
    RequireFieldText(typed.name, kGoodsNameLength);
    RequireFieldText(typed.document, kDocumentLength);
    RequireFieldText(typed.note, kNoteLength);
    ReceiptEntryInput input = Trimmed(typed);
    if (auto refusal = CheckEntryText(input)) return refusal;
    PolozkaPrijmu entry{input.code,
                        input.name,
                        input.document,
                        input.note,
                        *ParseCount(input.count),
                        *ParseNumber(input.price),
                        -1};
    if (auto refusal = FindGoodsId(input.code, input.topUp, entry.goodsId)) return refusal;
    m_entries.insert(m_entries.begin(), entry);
    RememberEntry(entry);
    ResetEntry();  // the lookup belonged to this entry only
    return std::nullopt;
}

void ReceiptCard::RememberEntry(const PolozkaPrijmu& entry) {
    m_history[kReceiptCode] = entry.code;
    m_history[kReceiptName] = entry.name;
    m_history[kReceiptDocument] = entry.document;
    m_history[kReceiptNote] = entry.note;
    m_history[kReceiptPrice] = FormatAmount(entry.price);
    m_history[kReceiptCount] = FormatAmount(entry.count);
}

const std::string& ReceiptCard::History(int field) const {
    static const std::string kNone;
    if (field < kReceiptCode || field > kReceiptTextFields) return kNone;
    return m_history[field];
}

std::optional<Refusal> ReceiptCard::RemoveEntry(std::optional<size_t> row) {
    if (!row || *row >= m_entries.size()) return Refuse(37, kReceiptList);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(*row));
    return std::nullopt;
}

void ReceiptCard::SortBy(ReceiptColumn column) {
    auto before = [column](const PolozkaPrijmu& a, const PolozkaPrijmu& b) {
        switch (column) {
            case ReceiptColumn::Code:
                return a.code < b.code;
            case ReceiptColumn::Name:
                return a.name < b.name;
            case ReceiptColumn::Count:
                return a.count < b.count;
            case ReceiptColumn::Price:
                return a.price < b.price;
            case ReceiptColumn::Note:
                return a.note < b.note;
            case ReceiptColumn::Action:
                break;
        }
        return a.goodsId > b.goodsId;
    };
    std::stable_sort(m_entries.begin(), m_entries.end(), before);
}

std::optional<Refusal> ReceiptCard::CheckBeforeSave(const std::string& dateText) const {
    if (Trim(dateText).empty()) return Refuse(38, kReceiptDate);
    if (!ReadDateValue(dateText)) return Refuse(39, kReceiptDate);
    if (m_entries.empty()) return Refuse(40, kReceiptCode);
    return std::nullopt;
}

SaveOutcome ReceiptCard::SaveNew(const std::string& dateText) {
    if (auto refusal = CheckBeforeSave(dateText)) return {refusal, false, -1};
    return Save(std::nullopt, *ReadDateValue(dateText));
}

std::optional<Refusal> ReceiptCard::CheckNoConflict(const ExistingReceipt& receipt) {
    return RunRead(kDbErrorMessage, [&]() -> std::optional<Refusal> {
        for (const PolozkaPrijmu& entry : m_entries) {
            if (entry.goodsId == -1) continue;
            CSetVeci veci(m_doc.Db());
            veci.Open("SELECT * FROM VECI WHERE ID_VECI_VEMOL = ? AND ID_VECI_NAKUP = ? AND ID_VECI_VECI = ?",
                      {Store(), receipt.number, entry.goodsId});
            if (!veci.IsEOF()) return Refuse(144);
        }
        return std::nullopt;
    });
}

SaveOutcome ReceiptCard::SaveInto(const ExistingReceipt& receipt) {
    if (auto refusal = CheckNoConflict(receipt)) {
        bool dbError = refusal->number == kDbErrorMessage;
        if (dbError) ResetAll();
        return {refusal, dbError, -1};
    }
    return Save(receipt, receipt.date);
}

// Entries are saved from the top row down, so with the list unsorted new goods ids go
// from the newest entry to the oldest. The receipt number is taken once, with the first row.
SaveOutcome ReceiptCard::Save(std::optional<ExistingReceipt> into, int32_t date) {
    int32_t receipt = into ? into->number : -1;
    std::optional<Refusal> refusal = RunChange(m_doc.Db(), kDbErrorMessage, [&]() -> std::optional<Refusal> {
        for (PolozkaPrijmu entry : m_entries) {
            CSetIDS ids(m_doc.Db());
            ids.Open("SELECT * FROM IDS");
            if (ids.IsEOF()) throw DbError("the IDS row is missing");
            ids.Edit();
            if (entry.goodsId == -1) entry.goodsId = TakeIdentifier(ids, Counter::Goods);
            if (receipt == -1) receipt = TakeIdentifier(ids, Counter::Receipt);
            ids.Update();
            ids.Close();

            CSetVeci veci(m_doc.Db());
            veci.Open("SELECT * FROM VECI WHERE 0");
            veci.AddNew();
            veci.m_NAZEV = entry.name;
            veci.m_DATUM = date;
            veci.m_KOUPENO_KUSU = entry.count;
            veci.m_CENA_CELKEM = entry.price * entry.count;
            veci.m_DOKLAD = into ? into->document : entry.document;
            veci.m_POZNAMKA = entry.note;
            veci.m_KOD = entry.code;
            veci.m_ZUSTATEK = entry.count;
            veci.m_ID_VECI_VECI = entry.goodsId;
            veci.m_ID_VECI_NAKUP = receipt;
            veci.m_ID_VECI_VEMOL = Store();
            veci.Update();
        }
        return std::nullopt;
    });
    ResetAll();
    if (refusal) return {refusal, true, -1};
    m_history[kReceiptDate] = DisplayDate(date);
    return {std::nullopt, true, receipt,
            FillPattern(into ? texts::kReceiptAddedToNotice : texts::kReceiptSavedNotice,
                        {ShownNumber(receipt)})};
}

void ReceiptCard::ResetAll() {
    m_entries.clear();
    ResetEntry();
}

std::optional<ExistingReceipt> FindReceipt(Database& db, int32_t store, int32_t number) {
    CSetVeci veci(db);
    veci.Open("SELECT * FROM VECI WHERE ID_VECI_VEMOL = ? AND ID_VECI_NAKUP = ?", {store, number});
    if (veci.IsEOF()) return std::nullopt;
    return ExistingReceipt{number, veci.m_DATUM, veci.m_DOKLAD};
}

}  // namespace vemoly
