#include "reports/ReportStore.h"

#include <numeric>

#include "common/TestRows.h"

namespace vemoly::test {

void ReportStoreTest::SetUp() {
    DbTest::SetUp();
    store = AddRow(*doc, TestStore{.name = "Hlavní"});
    other = AddRow(*doc, TestStore{.name = "Pobočka"});
    novak = AddRow(*doc, TestClient{.store = store, .code = "A1", .firstName = "Jan", .surname = "Novák"});
    cerna = AddRow(
        *doc,
        TestClient{.store = store, .code = "B2", .firstName = "Eva", .surname = "Černá", .current = false});
    otherClient =
        AddRow(*doc, TestClient{.store = other, .code = "Z9", .firstName = "Petr", .surname = "Malý"});

    AddRow(*doc, TestLot{.store = store,
                         .goodsId = kKladivo,
                         .receipt = 1,
                         .date = 20240110,
                         .bought = 10,
                         .remaining = 8,
                         .code = "K1",
                         .name = "Kladivo",
                         .total = 100});
    AddRow(*doc, TestLot{.store = store,
                         .goodsId = kKladivo,
                         .receipt = 2,
                         .date = 20240205,
                         .bought = 5,
                         .remaining = 4,
                         .code = "K1",
                         .name = "Kladivo",
                         .total = 75});
    AddRow(*doc, TestLot{.store = store,
                         .goodsId = kCepice,
                         .receipt = 1,
                         .date = 20240110,
                         .bought = 3,
                         .remaining = 0,
                         .code = "Č2",
                         .name = "Čepice",
                         .total = 30});
    AddRow(*doc, TestLot{.store = store,
                         .goodsId = kSroub,
                         .receipt = 3,
                         .date = 20240301,
                         .bought = 100,
                         .remaining = 90,
                         .code = "a3",
                         .name = "Šroub <M6> & matka",
                         .total = 50,
                         .document = "FA-7",
                         .note = "krabice"});
    AddRow(*doc, TestLot{.store = other,
                         .goodsId = kKladivo,
                         .receipt = 1,
                         .date = 20240110,
                         .bought = 2,
                         .remaining = 1,
                         .code = "K1",
                         .name = "Kladivo",
                         .total = 20});
    AddRow(*doc, TestLot{.store = other,
                         .goodsId = kPila,
                         .receipt = 4,
                         .date = 20240101,
                         .bought = 1,
                         .remaining = 1,
                         .code = "X9",
                         .name = "Pila",
                         .total = 1});

    AddRow(*doc, TestIssueLine{.lot = {store, kKladivo, 1},
                               .number = 0,
                               .client = novak,
                               .date = 20240115,
                               .out = 1,
                               .issued = 4,
                               .returnBy = 20240201,
                               .lastReturn = 20240210,
                               .note = "na stavbu"});
    AddRow(*doc, TestIssueLine{.lot = {store, kKladivo, 1},
                               .number = 1,
                               .client = cerna,
                               .date = 20240220,
                               .out = 1,
                               .issued = 2,
                               .lastReturn = 20240305});
    AddRow(*doc, TestIssueLine{.lot = {store, kCepice, 1},
                               .number = 2,
                               .client = novak,
                               .date = 20240120,
                               .out = 3,
                               .issued = 3,
                               .returnBy = 20240301,
                               .lastReturn = -1});
    AddRow(*doc, TestIssueLine{.lot = {store, kSroub, 3},
                               .number = 3,
                               .client = cerna,
                               .date = 20240310,
                               .out = 10,
                               .issued = 10,
                               .returnBy = 20240320,
                               .lastReturn = -1});
    AddRow(*doc, TestIssueLine{.lot = {store, kKladivo, 2},
                               .number = 4,
                               .client = cerna,
                               .date = 20240220,
                               .out = 1,
                               .issued = 1,
                               .returnBy = 20240301,
                               .lastReturn = -1});
    AddRow(*doc, TestIssueLine{.lot = {store, kSroub, 3},
                               .number = 5,
                               .client = novak,
                               .date = 20240305,
                               .out = 0,
                               .issued = 2,
                               .returnBy = 20240310,
                               .lastReturn = 20240308});
    AddRow(*doc, TestIssueLine{.lot = {other, kKladivo, 1},
                               .number = 6,
                               .client = otherClient,
                               .date = 20240401,
                               .out = 1,
                               .issued = 1,
                               .returnBy = 20240402,
                               .lastReturn = -1});
}

FilledReport ReportStoreTest::Fill(int32_t kind, ReportParameters parameters) {
    FillAnswer answer = FillReport(Db(), store, {kind, kInputViewKind, std::move(parameters)});
    EXPECT_FALSE(answer.refusal) << "kind " << kind << ": message " << answer.refusal->number;
    return answer.report;
}

std::vector<std::string> ReportStoreTest::Lines(const FilledReport& report) {
    std::vector<std::string> lines;
    for (size_t row = 0; row < report.RowCount(); ++row) {
        std::string line;
        for (size_t c = 0; c < report.columns.size(); ++c) line += (c > 0 ? "|" : "") + report.Cell(row, c);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace vemoly::test
