#pragma once
// The records of the selected-stores file as rows of the database: read from the rows of
// one store, and written as new rows, each table through one statement.

#include <cstdint>
#include <functional>
#include <string>

#include "core/backup/StoresFile.h"
#include "core/store/Database.h"

namespace vemoly {

// The table of each record: its name, the column of the store a row belongs to, and the
// columns of the record's fields in the order Exchange visits them.
template <typename Record>
struct StoresTable;

template <>
struct StoresTable<StoreRecord> {
    static constexpr const char* kName = "VEMOL";
    static constexpr const char* kStoreColumn = "ID_VEMOL_VEMOL";
    static constexpr const char* kColumns = "NAZEV, POZNAMKA, ID_VEMOL_VEMOL";
};

template <>
struct StoresTable<ClientRecord> {
    static constexpr const char* kName = "LIDE";
    static constexpr const char* kStoreColumn = "ID_LIDE_VEMOL";
    static constexpr const char* kColumns = "KOD, JMENO, PRIJMENI, POZNAMKA, UKAZOVAT, ID_LIDE_LIDE, ID_LIDE_VEMOL";
};

template <>
struct StoresTable<LotRecord> {
    static constexpr const char* kName = "VECI";
    static constexpr const char* kStoreColumn = "ID_VECI_VEMOL";
    static constexpr const char* kColumns =
        "KOD, NAZEV, DOKLAD, POZNAMKA, DATUM, KOUPENO_KUSU, CENA_CELKEM, ZUSTATEK, ID_VECI_VECI, ID_VECI_NAKUP, "
        "ID_VECI_VEMOL";
};

template <>
struct StoresTable<IssueRecord> {
    static constexpr const char* kName = "VYDEJ";
    static constexpr const char* kStoreColumn = "ID_VYDEJ_VEMOL";
    static constexpr const char* kColumns =
        "POZNAMKA, DATUM, POCET, ID_VYDEJ_VYDEJ, ID_VYDEJ_VECI, ID_VYDEJ_VEMOL, ID_VYDEJ_LIDE, ID_VYDEJ_NAKUP, "
        "POCET_ORIG, VRATIT_DO, POSLEDNI_VRACENI";
};

// The statements over one table: its columns of one store's rows, their count, and an
// insert of a row.
std::string RowsOfStoreSql(const char* table, const char* storeColumn, const char* columns);
std::string CountOfStoreSql(const char* table, const char* storeColumn);
std::string InsertRowSql(const char* table, const char* columns);

// Fills a record's fields from the columns of the current row, in order.
class ColumnReader {
public:
    explicit ColumnReader(const Statement& row) : m_row(row) {}
    void Text(std::string& field) { field = m_row.ColumnText(m_column++); }
    void Long(int32_t& field) { field = m_row.ColumnInt(m_column++); }
    void Bool(bool& field) { field = m_row.ColumnInt(m_column++) != 0; }
    void Double(double& field) { field = m_row.ColumnDouble(m_column++); }

private:
    const Statement& m_row;
    int m_column = 0;
};

// Binds a record's fields to the parameters of a statement, in order.
class ParameterBinder {
public:
    explicit ParameterBinder(Statement& statement) : m_statement(statement) {}
    void Text(std::string& field) { m_statement.Bind(m_index++, field); }
    void Long(int32_t& field) { m_statement.Bind(m_index++, field); }
    void Bool(bool& field) { m_statement.Bind(m_index++, int32_t{field ? 1 : 0}); }
    void Double(double& field) { m_statement.Bind(m_index++, field); }

private:
    Statement& m_statement;
    int m_index = 1;
};

// Visits the store's rows of the record's table in the order of their row ids as the
// store's filter returns them, until `visit` answers false; false then.
template <typename Record>
bool ForEachOfStore(Database& db, int32_t store, const std::function<bool(Record&)>& visit) {
    using Table = StoresTable<Record>;
    Statement rows(db.Handle(), RowsOfStoreSql(Table::kName, Table::kStoreColumn, Table::kColumns));
    rows.Bind({store});
    Record record;
    while (rows.Step()) {
        ColumnReader columns(rows);
        Exchange(columns, record);
        if (!visit(record)) return false;
    }
    return true;
}

// How many rows of the record's table the store has.
template <typename Record>
int64_t CountOfStore(Database& db, int32_t store) {
    using Table = StoresTable<Record>;
    int64_t count = 0;
    db.Query(CountOfStoreSql(Table::kName, Table::kStoreColumn), {store},
             [&count](const Statement& row) { count = row.ColumnInt64(0); });
    return count;
}

// Adds records as new rows of their table, every one through the same statement.
template <typename Record>
class RowInserter {
public:
    explicit RowInserter(Database& db)
        : m_insert(db.Handle(), InsertRowSql(StoresTable<Record>::kName, StoresTable<Record>::kColumns)) {}
    void Add(Record& record) {
        ParameterBinder parameters(m_insert);
        Exchange(parameters, record);
        m_insert.Step();
        m_insert.Reset();
    }

private:
    Statement m_insert;
};

}  // namespace vemoly
