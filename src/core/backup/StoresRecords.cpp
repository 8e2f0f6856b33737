#include "core/backup/StoresRecords.h"

#include <algorithm>

namespace vemoly {

std::string RowsOfStoreSql(const char* table, const char* storeColumn, const char* columns) {
    // The store's row ids come from the filter alone, as a record set over the store would
    // walk them, and each row is joined to its id: one statement, the same order.
    const std::string name(table);
    return "SELECT " + std::string(columns) + " FROM (SELECT rowid AS id FROM " + name + " WHERE " + name + "." +
           storeColumn + " = ?) CROSS JOIN " + name + " ON " + name + ".rowid = id";
}

std::string CountOfStoreSql(const char* table, const char* storeColumn) {
    const std::string name(table);
    return "SELECT COUNT(*) FROM " + name + " WHERE " + name + "." + storeColumn + " = ?";
}

std::string InsertRowSql(const char* table, const char* columns) {
    const std::string list(columns);
    std::string marks = "?";
    for (size_t i = 0, commas = std::count(list.begin(), list.end(), ','); i < commas; ++i) marks += ", ?";
    return "INSERT INTO " + std::string(table) + " (" + list + ") VALUES (" + marks + ")";
}

}  // namespace vemoly
