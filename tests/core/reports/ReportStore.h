#pragma once
// The small hand-made store that every report test reads: three goods items of store
// "Hlavní" with four lots, two clients (one of them former) and six issue lines, and a
// second store "Pobočka" that holds a part of lot K1/1 (the same goods id and receipt)
// with an issue line of its own, a goods item and a client of its own.

#include <string>
#include <vector>

#include "core/reports/Report.h"
#include "support/TestSupport.h"

namespace vemoly::test {

class ReportStoreTest : public DbTest {
public:
    // The rows as lines of their cell texts, separated by "|".
    static std::vector<std::string> Lines(const FilledReport& report);

protected:
    void SetUp() override;

    FilledReport Fill(int32_t kind, ReportParameters parameters = {});

    int32_t store = -1, other = -1;
    int32_t novak = -1, cerna = -1, otherClient = -1;
    static constexpr int32_t kKladivo = 1, kCepice = 2, kSroub = 3, kPila = 9;
};

}  // namespace vemoly::test
