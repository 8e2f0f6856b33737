// The report written out: HTML byte for byte, the xlsx read back from its sheet XML, the
// CSV read back by the stock sqlite3 tool, and the plain text of the command line.

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "common/ReportText.h"
#include "core/reports/ReportWriters.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

ReportColumn Col(const char* heading, ColumnValue value) {
    ReportColumn column;
    column.heading = heading;
    column.value = value;
    column.align = value == ColumnValue::Text ? ColumnAlign::Left : ColumnAlign::Right;
    return column;
}

FilledReport TwoColumns(std::vector<std::vector<std::string>> cells) {
    FilledReport report;
    report.kind = 19;
    report.title = "Zboží & <spol.>";
    report.footer = "nalezeno záznamů: 1 ";
    report.columns = {Col("Kód zboží", ColumnValue::Text), Col("Zůstatek", ColumnValue::Number)};
    for (auto& row : cells) {
        std::vector<ReportCell> reportRow;
        for (auto& text : row) reportRow.push_back({text, 0});
        report.AddRow(-1, reportRow);
    }
    return report;
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(ReportWritersTest, HtmlOfTwoColumnsAndOneRow) {
    TempDir dir;
    const std::string path = dir.File("sestava.html");
    ASSERT_TRUE(WriteHtml(TwoColumns({{"a<b & \"c\"", "1.50"}}), path));
    EXPECT_EQ(FileBytes(path),
              "<meta charset=\"utf-8\">\r\n"
              "<H2 ALIGN=\"CENTER\"><U>Zboží &amp; &lt;spol.&gt;</U></H2>\r\n"
              "<BR>\r\n"
              "<CENTER><TABLE BORDER=\"1\" WIDTH=\"90%\">\r\n"
              "<TR>\r\n"
              "<TD BGCOLOR=\"BLUE\" ALIGN=\"LEFT\"> <FONT FACE=\"Arial\" COLOR=\"YELLOW\"><B> Kód zboží </B></FONT> </TD>\r\n"
              "<TD BGCOLOR=\"BLUE\" ALIGN=\"LEFT\"> <FONT FACE=\"Arial\" COLOR=\"YELLOW\"><B> Zůstatek </B></FONT> </TD>\r\n"
              "</TR>\r\n"
              "<TR>\r\n"
              "<TD ALIGN=\"LEFT\">  a&lt;b &amp; &quot;c&quot;  </TD>\r\n"
              "<TD ALIGN=\"LEFT\">  1.50  </TD>\r\n"
              "</TR>\r\n"
              "</TABLE></CENTER>\r\n"
              "<BR>\r\n"
              "<CENTER>nalezeno záznamů: 1 </CENTER>\r\n"
              "<BR>\r\n");
    EXPECT_FALSE(WriteHtml(TwoColumns({}), dir.File("missing/sestava.html")));
}

TEST(ReportWritersTest, XlsxHoldsNumbersAsNumbers) {
    TempDir dir;
    const std::string path = dir.File("Report.xlsx");
    ASSERT_TRUE(WriteXlsx(TwoColumns({{"K1", "12.50"}, {"3.5", ""}}), path));
    CommandResult sheet = RunCommand("unzip -p '" + path + "' xl/worksheets/sheet1.xml");
    ASSERT_EQ(sheet.status, 0);
    auto has = [&](const std::string& pattern) { return std::regex_search(sheet.out, std::regex(pattern)); };
    // Title and footer merged over both columns, headings in row 2, data from row 3.
    EXPECT_TRUE(has("<mergeCell ref=\"A1:B1\"/>"));
    EXPECT_TRUE(has("<mergeCell ref=\"A5:B5\"/>"));
    EXPECT_TRUE(has("<c r=\"A1\"[^>]*t=\"inlineStr\"><is><t>Zboží &amp; &lt;spol.&gt;</t></is></c>"));
    EXPECT_TRUE(has("<c r=\"B2\"[^>]*><is><t>Zůstatek</t></is></c>"));
    EXPECT_TRUE(has("<c r=\"B3\" s=\"\\d+\"><v>12.5</v></c>"));
    // A number in a text column stays a text; an empty cell is not written.
    EXPECT_TRUE(has("<c r=\"A4\"[^>]*t=\"inlineStr\"><is><t>3.5</t></is></c>"));
    EXPECT_FALSE(has("<c r=\"B4\""));
    EXPECT_TRUE(has("<c r=\"A5\"[^>]*><is><t[^>]*>nalezeno záznamů: 1 </t></is></c>"));
    CommandResult workbook = RunCommand("unzip -p '" + path + "' xl/workbook.xml");
    EXPECT_NE(workbook.out.find("<sheet name=\"Strana 1\""), std::string::npos);
    EXPECT_FALSE(WriteXlsx(TwoColumns({}), dir.File("missing/Report.xlsx")));
}

// A report longer than a sheet goes on over further sheets, each with its title and
// headings; only the last one ends with the footer. A failed workbook leaves no file.
TEST(ReportWritersTest, XlsxGoesOnOverFurtherSheets) {
    TempDir dir;
    const std::string path = dir.File("Report.xlsx");
    ASSERT_TRUE(WriteXlsx(TwoColumns({{"K1", "1"}, {"K2", "2"}, {"K3", "3"}, {"K4", "4"}, {"K5", "5"}}), path, 2));
    CommandResult workbook = RunCommand("unzip -p '" + path + "' xl/workbook.xml");
    for (const char* name : {"Strana 1", "Strana 2", "Strana 3"})
        EXPECT_NE(workbook.out.find(std::string("<sheet name=\"") + name + "\""), std::string::npos) << name;
    EXPECT_EQ(workbook.out.find("Strana 4"), std::string::npos);
    auto sheet = [&](int number) {
        return RunCommand("unzip -p '" + path + "' xl/worksheets/sheet" + std::to_string(number) + ".xml").out;
    };
    auto has = [](const std::string& xml, const std::string& pattern) {
        return std::regex_search(xml, std::regex(pattern));
    };
    for (int number : {1, 2, 3}) {
        EXPECT_TRUE(has(sheet(number), "<c r=\"A1\"[^>]*><is><t>Zboží &amp; &lt;spol.&gt;</t>")) << number;
        EXPECT_TRUE(has(sheet(number), "<c r=\"B2\"[^>]*><is><t>Zůstatek</t>")) << number;
    }
    EXPECT_TRUE(has(sheet(2), "<c r=\"A3\"[^>]*><is><t>K3</t>"));
    EXPECT_TRUE(has(sheet(2), "<c r=\"A4\"[^>]*><is><t>K4</t>"));
    EXPECT_FALSE(has(sheet(2), "nalezeno"));
    EXPECT_TRUE(has(sheet(3), "<c r=\"A3\"[^>]*><is><t>K5</t>"));
    EXPECT_TRUE(has(sheet(3), "<c r=\"A4\"[^>]*><is><t[^>]*>nalezeno záznamů: 1 </t>"));

    // A cell past a sheet cell's 32,767 characters makes the workbook fail; its file must
    // not stay behind.
    EXPECT_FALSE(WriteXlsx(TwoColumns({{"K1", "1"}, {std::string(40000, 'x'), "2"}}), path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ReportWritersTest, CsvReadsBackWithItsQuotesAndDecimalCommas) {
    TempDir dir;
    const std::string path = dir.File("report.csv");
    ASSERT_TRUE(WriteTextFile(path, TwoColumns({{"a;b \"c\"", "1234.50"}, {"x.y", ""}}), WriteCsvText));
    EXPECT_EQ(FileBytes(path).substr(0, 3), "\xEF\xBB\xBF");
    CommandResult read = RunCommand("sqlite3 :memory: -cmd '.mode csv' -cmd '.separator ;' '.import " + path +
                                    " t' '.mode tabs' 'SELECT name FROM pragma_table_info(\"t\")' 'SELECT * FROM t'");
    ASSERT_EQ(read.status, 0);
    EXPECT_EQ(read.out, "Kód zboží\nZůstatek\na;b \"c\"\t1234,50\nx.y\t\n");
}

// Written to the file a line at a time: the decimal comma only in the cells, never in a
// heading such as "Cena ks.".
TEST(ReportWritersTest, CsvFileHasDecimalCommasInCellsOnly) {
    TempDir dir;
    FilledReport report = TwoColumns({{"K1", "1.50"}});
    report.columns[1].heading = "Cena ks.";
    const std::string path = dir.File("report.csv");
    ASSERT_TRUE(WriteTextFile(path, report, WriteCsvText));
    EXPECT_EQ(FileBytes(path), "\xEF\xBB\xBFKód zboží;Cena ks.\r\nK1;1,50\r\n");
    EXPECT_FALSE(WriteTextFile(dir.File("missing/report.csv"), report, WriteCsvText));
}

TEST(ReportWritersTest, PlainTextAsTheViewShowsIt) {
    EXPECT_EQ(ReportText(TwoColumns({{"K1", "1.50"}}), WritePlainText),
              "Zboží & <spol.>\nKód zboží\tZůstatek\nK1\t1.50\nnalezeno záznamů: 1 \n");
}

}  // namespace
}  // namespace vemoly::test
