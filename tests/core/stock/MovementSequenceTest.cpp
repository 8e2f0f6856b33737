// Random sequences of receipts, issues, returns, corrections and cancellations driven
// through the card classes, with the two facts that every movement keeps true checked
// after every step.
#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include "core/codelists/Clients.h"
#include "core/stock/Cancelling.h"
#include "core/stock/CorrectionsCard.h"
#include "core/stock/Demo.h"
#include "core/stock/IssueCard.h"
#include "core/stock/ReceiptCard.h"
#include "core/stock/ReturnCard.h"
#include "core/stock/StockByDate.h"
#include "core/store/DateValue.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

// Questions are answered Yes: the sequence means every change it tries.
class AnswersYes : public Interaction {
public:
    MsgResult MessageBox(const std::string&, MsgKind, MsgButtons) override { return MsgResult::Yes; }
    DuplicateAnswer ResolveDuplicateCode(const DuplicateCodeQuestion&, std::string&) override {
        return DuplicateAnswer::SkipAll;
    }
};

// Few goods, so that the movements meet on the same lots.
constexpr const char* kCodes[] = {"KLADIVO", "PILA"};
constexpr const char* kClients[] = {"NOVAK", "SVOBODA"};

class MovementSequenceTest : public DbTest {
protected:
    // Every sequence starts on a store of its own, so that it meets its own lots only.
    void OpenStore(const std::string& name) {
        store = AddRow(*doc, TestStore{.name = name});
        doc->SetActiveStore(store, name);
        for (const char* code : kClients)
            ASSERT_TRUE(SaveNewClient(Db(), store, {code, "Jan", code, ""}).close);
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
    bool Chance(int percent) { return Pick(100) < percent; }
    // Two weeks, so that back-dated movements often fall between earlier ones.
    std::string Day() { return DisplayDate(DateValue(2007, 3, 1 + Pick(14))); }
    // A count of at most two decimals between 0.01 and `most`.
    std::string Count(double most) {
        int cents = std::max(1, static_cast<int>(std::floor(most * 100 + 1e-6)));
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", (Chance(30) ? cents : 1 + Pick(cents)) / 100.0);
        return text;
    }
    std::vector<int32_t> Numbers(const char* sql) {
        std::vector<int32_t> numbers;
        Db().Query(sql, {store}, [&](const Statement& row) { numbers.push_back(row.ColumnInt(0)); });
        return numbers;
    }

    bool ReturnedBefore(const IssuedRow& row) {
        bool returned = false;
        Db().Query(
            "SELECT POSLEDNI_VRACENI FROM VYDEJ WHERE ID_VYDEJ_VYDEJ = ? AND ID_VYDEJ_VECI = ? AND "
            "ID_VYDEJ_NAKUP = ? AND ID_VYDEJ_VEMOL = ?",
            {row.issue, row.goodsId, row.receipt, store},
            [&](const Statement& line) { returned = line.ColumnInt(0) > 0; });
        return returned;
    }

public:
    // The steps; each answers whether it changed the database.
    bool Receive() {
        ReceiptCard card(*doc);
        for (int entries = 1 + Pick(2); entries > 0; --entries) {
            const char* code = kCodes[Pick(2)];
            bool exists = !Numbers("SELECT ID_VECI_VECI FROM VECI WHERE ID_VECI_VEMOL = ?").empty() &&
                          card.Lookup(code).refusal == std::nullopt;
            card.AddEntry({code, code, std::to_string(10 + Pick(90)), Count(8), "FA", "", exists});
            card.ResetEntry();
        }
        return card.SaveNew(Day()).number >= 0;
    }

    bool Issue() {
        IssueCard card(*doc);
        if (card.Lookup(kCodes[Pick(2)]).refusal) return false;
        int lot = Pick(static_cast<int>(card.Lots().size()));
        if (card.AddEntry({Count(card.Lots()[lot].remaining), "", Day(), "", lot})) return false;
        return card.Save(kClients[Pick(2)]).number >= 0;
    }

    bool Return() {
        ReturnCard card(*doc);
        if (card.Search({}, ui) || card.Issued().empty()) return false;
        std::string day = Day();
        // Second returns of a line are where the return day needs care: pick them often.
        std::vector<size_t> returnedBefore;
        for (size_t row = 0; row < card.Issued().size(); ++row) {
            if (ReturnedBefore(card.Issued()[row])) returnedBefore.push_back(row);
        }
        for (int lines = 1 + Pick(2); lines > 0; --lines) {
            size_t row = !returnedBefore.empty() && Chance(50)
                             ? returnedBefore[Pick(static_cast<int>(returnedBefore.size()))]
                             : Pick(static_cast<int>(card.Issued().size()));
            if (card.CheckAdd(row, day)) continue;
            auto count = ReadReturnCount(Count(card.Issued()[row].pocet), card.Issued()[row].pocet);
            if (std::holds_alternative<double>(count)) card.Add(row, std::get<double>(count));
        }
        return !card.Returned().empty() && !card.CarryOut();
    }

    bool Correct() {
        CorrectionsCard card(*doc);
        if (card.Load(kCodes[Pick(2)])) return false;
        size_t lot = Pick(static_cast<int>(card.Lots().size()));
        // Up to two edits of the lot before writing, as the form allows.
        bool edited = false;
        for (int edits = 1 + Pick(2); edits > 0; --edits) {
            PurchaseFields fields = card.FormFields(lot);
            fields.count = Count(card.Lots()[lot].bought * 1.5);
            if (Chance(30)) fields.price = std::to_string(Pick(50));
            if (!card.ChangePurchase(lot, fields, yes)) edited = true;
        }
        return edited && !card.Write(card.LoadedCode(), card.LoadedName(), yes);
    }

    bool CancelAnIssue() {
        std::vector<int32_t> issues = Numbers("SELECT ID_VYDEJ_VYDEJ FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ?");
        if (issues.empty()) return false;
        int32_t issue = issues[Pick(static_cast<int>(issues.size()))];
        if (Chance(50)) return !CancelIssue(*doc, yes, issue).refusal;
        int32_t goods = -1, receipt = -1;
        Db().Query("SELECT ID_VYDEJ_VECI, ID_VYDEJ_NAKUP FROM VYDEJ WHERE ID_VYDEJ_VYDEJ = ?", {issue},
                   [&](const Statement& row) {
                       goods = row.ColumnInt(0);
                       receipt = row.ColumnInt(1);
                   });
        return !CancelIssueLine(*doc, issue, goods, receipt);
    }

    bool CancelAReceipt() {
        std::vector<std::pair<int32_t, int32_t>> lots;  // receipt and goods
        Db().Query("SELECT ID_VECI_NAKUP, ID_VECI_VECI FROM VECI WHERE ID_VECI_VEMOL = ?", {store},
                   [&](const Statement& row) { lots.emplace_back(row.ColumnInt(0), row.ColumnInt(1)); });
        if (lots.empty()) return false;
        auto [receipt, goods] = lots[Pick(static_cast<int>(lots.size()))];
        if (Chance(50)) return !CancelReceiptLot(*doc, receipt, goods);
        return !CancelReceipt(*doc, yes, receipt).refusal;
    }

protected:
    // ZUSTATEK is the bought count less the pieces still out, up to the rounding that
    // issues and returns allow; no day on which pieces left a lot leaves it below zero.
    void ExpectStockFacts(int step) {
        struct LotFacts {
            double remaining = 0, bought = 0, out = 0;
            int lines = 0;
            std::vector<int32_t> issueDays;
        };
        std::map<std::pair<int32_t, int32_t>, LotFacts> lots;
        Db().Query(
            "SELECT ID_VECI_VECI, ID_VECI_NAKUP, ZUSTATEK, KOUPENO_KUSU FROM VECI WHERE ID_VECI_VEMOL = ?",
            {store}, [&](const Statement& row) {
                LotFacts& lot = lots[{row.ColumnInt(0), row.ColumnInt(1)}];
                lot.remaining = row.ColumnDouble(2);
                lot.bought = row.ColumnDouble(3);
            });
        Db().Query("SELECT ID_VYDEJ_VECI, ID_VYDEJ_NAKUP, POCET, DATUM FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ?",
                   {store}, [&](const Statement& row) {
                       LotFacts& lot = lots[{row.ColumnInt(0), row.ColumnInt(1)}];
                       lot.out += row.ColumnDouble(2);
                       ++lot.lines;
                       lot.issueDays.push_back(row.ColumnInt(3));
                   });
        for (const auto& [key, lot] : lots) {
            SCOPED_TRACE(testing::Message()
                         << "step " << step << ", goods " << key.first << ", receipt " << key.second);
            ASSERT_NEAR(lot.remaining, lot.bought - lot.out, 0.011 * lot.lines + 1e-9);
            for (int32_t day : lot.issueDays) {
                std::optional<double> stock = StockOnDay(Db(), {store, key.first, key.second}, day);
                ASSERT_TRUE(stock) << "issued on " << day << " before the lot was bought";
                ASSERT_GE(*stock, -1e-9) << "on " << day;
            }
        }
    }

    int32_t store = -1;
    AnswersYes yes;
    std::mt19937 rng;
};

TEST_F(MovementSequenceTest, EveryStepKeepsTheStockTrue) {
    using Step = bool (MovementSequenceTest::*)();
    const std::pair<const char*, Step> steps[] = {
        {"receipt", &MovementSequenceTest::Receive},
        {"issue", &MovementSequenceTest::Issue},
        {"issue", &MovementSequenceTest::Issue},
        {"return", &MovementSequenceTest::Return},
        {"return", &MovementSequenceTest::Return},
        {"correction", &MovementSequenceTest::Correct},
        {"cancel issue", &MovementSequenceTest::CancelAnIssue},
        {"cancel receipt", &MovementSequenceTest::CancelAReceipt},
    };
    std::map<std::string, int> done;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        rng.seed(seed);
        OpenStore("Sklad " + std::to_string(seed));
        ASSERT_FALSE(HasFatalFailure());
        for (int step = 0; step < 250; ++step) {
            const auto& [name, run] = steps[Pick(static_cast<int>(std::size(steps)))];
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << name);
            if ((this->*run)()) ++done[name];
            ExpectStockFacts(step);
            if (HasFatalFailure()) return;
        }
    }
    for (const char* name : {"receipt", "issue", "return", "correction", "cancel issue", "cancel receipt"}) {
        EXPECT_GT(done[name], 5) << name;
    }
}

TEST_F(MovementSequenceTest, SampleDataKeepsTheStockTrue) {
    DemoCounts counts;
    int lastDay = 0;
    ASSERT_EQ(FillDemoStore(*doc, "Ukázka", {.goods = 12, .clients = 4, .days = 60, .seed = 5}, counts,
                            [&](int day, int) { lastDay = day; }),
              std::nullopt);
    EXPECT_EQ(lastDay, 60);
    EXPECT_EQ(doc->Active().name, "Ukázka");
    EXPECT_GT(counts.receipts, 2);
    EXPECT_GT(counts.issues, 20);
    EXPECT_GT(counts.returns, 5);
    store = doc->ActiveStoreId();
    ExpectStockFacts(0);
}

}  // namespace
}  // namespace vemoly::test
