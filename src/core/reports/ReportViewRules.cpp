#include "core/reports/ReportViewRules.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace vemoly {

std::optional<int> ReportViewClassOf(int kind) {
    static const std::map<int, int> classes = {
        {3, 9},  {4, 10}, {5, 10}, {6, 12}, {7, 8},   {8, 6},  {9, 7},  {10, 7},  {11, 8}, {12, 6},
        {14, 6}, {15, 6}, {16, 7}, {17, 5}, {18, 10}, {19, 3}, {20, 6}, {21, 12}, {22, 8}, {23, 7},
    };
    auto found = classes.find(kind);
    if (found == classes.end()) return std::nullopt;
    return found->second;
}

std::vector<int> ScaleColumnWidths(const std::vector<int>& defaults, int available) {
    long long sum = std::accumulate(defaults.begin(), defaults.end(), 0LL);
    if (defaults.empty() || sum <= 0 || sum >= available) return defaults;
    std::vector<int> widths;
    long long used = 0;
    for (size_t i = 0; i + 1 < defaults.size(); ++i) {
        widths.push_back(static_cast<int>(static_cast<long long>(defaults[i]) * available / sum));
        used += widths.back();
    }
    widths.push_back(static_cast<int>(available - used));
    return widths;
}

bool CanMoveSelection(ReportMove move, std::optional<int> selected, int rows) {
    switch (move) {
        case ReportMove::First:
        case ReportMove::Last:
            return rows > 0;
        case ReportMove::Next:
        case ReportMove::PageTowardsEnd:
            return selected && *selected < rows - 1;
        case ReportMove::Prev:
        case ReportMove::PageTowardsStart:
            return selected && *selected > 0;
    }
    return false;
}

std::optional<int> MoveSelection(ReportMove move, std::optional<int> selected, int rows) {
    if (!CanMoveSelection(move, selected, rows)) return std::nullopt;
    switch (move) {
        case ReportMove::First:
            return 0;
        case ReportMove::Last:
            return rows - 1;
        case ReportMove::Next:
            return *selected + 1;
        case ReportMove::Prev:
            return *selected - 1;
        case ReportMove::PageTowardsEnd:
            return std::min(*selected + kReportPageRows, rows - 1);
        case ReportMove::PageTowardsStart:
            return std::max(*selected - kReportPageRows, 0);
    }
    return std::nullopt;
}

}  // namespace vemoly
