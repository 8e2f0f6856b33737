#include "support/WriteFault.h"

#include <algorithm>

#include "core/store/RecordSets.h"

namespace vemoly::test {
namespace {

// The store column of each table; IDS has none.
std::string StoreColumn(const std::string& table) {
    if (table == "VEMOL") return "ID_VEMOL_VEMOL";
    if (table == "LIDE") return "ID_LIDE_VEMOL";
    if (table == "VECI") return "ID_VECI_VEMOL";
    if (table == "VYDEJ") return "ID_VYDEJ_VEMOL";
    return {};
}

}  // namespace

WriteFault::WriteFault(Database& db) : m_db(db) {
    m_db.Execute("CREATE TEMP TABLE write_fault (at INTEGER, written INTEGER)");
    m_db.Execute("INSERT INTO write_fault VALUES (0, 0)");
    for (const TableDescription& table : AllTables()) {
        for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
            std::string name = "write_fault_" + table.name + "_" + event;
            m_db.Execute("CREATE TEMP TRIGGER " + name + " BEFORE " + event + " ON main." + table.name +
                         " BEGIN UPDATE write_fault SET written = written + 1;"
                         " SELECT RAISE(ABORT, 'injected write fault') FROM write_fault"
                         " WHERE at > 0 AND written >= at; END");
            m_triggers.push_back(name);
        }
    }
}

WriteFault::~WriteFault() {
    for (const std::string& name : m_triggers) m_db.Execute("DROP TRIGGER " + name);
    m_db.Execute("DROP TABLE write_fault");
}

void WriteFault::FailAt(int k) { m_db.Execute("UPDATE write_fault SET at = ?, written = 0", {k}); }

int WriteFault::Written() {
    int written = 0;
    m_db.Query("SELECT written FROM write_fault", {},
               [&](const Statement& row) { written = row.ColumnInt(0); });
    return written;
}

std::vector<std::string> TableRows(Database& db, int32_t store) {
    std::vector<std::string> rows;
    for (const TableDescription& table : AllTables()) {
        std::string column = StoreColumn(table.name);
        if (store >= 0 && column.empty()) continue;
        const std::string sql = "SELECT " + table.ColumnList() + " FROM " + table.name;
        auto collect = [&](const Statement& row) {
            std::string text = table.name;
            for (size_t i = 0; i < table.columns.size(); ++i)
                text += (i ? ", " : ": ") + row.ColumnText(static_cast<int>(i));
            rows.push_back(text);
        };
        if (store >= 0)
            db.Query(sql + " WHERE " + column + " = ?", {store}, collect);
        else
            db.Query(sql, {}, collect);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace vemoly::test
