#include "core/stock/CorrectionsCard.h"

#include <algorithm>

#include "core/stock/LotFields.h"
#include "core/stock/LotRecords.h"
#include "core/stock/MovementTexts.h"
#include "core/stock/StockByDate.h"
#include "core/store/Change.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "core/ui/FieldRules.h"
#include "core/ui/TextPattern.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

constexpr int kCorrectionsDbError = 75;

// A number field of the purchase-change form. An untouched field keeps the exact value
// behind its two-decimal text, so confirming the form without editing it changes nothing.
std::optional<double> ReadFormNumber(const std::string& text, double exact, bool count) {
    if (text == FormatAmount(exact)) return exact;
    return count ? ParseCount(text) : ParseNumber(text);
}

// The total for the form's count and price. With the price per piece kept the total
// follows the count from the stored total, and with both kept it stays exactly as it is:
// a total divided and multiplied back can differ from it in the last bit.
double NewTotal(const CorrectionLot& lot, double count, double price) {
    if (price != lot.UnitPrice()) return count * price;
    return count == lot.bought ? lot.total : count * lot.total / lot.bought;
}

}  // namespace

void CorrectionsCard::Reset() {
    m_lots.clear();
    m_goodsId = -1;
    m_loadedCode.clear();
    m_loadedName.clear();
}

std::optional<Refusal> CorrectionsCard::Load(const std::string& oldCode) {
    Reset();
    std::string code = Trim(oldCode);
    if (code.empty()) return Refuse(67, kOldCode);
    if (HasForbiddenCharacters(code)) return Refuse(98, kOldCode);
    std::optional<Refusal> refusal = RunRead(kCorrectionsDbError, [&]() -> std::optional<Refusal> {
        CSetVeci lots(m_doc.Db());
        lots.Open("SELECT * FROM VECI WHERE VECI.KOD = ? AND VECI.ID_VECI_VEMOL = ?",
                  {code, m_doc.ActiveStoreId()});
        if (lots.IsEOF()) return Refuse(53, kOldCode);
        m_loadedName = lots.m_NAZEV;
        m_loadedCode = lots.m_KOD;
        m_goodsId = lots.m_ID_VECI_VECI;
        // Like every list of the program, the newest row comes first.
        for (; !lots.IsEOF(); lots.MoveNext()) {
            m_lots.insert(m_lots.begin(), {lots.m_DOKLAD, lots.m_POZNAMKA, lots.m_DATUM, lots.m_ID_VECI_VECI,
                                           lots.m_ID_VECI_NAKUP, lots.m_KOUPENO_KUSU, lots.m_CENA_CELKEM,
                                           lots.m_KOUPENO_KUSU});
        }
        return std::nullopt;
    });
    if (refusal) Reset();
    return refusal;
}

std::vector<std::string> CorrectionsCard::LotColumns(const CorrectionLot& lot) const {
    return {DisplayDate(lot.day), lot.document, FormatAmount(lot.bought), FormatAmount(lot.UnitPrice()),
            lot.note};
}

PurchaseFields CorrectionsCard::FormFields(size_t lot) const {
    const CorrectionLot& row = m_lots.at(lot);
    return {DisplayDate(row.day), row.document, FormatAmount(row.bought), FormatAmount(row.UnitPrice()),
            row.note};
}

std::optional<Refusal> CorrectionsCard::ChangePurchase(size_t lot, const PurchaseFields& fields,
                                                       Interaction& ui) {
    CorrectionLot& row = m_lots.at(lot);
    RequireFieldText(fields.document, kDocumentLength);
    RequireFieldText(fields.note, kNoteLength);
    std::string document = Trim(fields.document), note = Trim(fields.note);
    std::optional<double> price = ReadFormNumber(Trim(fields.price), row.UnitPrice(), false);
    if (!price) return Refuse(69, kLotPrice);
    std::optional<double> count = ReadFormNumber(Trim(fields.count), row.bought, true);
    if (!count) return Refuse(70, kLotCount);
    if (document != row.document && !Ask(ui, texts::kDocumentChangeQuestion)) {
        return RefuseWithText({}, kLotDocument);
    }
    if (*count < row.storedBought) {
        if (auto refusal = CheckBoughtLowering(m_doc.Db(), {m_doc.ActiveStoreId(), row.goodsId, row.receipt}, row.day,
                                           row.storedBought - *count, kLotCount))
            return refusal;
    }
    double total = NewTotal(row, *count, *price);
    if (total != row.total) {
        row.total = total;
        row.priceChanged = true;
    }
    if (*count != row.bought) {
        row.bought = *count;
        row.countChanged = true;
    }
    if (note != row.note) {
        row.note = note;
        row.noteChanged = true;
    }
    if (document != row.document) {
        row.document = document;
        row.documentChanged = true;
    }
    return std::nullopt;
}

std::optional<Refusal> CorrectionsCard::Write(const std::string& newCode, const std::string& name,
                                              Interaction& ui) {
    RequireFieldText(newCode, kGoodsCodeLength);
    RequireFieldText(name, kGoodsNameLength);
    std::string code = Trim(newCode), newName = Trim(name);
    if (code.empty()) return Refuse(72, kNewCode);
    if (newName.empty()) return Refuse(73, kGoodsName);
    if (HasForbiddenCharacters(code)) return Refuse(98, kNewCode);
    Database& db = m_doc.Db();
    int32_t store = m_doc.ActiveStoreId();
    bool codeChanged = code != m_loadedCode;
    if (codeChanged) {
        std::optional<Refusal> taken = RunRead(kCorrectionsDbError, [&]() -> std::optional<Refusal> {
            CSetVeci others(db);
            others.Open(
                "SELECT * FROM VECI WHERE VECI.KOD = ? AND VECI.ID_VECI_VECI <> ? AND VECI.ID_VECI_VEMOL = ?",
                {code, m_goodsId, store});
            if (!others.IsEOF()) return Refuse(74, kNewCode);
            return std::nullopt;
        });
        if (taken) return taken;
    }
    bool nameChanged = newName != m_loadedName;
    if (nameChanged && !Ask(ui, texts::kNameChangeQuestion)) return RefuseWithText({});
    std::optional<Refusal> refusal = RunChange(db, kCorrectionsDbError, [&]() -> std::optional<Refusal> {
        for (auto lot = m_lots.rbegin(); lot != m_lots.rend(); ++lot) {
            if (lot->AnyChange()) WriteLot(*lot);
        }
        if (codeChanged || nameChanged)
            RenameGoods(codeChanged ? &code : nullptr, nameChanged ? &newName : nullptr);
        return std::nullopt;
    });
    if (!refusal) Reset();
    return refusal;
}

void CorrectionsCard::WriteLot(const CorrectionLot& lot) {
    Database& db = m_doc.Db();
    int32_t store = m_doc.ActiveStoreId();
    CSetVeci own(db);
    // A lot that disappeared meanwhile has nothing left to correct.
    if (OpenLot(own, {store, lot.goodsId, lot.receipt})) {
        own.Edit();
        if (lot.priceChanged) own.m_CENA_CELKEM = lot.total;
        if (lot.countChanged) {
            own.m_ZUSTATEK += lot.bought - own.m_KOUPENO_KUSU;
            own.m_KOUPENO_KUSU = lot.bought;
        }
        if (lot.noteChanged) own.m_POZNAMKA = lot.note;
        own.Update();
    }
    if (lot.documentChanged) {
        CSetVeci receipt(db);
        receipt.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_NAKUP = ? AND VECI.ID_VECI_VEMOL = ?",
                     {lot.receipt, store});
        for (; !receipt.IsEOF(); receipt.MoveNext()) {
            receipt.Edit();
            receipt.m_DOKLAD = lot.document;
            receipt.Update();
        }
    }
}

// Code and name belong to the goods, so every lot of it takes them.
void CorrectionsCard::RenameGoods(const std::string* code, const std::string* name) {
    CSetVeci goods(m_doc.Db());
    goods.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_VECI = ? AND VECI.ID_VECI_VEMOL = ?",
               {m_goodsId, m_doc.ActiveStoreId()});
    for (; !goods.IsEOF(); goods.MoveNext()) {
        goods.Edit();
        if (code) goods.m_KOD = *code;
        if (name) goods.m_NAZEV = *name;
        goods.Update();
    }
}

bool CorrectionsCard::HasUnsavedChanges(const std::string& newCode, const std::string& name) const {
    if (m_lots.empty()) return false;
    return Trim(newCode) != m_loadedCode || Trim(name) != m_loadedName ||
           std::any_of(m_lots.begin(), m_lots.end(),
                       [](const CorrectionLot& lot) { return lot.AnyChange(); });
}

}  // namespace vemoly
