#include "core/stock/StockByDate.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/stock/MovementTexts.h"
#include "core/store/DateValue.h"
#include "core/ui/TextPattern.h"

namespace vemoly {
namespace {

// Counts are typed with two decimals; sums of such numbers carry rounding noise far below
// this, so a stock that equals the count after a few subtractions still covers it.
constexpr double kCountTolerance = 1e-6;

using StockEvent = StockChange;

// The lot's history, every movement as the day from which it counts.
struct LotHistory {
    std::vector<StockEvent> events;       // ascending by day once sorted
    std::vector<int32_t> laterIssueDays;  // distinct issue days after the asked day, ascending
};

// An issue line takes POCET_ORIG out on its day; once its last return has come (and not
// before the issue itself), what came back is counted in again.
void AddIssueLine(LotHistory& history, int32_t day, double stillOut, double issued, int32_t lastReturn) {
    history.events.push_back({day, -issued, StockChangeKind::Issue});
    if (lastReturn >= 1)
        history.events.push_back({std::max(day, lastReturn), issued - stillOut, StockChangeKind::Return});
}

// Runs `select`, whose three placeholders take the lot's store, goods id and receipt, limited
// to the days up to `lastDay` when given, in day order.
void QueryLot(Database& db, std::string select, const LotKey& lot, std::optional<int32_t> lastDay,
              const std::function<void(const Statement&)>& row) {
    SqlParams params{lot.store, lot.goodsId, lot.receipt};
    if (lastDay) {
        select += " AND DATUM <= ?";
        params.emplace_back(*lastDay);
    }
    db.Query(select + " ORDER BY DATUM", params, row);
}

// The lot's issue lines up to `lastDay` (all of them when nullopt), noting the distinct
// issue days after `askedDay`.
void LoadIssueLines(Database& db, const LotKey& lot, std::optional<int32_t> lastDay, int32_t askedDay,
                    LotHistory& history) {
    QueryLot(
        db,
        "SELECT DATUM, POCET, POCET_ORIG, POSLEDNI_VRACENI FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ? AND "
        "ID_VYDEJ_VECI = ? AND ID_VYDEJ_NAKUP = ?",
        lot, lastDay, [&](const Statement& row) {
            int32_t day = row.ColumnInt(0);
            AddIssueLine(history, day, row.ColumnDouble(1), row.ColumnDouble(2), row.ColumnInt(3));
            if (day > askedDay && (history.laterIssueDays.empty() || history.laterIssueDays.back() != day))
                history.laterIssueDays.push_back(day);
        });
}

void LoadPurchases(Database& db, const LotKey& lot, std::optional<int32_t> lastDay, LotHistory& history) {
    QueryLot(db,
             "SELECT DATUM, KOUPENO_KUSU FROM VECI WHERE ID_VECI_VEMOL = ? AND ID_VECI_VECI = ? AND "
             "ID_VECI_NAKUP = ?",
             lot, lastDay, [&](const Statement& row) {
                 history.events.push_back({row.ColumnInt(0), row.ColumnDouble(1), StockChangeKind::Purchase});
             });
}

void SortEvents(LotHistory& history) {
    std::stable_sort(history.events.begin(), history.events.end(),
                     [](const StockEvent& a, const StockEvent& b) { return a.day < b.day; });
}

// Walks the history once, answering the stock on days asked in ascending order
// (nullopt for a day before the lot was bought).
class StockSweep {
public:
    explicit StockSweep(const LotHistory& history) : m_events(history.events) {}

    std::optional<double> StockOn(int32_t day) {
        for (; m_next < m_events.size() && m_events[m_next].day <= day; ++m_next) {
            m_stock += m_events[m_next].change;
            m_bought = m_bought || m_events[m_next].kind == StockChangeKind::Purchase;
        }
        if (!m_bought) return std::nullopt;
        return m_stock;
    }

private:
    const std::vector<StockEvent>& m_events;
    size_t m_next = 0;
    double m_stock = 0;
    bool m_bought = false;
};

bool Covers(std::optional<double> stock, double count) { return stock && StockCovers(*stock, count); }

// The first of the later issue days on which the sweep's stock no longer covers `count`,
// -1 when every one does.
int32_t FirstShortDay(const LotHistory& history, StockSweep& sweep, double count) {
    for (int32_t laterDay : history.laterIssueDays) {
        if (!Covers(sweep.StockOn(laterDay), count)) return laterDay;
    }
    return -1;
}

LotHistory HistoryUpTo(Database& db, const LotKey& lot, int32_t day) {
    LotHistory history;
    LoadPurchases(db, lot, day, history);
    LoadIssueLines(db, lot, day, day, history);
    SortEvents(history);
    return history;
}

}  // namespace

bool StockCovers(double stock, double count) { return stock >= count - kCountTolerance; }

std::optional<double> StockOnDay(Database& db, const LotKey& lot, int32_t day) {
    LotHistory history = HistoryUpTo(db, lot, day);
    return StockSweep(history).StockOn(day);
}

std::vector<StockChange> GoodsStockChanges(Database& db, int32_t store, int32_t goodsId) {
    LotHistory history;
    db.Query("SELECT DATUM, KOUPENO_KUSU FROM VECI WHERE ID_VECI_VEMOL = ? AND ID_VECI_VECI = ?", {store, goodsId},
             [&](const Statement& row) {
                 history.events.push_back({row.ColumnInt(0), row.ColumnDouble(1), StockChangeKind::Purchase});
             });
    db.Query(
        "SELECT DATUM, POCET, POCET_ORIG, POSLEDNI_VRACENI FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ? AND "
        "ID_VYDEJ_VECI = ?",
        {store, goodsId}, [&](const Statement& row) {
            AddIssueLine(history, row.ColumnInt(0), row.ColumnDouble(1), row.ColumnDouble(2), row.ColumnInt(3));
        });
    SortEvents(history);
    return std::move(history.events);
}

LotOnDay StockOnDayAndLater(Database& db, const LotKey& lot, int32_t day, double count) {
    LotHistory history;
    LoadIssueLines(db, lot, std::nullopt, day, history);
    LoadPurchases(db, lot, std::nullopt, history);
    SortEvents(history);
    StockSweep sweep(history);
    LotOnDay answer{sweep.StockOn(day), -1};
    answer.firstShortDay = FirstShortDay(history, sweep, count);
    return answer;
}

StockAnswer StockOnDayCovers(Database& db, const LotKey& lot, int32_t day, double count) {
    try {
        return Covers(StockOnDay(db, lot, day), count) ? StockAnswer::Covered : StockAnswer::NotCovered;
    } catch (const DbError&) {
        return StockAnswer::DbError;
    }
}

LaterIssuesAnswer LaterIssuesStayCovered(Database& db, const LotKey& lot, int32_t day, double count) {
    try {
        LotHistory history;
        LoadIssueLines(db, lot, std::nullopt, day, history);
        if (history.laterIssueDays.empty()) return {};
        LoadPurchases(db, lot, std::nullopt, history);
        SortEvents(history);
        StockSweep sweep(history);
        int32_t shortDay = FirstShortDay(history, sweep, count);
        if (shortDay != -1) return {StockAnswer::NotCovered, shortDay};
        return {};
    } catch (const DbError&) {
        return {StockAnswer::DbError, -1};
    }
}

std::optional<Refusal> CheckBoughtLowering(Database& db, const LotKey& lot, int32_t purchaseDay, double fewer,
                                           int field) {
    switch (StockOnDayCovers(db, lot, purchaseDay, fewer)) {
        case StockAnswer::NotCovered:
            return Refuse(71, field);
        case StockAnswer::DbError:
            return Refuse(54, field);
        case StockAnswer::Covered:
            break;
    }
    LaterIssuesAnswer later = LaterIssuesStayCovered(db, lot, purchaseDay, fewer);
    if (later.answer == StockAnswer::DbError) return Refuse(55, field);
    if (later.answer == StockAnswer::NotCovered) {
        return RefuseWithText(FillPattern(texts::kLaterIssueBlocksLowering, {DisplayDate(later.firstFailingDay)}),
                              field);
    }
    return std::nullopt;
}

}  // namespace vemoly
