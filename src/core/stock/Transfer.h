#pragma once
// Moving goods from the active store into another store of the database. A whole lot moves
// with its issue lines, whose clients are found by code or created in the target store; a
// part of a lot splits it, so the source lot shrinks and the target gets (or grows) a lot
// with the same receipt number. The lot keeps its goods id unless the target store knows
// its code as other goods (goods received in both stores): a code names one goods in a
// store, so the lot joins those goods.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/codelists/Stores.h"
#include "core/stock/StockByDate.h"
#include "core/store/CVemolDoc.h"
#include "core/ui/Messages.h"

namespace vemoly {

// Fields of the two transfer forms that a refusal puts the focus into.
enum TransferField { kTransferCount = 1, kTransferTargets };

// The quantity of a lot in the transfer list that stands for the whole lot.
constexpr double kWholeLot = -1;
// The length of the transfer form's count field.
constexpr size_t kTransferCountLength = 10;

struct TransferLot {
    int32_t goodsId = -1;
    int32_t receipt = -1;  // as stored
    int32_t day = -1;
    std::string code, name;
    double remaining = 0;
    double bought = 0;
    double quantity = 0;  // 0 in the source list, kWholeLot, or the pieces to move

    bool Whole() const { return quantity < 0; }
};

class GoodsTransfer {
public:
    explicit GoodsTransfer(CVemolDoc& doc) : m_doc(doc) {}

    // Empties both lists and fills the source list with the lots that still hold pieces,
    // or with every lot of the store.
    std::optional<Refusal> FillSource(bool withEmptyLots);
    const std::vector<TransferLot>& Source() const { return m_source; }
    const std::vector<TransferLot>& Chosen() const { return m_chosen; }

    // "Přidat": the source rows go to the end of the transfer list, whole, or with
    // `limitedCount` (the count field's text) pieces each.
    std::optional<Refusal> Add(const std::vector<size_t>& sourceRows,
                               const std::optional<std::string>& limitedCount);
    // "Odebrat": the transfer rows go back to the end of the source list.
    void Remove(const std::vector<size_t>& chosenRows);

    // "Pokračovat...": message 149 while the transfer list is empty.
    std::optional<Refusal> Continue() const;

    // The stores that can take the goods: every store but the active one.
    std::optional<Refusal> TargetStores(std::vector<StoreEntry>& stores) const;
    // "OK" of the second step: moves the transfer list into `target` (nullopt: none chosen,
    // message 16, which leaves the step open) in one transaction. A lot whose code the
    // target keeps for other goods joins those goods there.
    std::optional<Refusal> Run(std::optional<int32_t> target);
    // The lots of the target store that took the transfer list in, after a Run.
    const std::vector<LotKey>& Moved() const { return m_moved; }

private:
    CVemolDoc& m_doc;
    std::vector<TransferLot> m_source;
    std::vector<TransferLot> m_chosen;
    std::vector<LotKey> m_moved;
};

}  // namespace vemoly
