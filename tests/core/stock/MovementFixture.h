#pragma once
// A store with a client, for the tests of returns, corrections and cancelling.

#include <memory>

#include "core/stock/StockByDate.h"
#include "core/store/RecordSets.h"
#include "support/TestSupport.h"

namespace vemoly::test {

class MovementTest : public DbTest {
protected:
    void SetUp() override;

    // Issues `count` pieces of the lot as the issue card saves them, lowering its remaining
    // count; a new issue number unless `issue` names one.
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
