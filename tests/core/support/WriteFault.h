#pragma once
// Database failures on demand, for the tests of rollback: the k-th row written to any of
// the five tables (inserted, updated or deleted) fails as a full disk would, and every row
// write after it too. The count lives in a temporary table, so it rolls back with the
// operation's transaction.

#include <string>
#include <vector>

#include "core/store/Database.h"

namespace vemoly::test {

class WriteFault {
public:
    explicit WriteFault(Database& db);
    ~WriteFault();
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;

    // From now on the `k`-th row written (counted from 1) fails; 0 lets every write pass.
    void FailAt(int k);
    // Rows written since FailAt and not rolled back.
    int Written();

private:
    Database& m_db;
    std::vector<std::string> m_triggers;
};

// Every row of the five tables as text, sorted; with a store, only the rows of that store
// (and no IDS row).
std::vector<std::string> TableRows(Database& db, int32_t store = -1);

}  // namespace vemoly::test
