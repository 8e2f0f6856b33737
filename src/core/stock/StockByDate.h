#pragma once
// The stock of one purchase lot by date. Movements may be back-dated, so before pieces
// leave a lot on a day, the lot must hold them on that day and every later day on which
// pieces left it must stay covered.
//
// Stock model: a lot counts with KOUPENO_KUSU from its DATUM on; an issue line counts with
// POCET_ORIG before the day of its last return and with POCET from that day on.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/store/Database.h"
#include "core/ui/Messages.h"

namespace vemoly {

struct LotKey {
    int32_t store = -1;
    int32_t goodsId = -1;
    int32_t receipt = -1;  // as stored
};

// Whether a stock holds `count` pieces; a count equal to the stock is covered, rounding
// noise of summed counts included.
bool StockCovers(double stock, double count);

enum class StockAnswer { Covered, NotCovered, DbError };

// Whether the lot holds at least `count` pieces on `day`.
StockAnswer StockOnDayCovers(Database& db, const LotKey& lot, int32_t day, double count);

struct LaterIssuesAnswer {
    StockAnswer answer = StockAnswer::Covered;
    int32_t firstFailingDay = -1;  // the first later issue day that would go below zero
};

// Whether `count` more pieces can leave the lot on `day` without leaving any later day on
// which pieces left it short.
LaterIssuesAnswer LaterIssuesStayCovered(Database& db, const LotKey& lot, int32_t day, double count);

// Whether the lot's bought count can drop by `fewer` pieces (a correction, or pieces moved to
// another store): from its purchase day on the lot holds fewer, so that day and every later
// day on which pieces left it must stay covered. The refusal puts the focus into `field`.
std::optional<Refusal> CheckBoughtLowering(Database& db, const LotKey& lot, int32_t purchaseDay, double fewer,
                                           int field);

// The lot's stock on `day` by the stock model; nullopt when it was not bought yet.
// Database errors arrive as DbError.
std::optional<double> StockOnDay(Database& db, const LotKey& lot, int32_t day);

// One change of a stock by the stock model: from `day` on the stock differs by `change`.
enum class StockChangeKind { Purchase, Issue, Return };
struct StockChange {
    int32_t day;
    double change;
    StockChangeKind kind;
};

// The changes of every lot of a goods item in the store, in day order: its stock over time
// is their running sum. Database errors arrive as DbError.
std::vector<StockChange> GoodsStockChanges(Database& db, int32_t store, int32_t goodsId);

struct LotOnDay {
    std::optional<double> stock;  // nullopt when the lot was not bought yet
    int32_t firstShortDay = -1;   // as LaterIssuesStayCovered names it
};

// The lot's stock on `day` together with the first later issue day that `count` more pieces
// taken on `day` would leave short, from one read of the lot's history, so that a list of
// lots can show both for every lot. Database errors arrive as DbError.
LotOnDay StockOnDayAndLater(Database& db, const LotKey& lot, int32_t day, double count);

}  // namespace vemoly
