#include "core/store/CVemolDoc.h"

#include <filesystem>

namespace vemoly {

std::string DatabasePath(const std::string& programDirectory) {
    return (std::filesystem::path(programDirectory) / kDatabaseFileName).string();
}

CVemolDoc::CVemolDoc(const std::string& programDirectory) : m_programDirectory(programDirectory) {
    m_db.Open(DatabasePath(programDirectory));
}

// Never creates the file: a database that vanished while it was closed must not come back
// empty without anyone noticing.
void CVemolDoc::ReopenDatabase() {
    if (m_db.IsOpen()) return;
    std::string path = DatabasePath(m_programDirectory);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) throw DbError("database file is missing: " + path);
    m_db.Open(path);
}

void CVemolDoc::SetActiveStore(int32_t id, std::string name) {
    m_active.id = id;
    m_active.name = std::move(name);
}

void CVemolDoc::ClearActiveStore() { m_active = ActiveStore{}; }

std::string MainWindowTitle(const ActiveStore& store) {
    return store.IsSet() ? "Vemoly 1.5C - " + store.name : "Vemoly 1.5C";
}

}  // namespace vemoly
