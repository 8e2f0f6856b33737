#include "core/printing/PageMetrics.h"

namespace vemoly {

PrintFonts StandardPrintFonts() {
    return {{"Times New Roman", 140, 700},
            {"Arial", 100, 700},
            {"Times New Roman", 100, 400},
            {"Arial", 120, 400}};
}

// The layouts' own rule, kept as it is rather than lround.
int Round(double x) { return static_cast<int>(x + 0.5); }  // NOLINT(bugprone-incorrect-roundings)

int PixelsPerCm(int dpi) { return Round(dpi * 0.3937); }

}  // namespace vemoly
