// The query plan of every statement that the main operations prepare, on a populated
// store: a filter on lots or issue lines must be found through an index, never by
// walking the whole table.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/codelists/Clients.h"
#include "core/codelists/Stores.h"
#include "core/printing/Printouts.h"
#include "core/printing/StockCards.h"
#include "core/reports/Report.h"
#include "core/stock/Browse.h"
#include "core/stock/BulkDemo.h"
#include "core/stock/Cancelling.h"
#include "core/stock/CorrectionsCard.h"
#include "core/stock/GoodsLookup.h"
#include "core/stock/IssueCard.h"
#include "core/stock/IssueHistory.h"
#include "core/stock/MovementLists.h"
#include "core/stock/ReceiptCard.h"
#include "core/stock/ReturnCard.h"
#include "core/stock/Transfer.h"
#include "core/store/DateValue.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

// A lot with pieces left, its goods code, a client holding pieces of it and the issue.
struct SampleRows {
    LotKey lot;
    std::string code, clientCode;
    int32_t clientId = -1, issue = -1, date = -1;
};

class QueryPlanTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        BulkCounts counts;
        ASSERT_FALSE(FillBulkStore(*doc, "Velký", {.lots = 200, .lines = 2000, .clients = 20, .seed = 5},
                                   counts, [](int, int) {}));
        store = doc->ActiveStoreId();
        Db().Query(
            "SELECT ID_VECI_VECI, ID_VECI_NAKUP, VECI.KOD, ID_LIDE_LIDE, LIDE.KOD, ID_VYDEJ_VYDEJ, "
            "VYDEJ.DATUM "
            "FROM VYDEJ JOIN VECI ON ID_VECI_VEMOL = ID_VYDEJ_VEMOL AND ID_VECI_VECI = ID_VYDEJ_VECI AND "
            "ID_VECI_NAKUP = ID_VYDEJ_NAKUP JOIN LIDE ON ID_LIDE_VEMOL = ID_VYDEJ_VEMOL AND ID_LIDE_LIDE = "
            "ID_VYDEJ_LIDE WHERE POCET > 1 AND ZUSTATEK > 1 ORDER BY VYDEJ.DATUM DESC LIMIT 1",
            {}, [&](const Statement& row) {
                sample = {{store, row.ColumnInt(0), row.ColumnInt(1)},
                          row.ColumnText(2),
                          row.ColumnText(4),
                          row.ColumnInt(3),
                          row.ColumnInt(5),
                          row.ColumnInt(6)};
            });
        ASSERT_GE(sample.issue, 0);
        ObservePreparedStatements([this](const std::string& sql) { prepared.insert(sql); });
    }
    void TearDown() override { ObservePreparedStatements(nullptr); }

    // The plan lines that walk a whole table of lots or issue lines, or the whole store's
    // part of it, although the statement filters on a column an index could narrow.
    std::vector<std::string> WholeWalks() {
        ObservePreparedStatements(nullptr);
        std::vector<std::string> walks;
        for (const std::string& sql : prepared) {
            Db().Query("EXPLAIN QUERY PLAN " + sql, {}, [&](const Statement& row) {
                std::string detail = row.ColumnText(3);
                if (WalksWhole(sql, detail)) walks.push_back(detail + "  <=  " + sql);
            });
        }
        return walks;
    }

    // The columns of the table's indexes after the store column.
    std::set<std::string> NarrowingColumns(const std::string& table) {
        std::set<std::string> columns;
        Db().Query(
            "SELECT ii.name FROM pragma_index_list(?) il, pragma_index_info(il.name) ii WHERE ii.seqno = 1",
            {table}, [&](const Statement& row) { columns.insert(row.ColumnText(0)); });
        return columns;
    }

    // Whether the statement's WHERE compares the column of the table with a value, by an
    // equality or by a range. A column written "+COLUMN" is meant to be left to a later
    // step and does not count; a bare name shared by several tables belongs to the table
    // named first after FROM, and an identifier column's name tells its table.
    static bool Filters(const std::string& sql, const std::string& table, const std::string& column,
                        bool equality) {
        size_t where = sql.find(" WHERE ");
        if (where == std::string::npos) return false;
        size_t end = sql.find(" ORDER BY ", where);
        std::string conditions =
            sql.substr(where, end == std::string::npos ? std::string::npos : end - where);
        // Alternatives joined by OR cannot narrow the search through one index.
        conditions = std::regex_replace(conditions, std::regex("\\([^()]* OR [^()]*\\)"), "");
        std::smatch from;
        std::regex_search(sql, from, std::regex("FROM (\\w+)"));
        std::string owner = from[1] == table ? "(" + table + "\\.)?" : table + "\\.";
        if (column.rfind("ID_", 0) == 0) owner = "(\\w+\\.)?";
        std::string operators = equality ? "=" : "(<|>|<=|>=)";
        std::regex condition("(^|[^+.\\w])" + owner + column + "\\s*" + operators + "\\s*[?0-9]");
        return std::regex_search(conditions, condition);
    }

    bool WalksWhole(const std::string& sql, const std::string& detail) {
        static const std::regex kStep("^(SCAN|SEARCH) (VECI|VYDEJ)\\b[^(]*(\\((.*)\\))?");
        std::smatch step;
        if (!std::regex_search(detail, step, kStep)) return false;
        const std::string table = step[2];
        const std::string storeColumn = table == "VECI" ? "ID_VECI_VEMOL" : "ID_VYDEJ_VEMOL";
        const std::string used = step[4];
        if (step[1] == "SCAN") return Filters(sql, table, storeColumn, true);
        bool narrowed =
            used.find(" AND ") != std::string::npos || used.find(storeColumn + "=") == std::string::npos;
        if (narrowed) return false;
        for (const std::string& column : NarrowingColumns(table)) {
            if (Filters(sql, table, column, true) || Filters(sql, table, column, false)) return true;
        }
        return false;
    }

    void RunCards() {
        std::string today = DisplayDate(TodayValue());
        ReceiptCard receipt(*doc);
        ASSERT_FALSE(receipt.AddEntry({"NOVE", "Nové zboží", "10", "2", "FA-1", "", false}));
        GoodsLookup known = receipt.Lookup(sample.code);
        ASSERT_FALSE(known.refusal);
        ASSERT_EQ(MessageOf(receipt.AddEntry({known.code, known.name, "10", "2", "FA-1", "", true})), 0);
        newReceipt = receipt.SaveNew(today).number;
        ASSERT_GE(newReceipt, 0);
        FindReceipt(Db(), store, newReceipt);

        IssueCard issue(*doc);
        ASSERT_FALSE(issue.Lookup(sample.code).refusal);
        // From the sample's lot: the receipt saved above is cancelled at the end.
        size_t lot = 0;
        while (lot < issue.Lots().size() && issue.Lots()[lot].receipt != sample.lot.receipt) ++lot;
        ASSERT_FALSE(issue.AddEntry({"1", "", today, "", lot}));
        ASSERT_GE(issue.Save(sample.clientCode).number, 0);

        ReturnCard returns(*doc);
        const std::vector<ReturnFilters> filters{{},
                                                 {sample.code},
                                                 {"", sample.clientCode},
                                                 {"", "", "1.1.2000", today},
                                                 {sample.code, sample.clientCode, "1.1.2000", today}};
        // A list that reads its lines page by page goes on from the line it read last.
        ReturnCard paged(*doc, 1);
        for (const ReturnFilters& filter : filters) {
            ASSERT_FALSE(paged.Search(filter, ui));
            ASSERT_FALSE(paged.FetchMore());
            ASSERT_FALSE(returns.Search(filter, ui));
            // Sorted by a column read in its own order, page after page to the end.
            for (IssuedColumn column : {kIssuedCode, kIssuedName, kIssuedClient, kIssuedDay}) {
                ASSERT_FALSE(paged.Search(filter, ui));
                ASSERT_FALSE(paged.SortIssued(column));
                ASSERT_FALSE(paged.FetchMore());
                ASSERT_FALSE(paged.FetchRest());
            }
        }
        ASSERT_FALSE(returns.CheckAdd(0, today));
        returns.Add(0, 1);
        ASSERT_FALSE(returns.CarryOut());

        CorrectionsCard corrections(*doc);
        ASSERT_FALSE(corrections.Load(sample.code));
        ui.answers = {MsgResult::Yes, MsgResult::Yes};
        corrections.Write(sample.code, "Přejmenované", ui);
    }

    void RunListsAndLookups() {
        for (MovementList list :
             {MovementList::ReceiptToEdit, MovementList::ReceiptSlip, MovementList::IssueSlip,
              MovementList::CancelReceipt, MovementList::CancelIssue}) {
            EXPECT_FALSE(FillMovementList(Db(), store, list, "", "").refusal);
            EXPECT_FALSE(FillMovementList(Db(), store, list, "1.1.2020", "31.1.2020").refusal);
        }
        MovementDetails details;
        EXPECT_FALSE(
            ReadMovementDetails(Db(), store, MovementList::ReceiptSlip, sample.lot.receipt, details));
        EXPECT_FALSE(ReadMovementDetails(Db(), store, MovementList::IssueSlip, sample.issue, details));
        TablePrintout slip;
        EXPECT_FALSE(ReadReceiptSlip(Db(), doc->Active(), sample.lot.receipt, slip));
        EXPECT_FALSE(ReadIssueSlip(Db(), doc->Active(), sample.issue, slip));
        std::vector<StockCard> cards;
        EXPECT_FALSE(ReadStockCards(Db(), store, {sample.lot}, CardKind::Filled, cards));
        ListGoods(Db(), store, true);
        ReadGoods(Db(), store, sample.lot.goodsId);
        EXPECT_FALSE(FindGoodsByCode(Db(), store, sample.code).refusal);
        Browse browse(Db());
        EXPECT_FALSE(browse.Open(store));
        browse.Move(BrowseMove::Next);
        browse.Position(sample.lot.goodsId);
        IssueHistoryFilter filter;
        EXPECT_FALSE(ReadIssuePeriod(Db(), store, {"1.1.2000", "", sample.clientCode}, filter));
        std::vector<IssueHistoryRow> history;
        EXPECT_FALSE(ListIssueHistory(Db(), store, filter, sample.lot.goodsId, sample.lot.receipt, history));
        EXPECT_FALSE(ListIssueHistory(Db(), store, {}, sample.lot.goodsId, std::nullopt, history));
        ListClients(Db(), store, true);
        FindCurrentClient(Db(), store, sample.clientCode);
        std::vector<StoreEntry> stores;
        EXPECT_FALSE(ListStores(Db(), stores));
    }

    void RunReports() {
        const int32_t today = TodayValue();
        for (int32_t kind : ReportKinds()) {
            std::vector<ReportParameters> parameters;
            switch (ParameterFormOf(kind)) {
                case ParameterForm::None:
                    parameters = {std::monostate{}};
                    break;
                case ParameterForm::Limit:
                    parameters = {LimitParameters{5}};
                    break;
                case ParameterForm::Overdue:
                    parameters = {OverdueParameters{today}};
                    break;
                case ParameterForm::Search: {
                    SearchForm form;
                    SearchInput input = SearchForm::InitialInput();
                    input[SearchField::Code] = sample.code;
                    ASSERT_FALSE(form.Build(input));
                    parameters = {form.Query()};
                    break;
                }
                default:
                    parameters = {PeriodParameters{},
                                  PeriodParameters{20200101, today, sample.lot.goodsId, -1, "x", ""},
                                  PeriodParameters{20200101, today, -1, sample.clientId, "", "x"},
                                  PeriodParameters{-1, -1, sample.lot.goodsId, sample.clientId, "x", "x"}};
            }
            for (const ReportParameters& parameter : parameters) {
                FillAnswer answer = FillReport(Db(), store, {kind, kInputViewKind, parameter});
                EXPECT_FALSE(answer.refusal) << "kind " << kind;
                // The kinds read a goods code at a time through statements of their own.
                if (!std::set<int32_t>{4, 6, 7, 9, 11, 12, 14, 16, 17, 20}.contains(kind)) continue;
                const ReportRequest request{kind, kInputViewKind, parameter};
                EXPECT_FALSE(FillReportInParts(Db(), store, request, [](const FilledReport&) {}, {}, 0).refusal);
                ReportReading reading;
                EXPECT_FALSE(reading.Start(Db(), store, request, 1, 0));
                EXPECT_FALSE(reading.ReadRest());
            }
        }
    }

    void RunCancelling() {
        EXPECT_FALSE(CancelIssueLine(*doc, sample.issue, sample.lot.goodsId, sample.lot.receipt));
        ui.answers = {MsgResult::Yes, MsgResult::Yes};
        CancelIssue(*doc, ui, sample.issue + 1);
        ui.answers = {MsgResult::Yes, MsgResult::Yes};
        EXPECT_FALSE(CancelReceipt(*doc, ui, newReceipt).refusal);
    }

    // Clients, a transfer of a whole lot and a half one into another store, and last the
    // deletion of that store with all it holds.
    void RunCodeListsAndTransfer() {
        ClientFormAnswer added = SaveNewClient(Db(), store, {"NOVY", "Jan", "Nový", ""});
        ASSERT_FALSE(added.refusal);
        std::optional<ClientRow> novy = FindCurrentClient(Db(), store, "NOVY");
        ASSERT_TRUE(novy);
        EXPECT_FALSE(SaveChangedClient(Db(), store, novy, {"NOVY2", "Jan", "Nový", ""}).refusal);
        ui.answers = {MsgResult::Yes};
        EXPECT_FALSE(RemoveClient(Db(), ui, store, FindCurrentClient(Db(), store, "NOVY2")).refusal);
        StoreEntry other;
        ASSERT_FALSE(CreateStore(Db(), {"Pobočka", "", false}, other));
        GoodsTransfer transfer(*doc);
        ASSERT_FALSE(transfer.FillSource(false));
        ASSERT_GE(transfer.Source().size(), 2u);
        ASSERT_FALSE(transfer.Add({0}, std::nullopt));
        ASSERT_FALSE(transfer.Add({0}, "1"));
        EXPECT_FALSE(transfer.Run(other.id));
        EXPECT_FALSE(DeleteStore(Db(), other.id));
    }

    int32_t store = -1;
    int32_t newReceipt = -1;
    SampleRows sample;
    std::set<std::string> prepared;
};

TEST_F(QueryPlanTest, EveryFilterOnLotsAndIssueLinesUsesAnIndex) {
    RunCards();
    RunListsAndLookups();
    RunReports();
    RunCancelling();
    RunCodeListsAndTransfer();
    ASSERT_GT(prepared.size(), 40u);
    std::vector<std::string> walks = WholeWalks();
    std::string listed;
    for (const std::string& walk : walks) listed += walk + "\n";
    EXPECT_TRUE(walks.empty()) << listed;
}

}  // namespace
}  // namespace vemoly::test
