#include "core/reports/Report.h"

namespace vemoly {

const std::vector<int32_t>& ReportKinds() {
    static const std::vector<int32_t> kinds = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    return kinds;
}

bool IsReportKind(int32_t kind) { return kind >= 3 && kind <= 23 && kind != 13; }

std::vector<ReportColumn> ReportColumns(int32_t) { return {}; }

ParameterForm ParameterFormOf(int32_t) { return ParameterForm::None; }

FillAnswer FillReport(Database&, int32_t, const ReportRequest& request) {
    FillAnswer answer;
    answer.report.kind = request.kind;
    return answer;
}

void SortByColumn(FilledReport&, int) {}

}  // namespace vemoly
