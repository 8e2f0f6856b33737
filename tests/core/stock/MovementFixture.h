#pragma once
// A store with lots, clients and issue lines written straight through the record sets,
// for the tests of returns, corrections and cancelling.

#include <string>

#include "core/stock/StockByDate.h"
#include "core/store/RecordSets.h"
#include "support/TestSupport.h"

namespace vemoly::test {

struct LotSpec {
    std::string code = "KLADIVO";
    std::string name = "Kladivo";
    int32_t day = 20070310;
    double count = 5;
    double total = 500;
    std::string document = "FA-1";
    int32_t receipt = -1;  // -1: a new receipt
    int32_t goodsId = -1;  // -1: new goods
};

class MovementTest : public DbTest {
protected:
    void SetUp() override;

    LotKey AddLot(const LotSpec& entry);
    LotKey AddLot(int32_t day, double count) {
        return AddLot(LotSpec{.day = day, .count = count, .total = count * 100});
    }
    int32_t AddClient(const std::string& code, bool shown = true);
    // A new issue number unless `issue` names one.
    int32_t AddIssueLine(const LotKey& lot, int32_t client, int32_t day, double count, int32_t issue = -1);

    // Current values of a lot and of an issue line.
    CSetVeci& Lot(const LotKey& lot);
    CSetVydej& Line(int32_t issue, const LotKey& lot);

    int32_t store = -1;
    int32_t client = -1;

private:
    std::unique_ptr<CSetVeci> m_lot;
    std::unique_ptr<CSetVydej> m_line;
};

}  // namespace vemoly::test
