#pragma once
// The receipt card's state and rules: the list of goods of one purchase, each entry new
// goods or a top-up of existing goods, saved at once as a new receipt or added to an
// existing one.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/stock/CardSave.h"
#include "core/store/CVemolDoc.h"
#include "core/ui/Messages.h"

namespace vemoly {

// Fields of the card as refusals name them; the seven text fields come first.
enum ReceiptField : int {
    kReceiptCode = 1,
    kReceiptName,
    kReceiptPrice,
    kReceiptCount,
    kReceiptDocument,
    kReceiptNote,
    kReceiptDate,
    kReceiptList,
};
constexpr int kReceiptTextFields = 7;

// One entry of the list "Přidávané zboží".
struct PolozkaPrijmu {
    std::string code, name, document, note;
    double count = 0;
    double price = 0;      // per piece
    int32_t goodsId = -1;  // -1 for new goods
};

// What the user typed for one entry.
struct ReceiptEntryInput {
    std::string code, name, price, count, document, note;
    bool topUp = false;
};

// The receipt that "Přidat do..." adds to.
struct ExistingReceipt {
    int32_t number = -1;  // as stored
    int32_t date = -1;
    std::string document;
};

enum class ReceiptColumn { Code, Name, Count, Price, Note, Action };

// The goods found by the top-up lookup; the card shows its code as stored, so that a code
// typed in another letter case does not count as changed afterwards.
struct GoodsLookup {
    std::optional<Refusal> refusal;
    std::string code, name;
};

class ReceiptCard {
public:
    explicit ReceiptCard(CVemolDoc& doc) : m_doc(doc) {}

    // The top-up lookup: the goods' name, which the card then shows.
    GoodsLookup Lookup(const std::string& code);
    // Validates the entry and puts it at the top of the list.
    std::optional<Refusal> AddEntry(const ReceiptEntryInput& input);
    // `row` of the list, or -1 when none is selected.
    std::optional<Refusal> RemoveEntry(std::optional<size_t> row);
    void SortBy(ReceiptColumn column);

    // The date and list checks of both saves.
    std::optional<Refusal> CheckBeforeSave(const std::string& dateText) const;
    SaveOutcome SaveNew(const std::string& dateText);
    SaveOutcome SaveInto(const ExistingReceipt& receipt);

    const std::vector<PolozkaPrijmu>& Entries() const { return m_entries; }
    // The history value of a text field; empty when it has none.
    const std::string& History(int field) const;

    void ResetEntry() { m_lookedUpCode.clear(); }
    void ResetAll();

private:
    int32_t Store() const { return m_doc.ActiveStoreId(); }
    std::optional<Refusal> CheckEntryText(const ReceiptEntryInput& input) const;
    std::optional<Refusal> FindGoodsId(const std::string& code, bool topUp, int32_t& goodsId);
    std::optional<Refusal> CheckNoConflict(const ExistingReceipt& receipt);
    SaveOutcome Save(std::optional<ExistingReceipt> into, int32_t date);
    void RememberEntry(const PolozkaPrijmu& entry);

    CVemolDoc& m_doc;
    std::vector<PolozkaPrijmu> m_entries;  // position 0 is the top row
    std::string m_lookedUpCode;
    std::array<std::string, kReceiptTextFields + 1> m_history;  // by field number
};

// The receipt with that number (as stored) in the active store, for adding to it without
// the chooser.
std::optional<ExistingReceipt> FindReceipt(Database& db, int32_t store, int32_t number);

}  // namespace vemoly
