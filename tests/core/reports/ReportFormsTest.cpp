// The parameter forms, the search form, the column sort and the failures of a fill.

#include "common/TestRows.h"
#include "core/reports/ReportParameters.h"
#include "core/reports/SearchQuery.h"
#include "core/store/DateValue.h"
#include "reports/ReportStore.h"

namespace vemoly::test {
namespace {

using ReportFormsTest = ReportStoreTest;

struct PeriodCase {
    PeriodFormKind form;
    PeriodInput input;
    int message;  // 0: accepted
    PeriodField focus;
};

TEST_F(ReportFormsTest, PeriodFormChecksItsFieldsInOrder) {
    const std::vector<PeriodCase> cases = {
        {PeriodFormKind::Movement, {"32.1.2024", "x", "X9", ""}, 81, PeriodField::From},
        {PeriodFormKind::Movement, {"", "1.13.2024", "X9", ""}, 81, PeriodField::To},
        {PeriodFormKind::Receipt, {"", "", "K'1", ""}, 98, PeriodField::Goods},
        // A code that exists only in the other store.
        {PeriodFormKind::Receipt, {"", "", "X9", ""}, 82, PeriodField::Goods},
        {PeriodFormKind::Issue, {"", "", "", "Z9"}, 86, PeriodField::Client},
        {PeriodFormKind::Issue, {"", "", "", "B[2"}, 98, PeriodField::Client},
        // Forms without a client field ignore it.
        {PeriodFormKind::Clients, {"", "", "", "Z9"}, 0, PeriodField::None},
    };
    for (PeriodCase c : cases) {
        SCOPED_TRACE(c.input.from + "/" + c.input.to + "/" + c.input.goodsCode + "/" + c.input.clientCode);
        PeriodParametersForm form(c.form);
        std::optional<Refusal> refusal = form.Accept(Db(), store, c.input);
        EXPECT_EQ(refusal ? refusal->number : 0, c.message);
        EXPECT_EQ(refusal ? refusal->field : 0, static_cast<int>(c.focus));
    }
}

TEST_F(ReportFormsTest, PeriodFormFillsTheParameters) {
    PeriodParametersForm form(PeriodFormKind::Issue);
    // Codes are found in any letter case; a former client counts.
    PeriodInput input{" 1.2.2024 ", "29. 2. 2024", " k1", "b2 "};
    ASSERT_FALSE(form.Accept(Db(), store, input));
    EXPECT_EQ(input.from, "1.2.2024");
    EXPECT_EQ(input.clientCode, "b2");
    const PeriodParameters& p = form.Parameters();
    EXPECT_EQ(p.from, 20240201);
    EXPECT_EQ(p.to, 20240229);
    EXPECT_EQ(p.goodsId, kKladivo);
    EXPECT_EQ(p.goodsName, "Kladivo");
    EXPECT_EQ(p.clientId, cerna);
    EXPECT_EQ(p.clientText, "Eva Černá");

    PeriodInput empty;
    ASSERT_FALSE(form.Accept(Db(), store, empty));
    EXPECT_EQ(form.Parameters().from, -1);
    EXPECT_EQ(form.Parameters().goodsId, -1);
    EXPECT_EQ(form.Parameters().clientId, -1);
}

TEST_F(ReportFormsTest, PeriodFormReportsADatabaseError) {
    Db().Execute("DROP TABLE VECI");
    PeriodParametersForm form(PeriodFormKind::Movement);
    PeriodInput input{"", "", "K1", ""};
    std::optional<Refusal> refusal = form.Accept(Db(), store, input);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->number, 83);
}

TEST_F(ReportFormsTest, LimitAndOverdueForms) {
    LimitParametersForm limit;
    std::string text = "abc";
    std::optional<Refusal> refused = limit.Accept(text);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->number, 142);
    EXPECT_EQ(refused->field, static_cast<int>(LimitField::Limit));
    text = " 5,5 ";
    EXPECT_FALSE(limit.Accept(text));
    EXPECT_EQ(text, "5,5");
    EXPECT_DOUBLE_EQ(limit.Parameters().limit, 5.5);

    OverdueParametersForm overdue;
    std::string date = OverdueParametersForm::InitialDate();
    EXPECT_FALSE(overdue.Accept(date));
    EXPECT_EQ(overdue.Parameters().referenceDate, TodayValue());
    date = "";
    refused = overdue.Accept(date);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->number, 154);
}

struct SearchCase {
    std::string what;
    std::function<void(SearchInput&)> fill;
    int message;  // 0: the search runs
    SearchField focus;
    std::vector<std::string> found;  // "code date" of the lots found, in report order
};

TEST_F(ReportFormsTest, SearchFormAndItsResult) {
    const std::vector<std::string> all = {"a3  1. 3.2024", "Č2 10. 1.2024", "K1 10. 1.2024", "K1  5. 2.2024"};
    const std::vector<SearchCase> cases = {
        {"empty form", [](SearchInput&) {}, 0, SearchField::None, all},
        {"substring in any case",
         [](SearchInput& in) {
             in[SearchField::Code] = "k";
             in.codeExact = false;
         },
         0,
         SearchField::None,
         {"K1 10. 1.2024", "K1  5. 2.2024"}},
        {"exact code ignores case",
         [](SearchInput& in) { in[SearchField::Code] = " k1 "; },
         0,
         SearchField::None,
         {"K1 10. 1.2024", "K1  5. 2.2024"}},
        {"exact code is not a substring",
         [](SearchInput& in) { in[SearchField::Code] = "K"; },
         0,
         SearchField::None,
         {}},
        {"underscore is no wildcard",
         [](SearchInput& in) {
             in[SearchField::Code] = "_1";
             in.codeExact = false;
         },
         0,
         SearchField::None,
         {}},
        {"Czech letters in any case",
         [](SearchInput& in) {
             in[SearchField::Name] = "čEP";
             in.nameExact = false;
         },
         0,
         SearchField::None,
         {"Č2 10. 1.2024"}},
        {"no document",
         [](SearchInput& in) { in.documentExact = true; },
         0,
         SearchField::None,
         {"Č2 10. 1.2024", "K1 10. 1.2024", "K1  5. 2.2024"}},
        {"note substring",
         [](SearchInput& in) { in[SearchField::Note] = "RAB"; },
         0,
         SearchField::None,
         {"a3  1. 3.2024"}},
        {"price per piece",
         [](SearchInput& in) {
             in[SearchField::UnitFrom] = "10";
             in[SearchField::UnitTo] = "10,00";
         },
         0,
         SearchField::None,
         {"Č2 10. 1.2024", "K1 10. 1.2024"}},
        {"issued and remaining",
         [](SearchInput& in) {
             in[SearchField::IssuedTo] = "2";
             in[SearchField::LeftFrom] = "0";
         },
         0,
         SearchField::None,
         {"K1 10. 1.2024", "K1  5. 2.2024"}},
        {"purchase dates",
         [](SearchInput& in) {
             in[SearchField::DateFrom] = "1.2.2024";
             in[SearchField::DateTo] = "1.3.2024";
         },
         0,
         SearchField::None,
         {"a3  1. 3.2024", "K1  5. 2.2024"}},
        {"total price",
         [](SearchInput& in) {
             in[SearchField::TotalFrom] = "50";
             in[SearchField::TotalTo] = "75";
         },
         0,
         SearchField::None,
         {"a3  1. 3.2024", "K1  5. 2.2024"}},
        {"bought from 0",
         [](SearchInput& in) { in[SearchField::BoughtFrom] = "0"; },
         87,
         SearchField::BoughtFrom,
         {}},
        {"negative remaining",
         [](SearchInput& in) { in[SearchField::LeftTo] = "-1"; },
         87,
         SearchField::LeftTo,
         {}},
        {"bad price and bad date",
         [](SearchInput& in) {
             in[SearchField::TotalFrom] = "x";
             in[SearchField::DateFrom] = "31.2.2024";
         },
         87,
         SearchField::DateFrom,
         {}},
        {"forbidden characters before bad values",
         [](SearchInput& in) {
             in[SearchField::Document] = "a*";
             in[SearchField::Name] = "%";
             in[SearchField::TotalFrom] = "x";
         },
         98,
         SearchField::Name,
         {}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        SearchInput input = SearchForm::InitialInput();
        c.fill(input);
        SearchForm form;
        std::optional<Refusal> refusal = form.Build(input);
        EXPECT_EQ(refusal ? refusal->number : 0, c.message);
        EXPECT_EQ(refusal ? refusal->field : 0, static_cast<int>(c.focus));
        if (refusal) continue;
        FilledReport report = Fill(kSearchResultKind, form.Query());
        std::vector<std::string> found;
        for (size_t r = 0; r < report.RowCount(); ++r)
            found.push_back(report.Cell(r, 0) + " " + report.Cell(r, 3));
        EXPECT_EQ(found, c.found);
    }
}

TEST_F(ReportFormsTest, SearchStartsWithCodeAndNameExact) {
    SearchInput input = SearchForm::InitialInput();
    EXPECT_TRUE(input.codeExact);
    EXPECT_TRUE(input.nameExact);
    EXPECT_FALSE(input.documentExact);
    EXPECT_FALSE(input.noteExact);
    for (const std::string& text : input.texts) EXPECT_TRUE(text.empty());
}

// Texts by Czech collation ("ch" after "h"), dates by value, numbers by value; every
// sort ascending.
TEST_F(ReportFormsTest, SortByColumn) {
    AddRow(*doc, TestLot{.store = store,
                         .goodsId = 20,
                         .receipt = 5,
                         .date = 20231224,
                         .bought = 1,
                         .remaining = 1,
                         .code = "H1",
                         .name = "Chléb",
                         .total = 1});
    AddRow(*doc, TestLot{.store = store,
                         .goodsId = 21,
                         .receipt = 5,
                         .date = 20231224,
                         .bought = 1,
                         .remaining = 1,
                         .code = "D1",
                         .name = "Hrnek",
                         .total = 200});
    FilledReport report = Fill(3);
    auto column = [&](int c) {
        std::vector<std::string> texts;
        for (size_t r = 0; r < report.RowCount(); ++r)
            texts.push_back(report.Cell(r, static_cast<size_t>(c)));
        return texts;
    };
    SortByColumn(report, 1);
    EXPECT_EQ(column(1),
              (std::vector<std::string>{"Hrnek", "Chléb", "Kladivo", "Kladivo", "Šroub <M6> & matka"}));
    SortByColumn(report, 2);
    EXPECT_EQ(column(2), (std::vector<std::string>{"24.12.2023", "24.12.2023", "10. 1.2024", " 5. 2.2024",
                                                   " 1. 3.2024"}));
    for (int twice = 0; twice < 2; ++twice) {
        SortByColumn(report, 6);
        EXPECT_EQ(column(6), (std::vector<std::string>{"1.00", "50.00", "75.00", "100.00", "200.00"}));
    }
}

TEST_F(ReportFormsTest, MissingClientOrLotIsAnIntegrityError) {
    AddRow(*doc, TestIssueLine{.lot = {store, kKladivo, 7},
                               .number = 9,
                               .client = novak,
                               .date = 20240101,
                               .out = 1,
                               .issued = 1,
                               .lastReturn = -1});  // lot 7 does not exist
    FillAnswer missingLot = FillReport(Db(), store, {6, kInputViewKind, PeriodParameters{}});
    ASSERT_TRUE(missingLot.refusal);
    EXPECT_EQ(missingLot.refusal->number, 85);
    EXPECT_EQ(missingLot.report.RowCount(), 0u);
    EXPECT_FALSE(missingLot.report.columns.empty());

    Db().Execute("DELETE FROM VYDEJ WHERE ID_VYDEJ_NAKUP = 7");
    Db().Execute("DELETE FROM LIDE WHERE ID_LIDE_LIDE = ?", {cerna});
    FillAnswer missingClient = FillReport(Db(), store, {12, kInputViewKind, PeriodParameters{}});
    ASSERT_TRUE(missingClient.refusal);
    EXPECT_EQ(missingClient.refusal->number, 85);
}

TEST_F(ReportFormsTest, DatabaseErrorWhileFilling) {
    Db().Execute("DROP TABLE VYDEJ");
    FillAnswer answer = FillReport(Db(), store, {11, kInputViewKind, PeriodParameters{}});
    ASSERT_TRUE(answer.refusal);
    EXPECT_EQ(answer.refusal->number, 84);
    EXPECT_EQ(answer.report.RowCount(), 0u);
}

}  // namespace
}  // namespace vemoly::test
