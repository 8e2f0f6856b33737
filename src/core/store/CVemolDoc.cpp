#include "core/store/CVemolDoc.h"

#include <filesystem>

namespace vemoly {

std::string DatabasePath(const std::string& programDirectory) {
    return (std::filesystem::path(programDirectory) / kDatabaseFileName).string();
}

CVemolDoc::CVemolDoc(const std::string& programDirectory, bool createWhenMissing)
    : m_programDirectory(programDirectory) {
    m_db.Open(DatabasePath(programDirectory), createWhenMissing);
}

// Never creates the file: a database that vanished while it was closed must not come back
// empty without anyone noticing.
void CVemolDoc::ReopenDatabase() {
    if (m_db.IsOpen()) return;
    m_db.Open(DatabasePath(m_programDirectory), false);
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
