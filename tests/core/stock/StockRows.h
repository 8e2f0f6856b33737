#pragma once
// Lots and issue lines written straight into the tables, for the stock tests.

#include <cstdint>
#include <string>

#include "core/store/Database.h"

namespace vemoly::test {

struct LotRow {
    int32_t store = 0;
    int32_t goodsId = 0;
    int32_t receipt = 0;  // as stored
    int32_t date = 0;
    double bought = 0;
    double remaining = 0;
    std::string code = "K1";
    std::string name = "Kladivo";
    double price = 0;  // total
    std::string document = {};
    std::string note = {};
};
void AddLotRow(Database& db, const LotRow& lot);

struct IssueRow {
    int32_t store = 0;
    int32_t goodsId = 0;
    int32_t receipt = 0;
    int32_t date = 0;
    double stillOut = 0;  // POCET
    double issued = 0;    // POCET_ORIG
    int32_t lastReturn = -1;
    int32_t number = 0;
    int32_t client = 0;
    int32_t returnBy = -1;
    std::string note = {};
};
void AddIssueRow(Database& db, const IssueRow& issue);

// A client row; returns its identifier.
int32_t AddClientRow(Database& db, int32_t store, const std::string& code, const std::string& firstName,
                     const std::string& surname, bool current = true);

}  // namespace vemoly::test
