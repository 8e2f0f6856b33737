#include "support/TestSupport.h"

#include <unistd.h>
#include <atomic>

namespace vemoly::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("vemoly-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void DbTest::SetUp() { doc = std::make_unique<CVemolDoc>(dir.Path().string()); }

}  // namespace vemoly::test
