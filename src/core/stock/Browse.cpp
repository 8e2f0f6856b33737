#include "core/stock/Browse.h"

namespace vemoly {

void Browse::Reset() {
    m_lots.Close();
    m_current = -1;
    m_canBack = m_canForward = false;
    m_shown.reset();
}

std::optional<Refusal> Browse::Open(int32_t store) {
    Reset();
    m_store = store;
    try {
        OpenLots();
    } catch (const DbError&) {
        return Failed(76);
    }
    return Move(BrowseMove::First);
}

void Browse::OpenLots() {
    m_lots.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? ORDER BY VECI.KOD", {m_store});
}

bool Browse::CanMove(BrowseMove move) const {
    switch (move) {
        case BrowseMove::First:
        case BrowseMove::Prev:
        case BrowseMove::PrevPage:
            return m_canBack;
        case BrowseMove::Last:
        case BrowseMove::Next:
        case BrowseMove::NextPage:
            break;
    }
    return m_canForward;
}

void Browse::Step(bool forward, int changes) {
    int32_t goods = m_lots.m_ID_VECI_VECI;
    while (changes > 0) {
        if (forward)
            m_lots.MoveNext();
        else
            m_lots.MovePrev();
        if (m_lots.IsEOF() || m_lots.IsBOF()) break;
        if (m_lots.m_ID_VECI_VECI != goods) {
            goods = m_lots.m_ID_VECI_VECI;
            --changes;
        }
    }
    if (m_lots.IsEOF()) m_lots.MoveLast();
    if (m_lots.IsBOF()) m_lots.MoveFirst();
}

std::optional<Refusal> Browse::Move(BrowseMove move) {
    if (!m_lots.IsOpen()) return Failed(77);
    try {
        switch (move) {
            case BrowseMove::First:
                m_lots.MoveFirst();
                break;
            case BrowseMove::Last:
                m_lots.MoveLast();
                break;
            case BrowseMove::Next:
                Step(true, 1);
                break;
            case BrowseMove::Prev:
                Step(false, 1);
                break;
            case BrowseMove::NextPage:
                Step(true, kPageGoods);
                break;
            case BrowseMove::PrevPage:
                Step(false, kPageGoods);
                break;
        }
        if (m_lots.IsEOF()) {
            // An empty store: nothing to show, nowhere to move.
            m_current = -1;
            m_shown.reset();
            m_canBack = m_canForward = false;
            return std::nullopt;
        }
        m_current = m_lots.m_ID_VECI_VECI;
        return ShowCurrent();
    } catch (const DbError&) {
        return Failed(77);
    }
}

bool Browse::PlaceOnFirstLotOf(int32_t goodsId, const std::vector<int64_t>& lots) {
    std::optional<CRecordSet::Bookmark> first = m_lots.FirstBookmarkOf(lots);
    if (!first) return false;
    m_lots.SetBookmark(*first);
    return m_lots.m_ID_VECI_VECI == goodsId;
}

std::optional<Refusal> Browse::Position(int32_t goodsId) {
    if (!m_lots.IsOpen()) return Failed(77);
    try {
        std::vector<int64_t> lots;
        m_db.Query("SELECT rowid FROM VECI WHERE VECI.ID_VECI_VEMOL = ? AND VECI.ID_VECI_VECI = ?",
                   {m_store, goodsId}, [&](const Statement& row) { lots.push_back(row.ColumnInt64(0)); });
        if (lots.empty()) return Refuse(79);
        // Goods received since the set was opened are not in it: the set is read anew, as
        // the store stands now.
        if (!PlaceOnFirstLotOf(goodsId, lots)) {
            OpenLots();
            if (!PlaceOnFirstLotOf(goodsId, lots)) return Failed(77);
        }
        m_current = goodsId;
        return ShowCurrent();
    } catch (const DbError&) {
        return Failed(77);
    }
}

std::optional<Refusal> Browse::ShowCurrent() {
    m_shown.reset();
    if (m_current < 0) return Failed(44);
    m_shown = ReadGoods(m_db, m_store, m_current);
    if (!m_shown) return Failed(44);
    // The ends are looked at by bookmark; the browse position stays where it is.
    CRecordSet::Bookmark here = m_lots.GetBookmark();
    m_lots.MoveFirst();
    m_canBack = m_lots.m_ID_VECI_VECI != m_current;
    m_lots.MoveLast();
    m_canForward = m_lots.m_ID_VECI_VECI != m_current;
    m_lots.SetBookmark(here);
    return std::nullopt;
}

std::optional<Refusal> Browse::Failed(int message) {
    Reset();
    return Refuse(message);
}

}  // namespace vemoly
