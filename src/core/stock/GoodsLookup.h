#pragma once
// Looking at the goods of a store without changing anything: the lots of one goods with
// their totals (the browse card and the goods details), the goods chooser's rows and the
// lookup of goods by code. A goods is all lots with one goods id in the store.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/store/Database.h"
#include "core/ui/Messages.h"

namespace vemoly {

// One lot of the lot display.
struct LotLine {
    int32_t date = -1;
    std::string document;
    double bought = 0;
    double price = 0;  // of the whole lot
    double remaining = 0;
    double remainingValue = 0;
    double unitPrice = 0;
    std::string note;
    int32_t receipt = -1;  // as stored
};

struct GoodsDisplay {
    int32_t goodsId = -1;
    std::string code, name;
    std::vector<LotLine> lots;  // newest purchase first
    double totalRemaining = 0;
    double totalValue = 0;
};

// All lots of the goods in the store; nullopt when it has none. Throws DbError.
std::optional<GoodsDisplay> ReadGoods(Database& db, int32_t store, int32_t goodsId);

// One row of the goods chooser.
struct GoodsChoice {
    int32_t goodsId = -1;
    std::string code, name;
    double remaining = 0;  // over all lots of the goods
};

// The chooser's rows in ascending goods id; with `nonZeroOnly` only goods that still hold
// something. Throws DbError.
std::vector<GoodsChoice> ListGoods(Database& db, int32_t store, bool nonZeroOnly);

// "Zadání kódu hledaného zboží": the goods id of the typed code (refusal 98 or 79).
struct GoodsCodeAnswer {
    std::optional<Refusal> refusal;
    int32_t goodsId = -1;
};
GoodsCodeAnswer FindGoodsByCode(Database& db, int32_t store, const std::string& typedCode);

}  // namespace vemoly
