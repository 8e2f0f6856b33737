#pragma once
// The records of the selected-stores file as rows of the database: read from the rows of
// one store, and written as new rows.

#include <cstdint>
#include <functional>

#include "core/backup/StoresFile.h"
#include "core/store/RecordSets.h"

namespace vemoly {

// The table of each record: the query of one store's rows and of their count, an empty
// query to add rows through, and how a row and a record map.
template <typename Record>
struct StoresTable;

template <>
struct StoresTable<StoreRecord> {
    using Set = CSetVemol;
    static constexpr const char* kOfStore = "SELECT * FROM VEMOL WHERE VEMOL.ID_VEMOL_VEMOL = ?";
    static constexpr const char* kCountOfStore = "SELECT COUNT(*) FROM VEMOL WHERE VEMOL.ID_VEMOL_VEMOL = ?";
    static constexpr const char* kNone = "SELECT * FROM VEMOL WHERE 0";
    static StoreRecord FromRow(const CSetVemol& row);
    static void ToRow(const StoreRecord& record, CSetVemol& row);
};

template <>
struct StoresTable<ClientRecord> {
    using Set = CSetLide;
    static constexpr const char* kOfStore = "SELECT * FROM LIDE WHERE LIDE.ID_LIDE_VEMOL = ?";
    static constexpr const char* kCountOfStore = "SELECT COUNT(*) FROM LIDE WHERE LIDE.ID_LIDE_VEMOL = ?";
    static constexpr const char* kNone = "SELECT * FROM LIDE WHERE 0";
    static ClientRecord FromRow(const CSetLide& row);
    static void ToRow(const ClientRecord& record, CSetLide& row);
};

template <>
struct StoresTable<LotRecord> {
    using Set = CSetVeci;
    static constexpr const char* kOfStore = "SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ?";
    static constexpr const char* kCountOfStore = "SELECT COUNT(*) FROM VECI WHERE VECI.ID_VECI_VEMOL = ?";
    static constexpr const char* kNone = "SELECT * FROM VECI WHERE 0";
    static LotRecord FromRow(const CSetVeci& row);
    static void ToRow(const LotRecord& record, CSetVeci& row);
};

template <>
struct StoresTable<IssueRecord> {
    using Set = CSetVydej;
    static constexpr const char* kOfStore = "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ?";
    static constexpr const char* kCountOfStore = "SELECT COUNT(*) FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ?";
    static constexpr const char* kNone = "SELECT * FROM VYDEJ WHERE 0";
    static IssueRecord FromRow(const CSetVydej& row);
    static void ToRow(const IssueRecord& record, CSetVydej& row);
};

// Visits the store's rows of the record's table in the order the database returns them,
// until `visit` answers false; false then.
template <typename Record>
bool ForEachOfStore(Database& db, int32_t store, const std::function<bool(Record&)>& visit) {
    typename StoresTable<Record>::Set rows(db);
    rows.Open(StoresTable<Record>::kOfStore, {store});
    for (; !rows.IsEOF(); rows.MoveNext()) {
        Record record = StoresTable<Record>::FromRow(rows);
        if (!visit(record)) return false;
    }
    return true;
}

// How many rows of the record's table the store has.
template <typename Record>
int64_t CountOfStore(Database& db, int32_t store) {
    int64_t count = 0;
    db.Query(StoresTable<Record>::kCountOfStore, {store},
             [&count](const Statement& row) { count = row.ColumnInt64(0); });
    return count;
}

}  // namespace vemoly
