#pragma once
// What the stock cards print and the chooser "Tisk karet" that picks their lots. A filled
// card lists the issues still out of its lot with the pieces left after each; returned
// pieces count as never issued.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/stock/StockByDate.h"
#include "core/store/Database.h"
#include "core/ui/Messages.h"

namespace vemoly {

enum class CardKind { Headers, Filled, Empty };

// The values after the eight labels, and for filled cards the table lines (date, pieces,
// their value, pieces left, client, note).
struct StockCard {
    std::vector<std::string> values;
    std::vector<std::vector<std::string>> lines;
};

// The lots in the order given; messages 123 (database) and 125 (a lot or client missing).
std::optional<Refusal> ReadStockCards(Database& db, int32_t store, const std::vector<LotKey>& lots,
                                      CardKind kind, std::vector<StockCard>& cards);

// The lot of a receipt number as stored and a goods code, for choosing lots by hand;
// nullopt when the receipt holds no such goods.
std::optional<LotKey> FindReceiptLot(Database& db, int32_t store, int32_t receipt, const std::string& code);

// A row of the chooser's lists.
struct CardChooserRow {
    LotKey lot;
    int32_t date = -1;
    std::string code, name;
    double count = 0, total = 0;
};

// Fields of the chooser, numbered for the focus of a refusal.
enum CardChooserField { kCardFieldFrom = 1, kCardFieldTo };
// The length of the chooser's two date fields.
constexpr size_t kCardChooserDateLength = 20;

struct CardChooserFill {
    std::vector<CardChooserRow> rows;  // the newest receipt first
    std::optional<Refusal> refusal;
};

// The first list from the two date fields as typed (empty: no limit): message 121 for a
// date that cannot be read, 122 when nothing was received in the range, 123 on a database
// error.
CardChooserFill FillCardChooser(Database& db, int32_t store, const std::string& from, const std::string& to);

// "OK" of the chooser: message 124 when no lot is chosen.
std::optional<Refusal> CheckCardChoice(size_t chosenCount);

}  // namespace vemoly
