#include "core/stock/Transfer.h"

#include <gtest/gtest.h>

#include "common/TestRows.h"
#include "core/stock/LotRecords.h"
#include "core/store/RecordSets.h"
#include "stock/MovementFixture.h"

namespace vemoly::test {
namespace {

constexpr int32_t kDay = 20070310;

class TransferTest : public MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        target = AddRow(*doc, TestStore{.name = "Dílna"});
    }

    // Picks the lots by receipt and moves them, whole or with `count` pieces each.
    std::optional<Refusal> Transfer(const std::vector<LotKey>& lots, std::optional<std::string> count = {}) {
        GoodsTransfer transfer(*doc);
        EXPECT_EQ(transfer.FillSource(true), std::nullopt);
        std::vector<size_t> rows;
        for (const LotKey& lot : lots) rows.push_back(SourceRow(transfer, lot));
        if (auto refusal = transfer.Add(rows, count)) return refusal;
        return transfer.Run(target);
    }

    static size_t SourceRow(const GoodsTransfer& transfer, const LotKey& lot) {
        const std::vector<TransferLot>& source = transfer.Source();
        for (size_t row = 0; row < source.size(); ++row) {
            if (source[row].goodsId == lot.goodsId && source[row].receipt == lot.receipt) return row;
        }
        ADD_FAILURE() << "lot not listed";
        return 0;
    }

    LotKey InTarget(const LotKey& lot) const { return {target, lot.goodsId, lot.receipt}; }

    struct LotValues {
        double bought, remaining, total;
        bool operator==(const LotValues&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& out, const LotValues& v) {
        return out << v.bought << " / " << v.remaining << " / " << v.total;
    }
    std::optional<LotValues> Values(const LotKey& lot) {
        CSetVeci row(Db());
        if (!OpenLot(row, lot)) return std::nullopt;
        return LotValues{row.m_KOUPENO_KUSU, row.m_ZUSTATEK, row.m_CENA_CELKEM};
    }

    int32_t ClientCounter() {
        CSetIDS ids(Db());
        ids.Open("SELECT * FROM IDS");
        return ids.m_ID_LIDE_FF;
    }

    int Count(const std::string& sql, const SqlParams& params) {
        int count = 0;
        Db().Query(sql, params, [&](const Statement& row) { count = row.ColumnInt(0); });
        return count;
    }

    // Every lot of both stores holds what it bought less what its issue lines in that store
    // still have out, no issue day leaves it short, and every issue line names a client of
    // its own store.
    void ExpectLotArithmetic() {
        for (int32_t s : {store, target}) {
            SCOPED_TRACE(s);
            CSetVeci lots(Db());
            lots.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ?", {s});
            for (; !lots.IsEOF(); lots.MoveNext()) {
                LotKey key{s, lots.m_ID_VECI_VECI, lots.m_ID_VECI_NAKUP};
                double out = 0;
                std::vector<int32_t> days;
                CSetVydej lines(Db());
                lines.Open(
                    "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.ID_VYDEJ_VECI = ? AND "
                    "VYDEJ.ID_VYDEJ_NAKUP = ?",
                    {s, key.goodsId, key.receipt});
                for (; !lines.IsEOF(); lines.MoveNext()) {
                    out += lines.m_POCET;
                    days.push_back(lines.m_DATUM);
                }
                EXPECT_NEAR(lots.m_ZUSTATEK, lots.m_KOUPENO_KUSU - out, 1e-9);
                for (int32_t day : days) EXPECT_GE(StockOnDay(Db(), key, day).value_or(-1), -1e-9) << day;
            }
            EXPECT_EQ(
                Count(
                    "SELECT COUNT(*) FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ? AND NOT EXISTS (SELECT 1 FROM VECI "
                    "WHERE ID_VECI_VEMOL = ? AND ID_VECI_VECI = ID_VYDEJ_VECI AND ID_VECI_NAKUP = "
                    "ID_VYDEJ_NAKUP)",
                    {s, s}),
                0);
            EXPECT_EQ(
                Count(
                    "SELECT COUNT(*) FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ? AND NOT EXISTS (SELECT 1 FROM LIDE "
                    "WHERE ID_LIDE_VEMOL = ? AND ID_LIDE_LIDE = ID_VYDEJ_LIDE)",
                    {s, s}),
                0);
        }
    }

    int32_t target = -1;
};

TEST_F(TransferTest, WholeLotNeverIssuedOnlyChangesItsStore) {
    LotKey lot = AddRow(*doc, TestLot{.bought = 10, .total = 100, .document = "FA-1"});
    ASSERT_EQ(Transfer({lot}), std::nullopt);
    EXPECT_EQ(Values(lot), std::nullopt);
    CSetVeci moved(Db());
    ASSERT_TRUE(OpenLot(moved, InTarget(lot)));
    EXPECT_EQ(moved.m_DATUM, kDay);
    EXPECT_EQ(moved.m_CENA_CELKEM, 100);
    EXPECT_EQ(moved.m_KOD, "KLADIVO");
    ExpectLotArithmetic();
}

TEST_F(TransferTest, WholeLotsTakeTheirIssuesAndShareOneClientMap) {
    int32_t second = AddRow(*doc, TestClient{.code = "SVOBODA"});
    int32_t existing =
        AddRow(*doc, TestClient{.store = target, .code = "novak", .firstName = "Jan", .surname = "Novák"});
    LotKey first = AddRow(*doc, TestLot{.bought = 10, .total = 100, .document = "FA-1"});
    LotKey other =
        AddRow(*doc, TestLot{.bought = 4, .code = "PILA", .name = "Pila", .total = 40, .document = "FA-1"});
    int32_t toNovak = AddIssueLine(first, client, 20070312, 2);
    int32_t toSvoboda = AddIssueLine(first, second, 20070313, 3);
    int32_t otherToSvoboda = AddIssueLine(other, second, 20070314, 1);
    int32_t clientsBefore = ClientCounter();

    ASSERT_EQ(Transfer({first, other}), std::nullopt);

    EXPECT_EQ(ClientCounter(), clientsBefore + 1);
    EXPECT_EQ(Line(toNovak, first).m_ID_VYDEJ_LIDE, existing);
    CSetVydej moved(Db());
    moved.Open("SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VYDEJ = ?", {toSvoboda});
    ASSERT_FALSE(moved.IsEOF());
    EXPECT_EQ(moved.m_ID_VYDEJ_VEMOL, target);
    int32_t copy = moved.m_ID_VYDEJ_LIDE;
    EXPECT_EQ(Line(otherToSvoboda, other).m_ID_VYDEJ_LIDE, copy);
    CSetLide copied(Db());
    copied.Open("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?", {copy});
    ASSERT_FALSE(copied.IsEOF());
    EXPECT_EQ(copied.m_KOD, "SVOBODA");
    EXPECT_EQ(copied.m_ID_LIDE_VEMOL, target);
    EXPECT_EQ(Values(InTarget(first)), (LotValues{10, 5, 100}));
    ExpectLotArithmetic();
}

TEST_F(TransferTest, WholeLotJoinsTheSameLotInTheTargetAtItsPrice) {
    LotKey lot = AddRow(*doc, TestLot{.bought = 10, .total = 100, .document = "FA-1"});
    AddIssueLine(lot, client, 20070312, 4);
    AddRow(*doc, TestLot{.store = target,
                         .goodsId = lot.goodsId,
                         .receipt = lot.receipt,
                         .date = kDay,
                         .bought = 2,
                         .remaining = 2,
                         .code = "KLADIVO",
                         .total = 30});
    ASSERT_EQ(Transfer({lot}), std::nullopt);
    EXPECT_EQ(Values(lot), std::nullopt);
    EXPECT_EQ(Values(InTarget(lot)), (LotValues{12, 8, 180}));
    ExpectLotArithmetic();
}

TEST_F(TransferTest, PartOfALotSplitsIt) {
    struct Case {
        const char* name;
        std::optional<LotValues> inTargetBefore;
        LotValues source, target;
    } cases[] = {
        {"new lot in the target", std::nullopt, {7, 2, 70}, {3, 3, 30}},
        {"lot already in the target", LotValues{2, 2, 40}, {7, 2, 70}, {5, 5, 100}},
        {"empty lot in the target", LotValues{0, 0, 0}, {7, 2, 70}, {3, 3, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LotKey lot = AddRow(*doc, TestLot{.bought = 10, .code = c.name, .total = 100, .document = "FA-1"});
        AddIssueLine(lot, client, 20070312, 5);
        if (c.inTargetBefore) {
            AddRow(*doc, TestLot{.store = target,
                                 .goodsId = lot.goodsId,
                                 .receipt = lot.receipt,
                                 .date = kDay,
                                 .bought = c.inTargetBefore->bought,
                                 .remaining = c.inTargetBefore->remaining,
                                 .code = c.name,
                                 .total = c.inTargetBefore->total});
        }
        ASSERT_EQ(Transfer({lot}, " 3 "), std::nullopt);
        EXPECT_EQ(Values(lot), c.source);
        EXPECT_EQ(Values(InTarget(lot)), c.target);
        ExpectLotArithmetic();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VYDEJ WHERE ID_VYDEJ_VEMOL = ?", {target}), 0);
}

TEST_F(TransferTest, RefusedCountsMoveNothing) {
    LotKey small = AddRow(*doc, TestLot{.bought = 2, .total = 20, .document = "FA-1"});
    LotKey large = AddRow(*doc, TestLot{.bought = 10, .code = "PILA", .total = 100, .document = "FA-1"});
    // Every piece came back on day 20, yet on day 12 eight of them had left.
    int32_t issue = AddIssueLine(large, client, 20070312, 8);
    Db().Execute("UPDATE VYDEJ SET POCET = 0, POSLEDNI_VRACENI = 20070320 WHERE ID_VYDEJ_VYDEJ = ?", {issue});
    Db().Execute("UPDATE VECI SET ZUSTATEK = 10 WHERE ID_VECI_VECI = ?", {large.goodsId});
    struct Case {
        std::vector<LotKey> lots;
        const char* count;
        int number;
    } cases[] = {
        {{small}, "", 147},      {{small}, "x", 147},        {{small}, "0", 147},
        {{small}, "1,005", 147}, {{small, large}, "3", 148},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::optional<Refusal> refusal = Transfer(c.lots, c.count);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->number, c.number);
        EXPECT_EQ(refusal->field, kTransferCount);
    }
    std::optional<Refusal> uncovering = Transfer({large}, "10");
    ASSERT_TRUE(uncovering);
    EXPECT_NE(uncovering->text.find("dne 12. 3.2007 již byl"), std::string::npos) << uncovering->text;
    EXPECT_EQ(Transfer({large}, "2"), std::nullopt);
    EXPECT_EQ(Values(small), (LotValues{2, 2, 20}));
    EXPECT_EQ(Values(large), (LotValues{8, 8, 80}));
    ExpectLotArithmetic();
}

TEST_F(TransferTest, ListsAndStepsOfTheForms) {
    LotKey empty = AddRow(*doc, TestLot{.bought = 1, .total = 10, .document = "FA-1"});
    AddIssueLine(empty, client, 20070312, 1);
    LotKey full = AddRow(*doc, TestLot{.bought = 4, .code = "PILA", .total = 40, .document = "FA-1"});
    GoodsTransfer transfer(*doc);
    ASSERT_EQ(transfer.FillSource(false), std::nullopt);
    ASSERT_EQ(transfer.Source().size(), 1u);
    ASSERT_EQ(transfer.FillSource(true), std::nullopt);
    ASSERT_EQ(transfer.Source().size(), 2u);
    EXPECT_EQ(transfer.Continue()->number, 149);

    ASSERT_EQ(transfer.Add({0, 1}, std::nullopt), std::nullopt);
    EXPECT_TRUE(transfer.Source().empty());
    EXPECT_TRUE(transfer.Chosen().at(1).Whole());
    transfer.Remove({0});
    ASSERT_EQ(transfer.Source().size(), 1u);
    EXPECT_EQ(transfer.Source()[0].goodsId, empty.goodsId);
    EXPECT_EQ(transfer.Source()[0].quantity, 0);
    EXPECT_EQ(transfer.Chosen().at(0).goodsId, full.goodsId);
    EXPECT_EQ(transfer.Continue(), std::nullopt);

    std::vector<StoreEntry> targets;
    ASSERT_EQ(transfer.TargetStores(targets), std::nullopt);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].id, target);
    EXPECT_EQ(transfer.Run(std::nullopt)->number, 16);
    EXPECT_EQ(Values(full), (LotValues{4, 4, 40}));
}

// A code names one goods in a store: goods received in both stores become one goods in the
// target, whose own code and name win; the target never ends with two goods under one code
// or one goods under two codes.
TEST_F(TransferTest, TheLotJoinsTheGoodsTheTargetKnowsByItsCode) {
    struct Case {
        const char* what;
        int32_t goodsOffset;  // of the goods already in the target, from the lot's
        const char* code;
        bool whole;
    } cases[] = {
        {"other goods under the code, part", 100, "kladivo", false},
        {"other goods under the code, whole", 200, "KLADIVO", true},
        {"the goods under another code, part", 0, "JINY", false},
        {"the goods under another code, whole", 0, "JINY2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LotKey lot = AddRow(*doc, TestLot{.bought = 10, .total = 100});
        AddIssueLine(lot, client, 20070312, 4);
        int32_t goods = lot.goodsId + c.goodsOffset;
        AddRow(*doc, TestLot{.store = target,
                             .goodsId = goods,
                             .receipt = 900 + lot.receipt,
                             .date = kDay,
                             .bought = 1,
                             .code = c.code,
                             .name = "Jméno v dílně",
                             .total = 0});
        ASSERT_EQ(Transfer({lot}, c.whole ? std::nullopt : std::optional<std::string>("2")), std::nullopt);
        CSetVeci moved(Db());
        ASSERT_TRUE(OpenLot(moved, {target, goods, lot.receipt}));
        EXPECT_EQ(moved.m_KOD, c.code);
        EXPECT_EQ(moved.m_NAZEV, "Jméno v dílně");
        EXPECT_EQ(moved.m_ZUSTATEK, c.whole ? 6 : 2);
        EXPECT_EQ(Count("SELECT COUNT(DISTINCT ID_VECI_VECI) FROM VECI WHERE ID_VECI_VEMOL = ?", {target}),
                  1);
        EXPECT_EQ(Count("SELECT COUNT(DISTINCT KOD) FROM VECI WHERE ID_VECI_VEMOL = ?", {target}), 1);
        ExpectLotArithmetic();
        Db().Execute("DELETE FROM VECI");
        Db().Execute("DELETE FROM VYDEJ");
    }
}

TEST_F(TransferTest, AFailedLotRollsTheWholeRunBack) {
    LotKey first = AddRow(*doc, TestLot{.bought = 10, .total = 100, .document = "FA-1"});
    LotKey broken = AddRow(*doc, TestLot{.bought = 4, .code = "PILA", .total = 40, .document = "FA-1"});
    AddIssueLine(first, AddRow(*doc, TestClient{.code = "SVOBODA"}), 20070312, 1);
    AddIssueLine(broken, 999, 20070312, 1);  // a client that does not exist
    int32_t clientsBefore = ClientCounter();
    std::optional<Refusal> refusal = Transfer({first, broken});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->number, 2);
    EXPECT_EQ(Values(first), (LotValues{10, 9, 100}));
    EXPECT_EQ(Values(InTarget(first)), std::nullopt);
    EXPECT_EQ(ClientCounter(), clientsBefore);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LIDE WHERE ID_LIDE_VEMOL = ?", {target}), 0);
}

}  // namespace
}  // namespace vemoly::test
