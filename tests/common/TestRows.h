#pragma once
// Rows written straight into the tables for the tests of the core, the forms and the command
// line, with named fields. An identifier left at -1 is taken from its IDS counter; one that is
// given is written as it stands and moves its counter past it, so that a save later in the
// same test is never handed an identifier already in use. A store left at -1 is the active
// store. Each call runs in a transaction of its own unless the caller has one open.

#include <cstdint>
#include <optional>
#include <string>

#include "core/stock/StockByDate.h"
#include "core/store/CVemolDoc.h"

namespace vemoly::test {

struct TestStore {
    int32_t id = -1;
    std::string name = "Hlavní sklad";
    std::string note = {};
};

struct TestClient {
    int32_t store = -1;
    int32_t id = -1;
    std::string code = "NOVAK";
    std::string firstName = "Jan";
    std::string surname = "Novák";
    std::string note = {};
    bool current = true;
};

struct TestLot {
    int32_t store = -1;
    int32_t goodsId = -1;
    int32_t receipt = -1;  // as stored
    int32_t date = 20070310;
    double bought = 5;
    std::optional<double> remaining = {};  // ZUSTATEK; the count bought when not given
    std::string code = "KLADIVO";
    std::string name = "Kladivo";
    double total = 500;  // CENA_CELKEM
    std::string document = {};
    std::string note = {};
};

struct TestIssueLine {
    LotKey lot = {};      // its store -1: the active store
    int32_t number = -1;  // as stored
    int32_t client = -1;
    int32_t date = 20070312;
    std::optional<double> out = {};  // POCET; the count issued when not given
    double issued = 1;               // POCET_ORIG
    int32_t returnBy = -1;
    int32_t lastReturn = -1;
    std::string note = {};
};

// Each returns the identifiers of the row written (the issue number for an issue line).
int32_t AddRow(CVemolDoc& doc, const TestStore& row);
int32_t AddRow(CVemolDoc& doc, const TestClient& row);
LotKey AddRow(CVemolDoc& doc, const TestLot& row);
int32_t AddRow(CVemolDoc& doc, const TestIssueLine& row);

// In the active store: lot 0 of receipt 0, five hammers bought on 10 March for 500, of which
// issue 0 took four to client 0 (NOVAK) on 12 March, leaving one.
void AddIssuedHammers(CVemolDoc& doc);

// Goods 1..count of the store with codes G001.. in code order, one lot each.
void AddNumberedGoods(CVemolDoc& doc, int32_t store, int count);

}  // namespace vemoly::test
