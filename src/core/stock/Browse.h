#pragma once
// The browse card's state: a record set over all lots of the store in code order, the goods
// at the browse position and whether the position can move back or forward. The record set
// keeps only row keys, so every move costs the rows it passes, never a walk from the start.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/stock/GoodsLookup.h"
#include "core/store/RecordSets.h"

namespace vemoly {

// Moves of the browse position; the pages move by 40 goods.
enum class BrowseMove { First, Last, Next, Prev, NextPage, PrevPage };

class Browse {
public:
    explicit Browse(Database& db) : m_db(db), m_lots(db) {}

    // Back to the empty state with the record set closed.
    void Reset();
    // Opens the record set (refusal 76) and shows the first goods.
    std::optional<Refusal> Open(int32_t store);
    void Close() { Reset(); }

    // Moves and shows the goods there. A failure (77, or 44 for a goods without lots)
    // leaves the card empty.
    std::optional<Refusal> Move(BrowseMove move);
    // "   Jdi na...": the first lot of the goods in code order (refusal 79 when the store
    // has none).
    std::optional<Refusal> Position(int32_t goodsId);

    bool CanMove(BrowseMove move) const;
    // The goods shown, if any.
    const std::optional<GoodsDisplay>& Shown() const { return m_shown; }

private:
    static constexpr int kPageGoods = 40;

    // Steps toward the end (or the start) until the goods id has changed `changes` times,
    // stopping at the last (first) row.
    void Step(bool forward, int changes);
    void OpenLots();
    // Puts the set on the goods' first lot in its order, found without walking the set;
    // false when the set does not hold that goods.
    bool PlaceOnFirstLotOf(int32_t goodsId, const std::vector<int64_t>& lots);
    std::optional<Refusal> ShowCurrent();
    std::optional<Refusal> Failed(int message);

    Database& m_db;
    CSetVeci m_lots;
    int32_t m_store = -1;
    int32_t m_current = -1;
    bool m_canBack = false;
    bool m_canForward = false;
    std::optional<GoodsDisplay> m_shown;
};

}  // namespace vemoly
