#pragma once
// The corrections card: loads one goods item with its lots, collects corrections of its
// code, name and of each lot's document, count, price and note in memory, and writes them
// together.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/store/CVemolDoc.h"
#include "core/ui/Interaction.h"
#include "core/ui/Messages.h"

namespace vemoly {

// Fields of the card and of its purchase-change form, for the focus after a refusal.
enum CorrectionsField {
    kOldCode = 1,
    kNewCode,
    kGoodsName,
    kLotList,
    kLotDocument,
    kLotCount,
    kLotPrice,
    kLotNote
};

// One lot of the loaded goods with the corrections made to it so far.
struct CorrectionLot {
    std::string document, note;
    int32_t day = -1;
    int32_t goodsId = -1;
    int32_t receipt = -1;  // as stored
    double bought = 0;
    double total = 0;
    // The bought count that the database holds: the history of the lot is checked against
    // it, so that lowerings made one after another are checked together.
    double storedBought = 0;
    bool documentChanged = false, noteChanged = false, countChanged = false, priceChanged = false;

    bool AnyChange() const { return documentChanged || noteChanged || countChanged || priceChanged; }
    double UnitPrice() const { return total / bought; }
};

// The texts of the purchase-change form.
struct PurchaseFields {
    std::string date = {}, document = {}, count = {}, price = {}, note = {};
};

class CorrectionsCard {
public:
    explicit CorrectionsCard(CVemolDoc& doc) : m_doc(doc) {}

    // Load (A); refusals leave the card empty.
    std::optional<Refusal> Load(const std::string& oldCode);
    bool Loaded() const { return m_goodsId >= 0; }
    const std::string& LoadedCode() const { return m_loadedCode; }
    const std::string& LoadedName() const { return m_loadedName; }
    const std::vector<CorrectionLot>& Lots() const { return m_lots; }
    std::vector<std::string> LotColumns(const CorrectionLot& lot) const;

    // The purchase-change form: its fields as loaded from the lot row, and its OK (B).
    PurchaseFields FormFields(size_t lot) const;
    std::optional<Refusal> ChangePurchase(size_t lot, const PurchaseFields& fields, Interaction& ui);

    // Writing (C); the card is reset after a successful write.
    std::optional<Refusal> Write(const std::string& newCode, const std::string& name, Interaction& ui);
    // Whether leaving now would forget corrections.
    bool HasUnsavedChanges(const std::string& newCode, const std::string& name) const;
    void Reset();

private:
    void WriteLot(const CorrectionLot& lot);
    // nullptr leaves that one as it is.
    void RenameGoods(const std::string* code, const std::string* name);

    CVemolDoc& m_doc;
    std::vector<CorrectionLot> m_lots;
    int32_t m_goodsId = -1;
    std::string m_loadedCode, m_loadedName;
};

}  // namespace vemoly
