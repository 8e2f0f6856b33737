#include "core/printing/PageMetrics.h"

namespace vemoly {

PrintFonts StandardPrintFonts() {
    return {{"Times New Roman", 140, 700}, {"Arial", 100, 700}, {"Times New Roman", 100, 400}, {"Arial", 120, 400}};
}

int Round(double x) { return static_cast<int>(x + 0.5); }

int PixelsPerCm(int dpi) { return Round(dpi * 0.3937); }

}  // namespace vemoly
