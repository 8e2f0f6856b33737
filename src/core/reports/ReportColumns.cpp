// The columns of every report kind: headings, alignment, what they hold, default widths
// and the print dialog's labels.

#include "core/reports/Report.h"
#include "core/reports/ReportTexts.h"

namespace vemoly {
namespace {

namespace t = report_texts;

ReportColumn Column(const char* heading, ColumnValue value, int width = 100, const char* printLabel = nullptr) {
    ReportColumn column;
    column.heading = heading;
    column.value = value;
    column.align = value == ColumnValue::Text ? ColumnAlign::Left : ColumnAlign::Right;
    column.defaultWidth = width;
    column.printLabel = printLabel ? printLabel : heading;
    return column;
}

ReportColumn Text(const char* heading, int width = 100) { return Column(heading, ColumnValue::Text, width); }
ReportColumn Number(const char* heading, const char* printLabel = nullptr) {
    return Column(heading, ColumnValue::Number, 100, printLabel);
}
ReportColumn Date(const char* heading) { return Column(heading, ColumnValue::Date); }
ReportColumn Unticked(ReportColumn column) {
    column.printTicked = false;
    return column;
}

ReportColumn GoodsCode() { return Text(t::kGoodsCode); }
ReportColumn GoodsName() { return Text(t::kName, 220); }
ReportColumn LotDate() { return Date(t::kLotDate); }
ReportColumn Document() { return Text(t::kDocument); }
ReportColumn UnitPrice() { return Number(t::kUnitPrice); }
ReportColumn Bought() { return Number(t::kBought, t::kPrintBought); }
ReportColumn BoughtValue() { return Number(t::kValue, t::kPrintBoughtValue); }
ReportColumn Received() { return Number(t::kReceived, t::kPrintReceived); }
ReportColumn ReceivedValue() { return Number(t::kValue, t::kPrintReceivedValue); }
ReportColumn Remaining() { return Number(t::kRemaining); }
ReportColumn RemainingValue() { return Number(t::kValue, t::kPrintRemainingValue); }
ReportColumn Client() { return Text(t::kClient, 140); }
ReportColumn ReceiptCount() { return Number(t::kReceiptCount, t::kPrintReceiptCount); }
ReportColumn IssueCount() { return Number(t::kIssueCount, t::kIssued); }
ReportColumn ReturnCount(const char* heading) { return Number(heading, t::kReturned); }
ReportColumn Issued() { return Number(t::kIssued); }
ReportColumn Returned() { return Number(t::kReturned); }
ReportColumn StillOut() { return Number(t::kStillOut); }
ReportColumn GoodsRemaining() { return Number(t::kGoodsRemaining); }
ReportColumn ClientCode() { return Text(t::kClientCode); }
ReportColumn FirstName() { return Text(t::kFirstName); }
ReportColumn Surname() { return Text(t::kSurname); }

std::vector<ReportColumn> IssueLineColumns() {
    return {GoodsCode(), GoodsName(), LotDate(),       Unticked(Document()),  Unticked(UnitPrice()),
            Issued(),    Returned(),  StillOut(),      Date(t::kIssueDate),   Date(t::kReturnBy),
            Client(),    Unticked(Text(t::kIssueNote, 140))};
}

std::vector<ReportColumn> IssueGroupColumns(bool withDate) {
    std::vector<ReportColumn> columns = {GoodsCode(), GoodsName(), Issued(), Returned(), StillOut(), GoodsRemaining()};
    if (withDate) columns.push_back(Date(t::kDate));
    columns.push_back(Client());
    return columns;
}

std::vector<ReportColumn> SearchColumns() {
    std::vector<ReportColumn> columns = {GoodsCode(), GoodsName(), Text(t::kNote, 140), LotDate(), Document(),
                                         UnitPrice(), Received(),  ReceivedValue(),     Remaining(), RemainingValue()};
    const int widths[] = {90, 180, 140, 90, 90, 90, 90, 90, 90, 90};
    for (size_t i = 0; i < columns.size(); ++i) columns[i].defaultWidth = widths[i];
    return columns;
}

}  // namespace

std::vector<ReportColumn> ReportColumns(int32_t kind) {
    switch (kind) {
    case 3:
        return {GoodsCode(), GoodsName(), LotDate(), Document(), UnitPrice(), Bought(), BoughtValue(), Remaining(),
                RemainingValue()};
    case 4:
        return {GoodsCode(),    GoodsName(),  LotDate(),
                Document(),     UnitPrice(),  ReceiptCount(),
                IssueCount(),   ReturnCount(t::kReturnCount), Date(t::kDate),
                Client()};
    case 5:
        return {GoodsCode(), GoodsName(), LotDate(),  Document(),       UnitPrice(),
                Received(),  ReceivedValue(), Remaining(), RemainingValue(), Date(t::kDate)};
    case 6:
    case 21:
        return IssueLineColumns();
    case 7:
        return {ClientCode(), FirstName(), Surname(), GoodsCode(), GoodsName(), LotDate(), Document(), Date(t::kDate)};
    case 8:
        return {GoodsCode(), GoodsName(), Bought(), BoughtValue(), Remaining(), RemainingValue()};
    case 9:
        return {GoodsCode(), GoodsName(), ReceiptCount(), IssueCount(), ReturnCount(t::kReturnCount), Date(t::kDate),
                Client()};
    case 10:
        return {GoodsCode(), GoodsName(), Received(), ReceivedValue(), Remaining(), RemainingValue(), Date(t::kDate)};
    case 11:
    case 22:
        return IssueGroupColumns(true);
    case 12:
        return {ClientCode(), FirstName(), Surname(), GoodsCode(), GoodsName(), Date(t::kDate)};
    case 14:
        return {GoodsCode(), GoodsName(), ReceiptCount(), IssueCount(), ReturnCount(t::kReturnCountBrief), Client()};
    case 15:
        return {GoodsCode(), GoodsName(), Received(), ReceivedValue(), Remaining(), RemainingValue()};
    case 16:
    case 23:
        return IssueGroupColumns(false);
    case 17:
        return {ClientCode(), FirstName(), Surname(), GoodsCode(), GoodsName()};
    case kSearchResultKind:
        return SearchColumns();
    case 19: {
        std::vector<ReportColumn> columns = {Text(t::kGoodsCode, 160), Text(t::kName, 320), Number(t::kRemaining)};
        columns[2].defaultWidth = 160;
        return columns;
    }
    case 20:
        return {GoodsCode(), GoodsName(), Issued(), Returned(), StillOut(), GoodsRemaining()};
    default:
        return {};
    }
}

}  // namespace vemoly
