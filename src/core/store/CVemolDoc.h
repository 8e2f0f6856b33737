#pragma once
// The document: owns the one open database and the active store for the whole run.

#include <cstdint>
#include <string>

#include "core/store/Database.h"

namespace vemoly {

constexpr const char* kDatabaseFileName = "Vemol.mdb";

// The store every card, list and report works on.
struct ActiveStore {
    int32_t id = -1;
    std::string name;
    bool IsSet() const { return id >= 0; }
};

class CVemolDoc {
public:
    // Opens Vemol.mdb in `programDirectory`, creating it when missing unless told not to;
    // throws DbError when it cannot.
    explicit CVemolDoc(const std::string& programDirectory, bool createWhenMissing = true);

    Database& Db() { return m_db; }
    const std::string& ProgramDirectory() const { return m_programDirectory; }

    // The maintenance operations close the database while they copy or replace its file,
    // then open it again (exclusively, as at start); reopening throws DbError when the
    // file is missing or cannot be opened.
    void CloseDatabase() { m_db.Close(); }
    void ReopenDatabase();

    const ActiveStore& Active() const { return m_active; }
    int32_t ActiveStoreId() const { return m_active.id; }
    void SetActiveStore(int32_t id, std::string name);
    void ClearActiveStore();

private:
    std::string m_programDirectory;
    Database m_db;
    ActiveStore m_active;
};

std::string DatabasePath(const std::string& programDirectory);

// "Vemoly 1.5C - %s", or "Vemoly 1.5C" with no active store.
std::string MainWindowTitle(const ActiveStore& store);

}  // namespace vemoly
