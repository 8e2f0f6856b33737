#include "reports/ReportStore.h"

#include <numeric>

#include "stock/StockRows.h"

namespace vemoly::test {

void ReportStoreTest::SetUp() {
    DbTest::SetUp();
    store = AddStoreRow("Hlavní");
    other = AddStoreRow("Pobočka");
    novak = AddClientRow(Db(), store, "A1", "Jan", "Novák");
    cerna = AddClientRow(Db(), store, "B2", "Eva", "Černá", false);
    otherClient = AddClientRow(Db(), other, "Z9", "Petr", "Malý");

    AddLotRow(Db(), {store, kKladivo, 1, 20240110, 10, 8, "K1", "Kladivo", 100});
    AddLotRow(Db(), {store, kKladivo, 2, 20240205, 5, 4, "K1", "Kladivo", 75});
    AddLotRow(Db(), {store, kCepice, 1, 20240110, 3, 0, "Č2", "Čepice", 30});
    AddLotRow(Db(), {store, kSroub, 3, 20240301, 100, 90, "a3", "Šroub <M6> & matka", 50, "FA-7", "krabice"});
    AddLotRow(Db(), {other, kKladivo, 1, 20240110, 2, 1, "K1", "Kladivo", 20});
    AddLotRow(Db(), {other, kPila, 4, 20240101, 1, 1, "X9", "Pila", 1});

    // store, goods, receipt, date, still out, issued, latest return, number, client, return by, note
    AddIssueRow(Db(), {store, kKladivo, 1, 20240115, 1, 4, 20240210, 0, novak, 20240201, "na stavbu"});
    AddIssueRow(Db(), {store, kKladivo, 1, 20240220, 1, 2, 20240305, 1, cerna});
    AddIssueRow(Db(), {store, kCepice, 1, 20240120, 3, 3, -1, 2, novak, 20240301});
    AddIssueRow(Db(), {store, kSroub, 3, 20240310, 10, 10, -1, 3, cerna, 20240320});
    AddIssueRow(Db(), {store, kKladivo, 2, 20240220, 1, 1, -1, 4, cerna, 20240301});
    AddIssueRow(Db(), {store, kSroub, 3, 20240305, 0, 2, 20240308, 5, novak, 20240310});
    AddIssueRow(Db(), {other, kKladivo, 1, 20240401, 1, 1, -1, 6, otherClient, 20240402});
}

FilledReport ReportStoreTest::Fill(int32_t kind, ReportParameters parameters) {
    FillAnswer answer = FillReport(Db(), store, {kind, kInputViewKind, std::move(parameters)});
    EXPECT_FALSE(answer.refusal) << "kind " << kind << ": message " << answer.refusal->number;
    return answer.report;
}

std::vector<std::string> ReportStoreTest::Lines(const FilledReport& report) {
    std::vector<std::string> lines;
    for (const ReportRow& row : report.rows) {
        std::string line;
        for (size_t c = 0; c < row.cells.size(); ++c) line += (c > 0 ? "|" : "") + row.cells[c].text;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace vemoly::test
