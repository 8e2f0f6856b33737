#include "core/backup/StoresProgress.h"

namespace vemoly {

// An empty section is done as soon as it begins.
double PercentDone(int64_t done, int64_t count) {
    return count > 0 ? static_cast<double>(done) * 100.0 / static_cast<double>(count) : 100.0;
}

}  // namespace vemoly
