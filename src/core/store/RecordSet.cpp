#include "core/store/RecordSet.h"

#include <sqlite3.h>

#include <unordered_set>

#include "core/store/TextCollation.h"

namespace vemoly {
namespace {

std::string SqlType(ColumnType type) {
    switch (type) {
        case ColumnType::Long:
        case ColumnType::Bool:
            return "INTEGER";
        case ColumnType::Double:
            return "REAL";
        case ColumnType::Text:
            return std::string("TEXT COLLATE ") + kTextCollation;
    }
    return "";
}

class DescribeExchange : public FieldExchange {
public:
    explicit DescribeExchange(std::vector<ColumnDescription>& columns) : m_columns(columns) {}
    void Long(const char* column, int32_t&) override { m_columns.push_back({column, ColumnType::Long}); }
    void Double(const char* column, double&) override { m_columns.push_back({column, ColumnType::Double}); }
    void Text(const char* column, std::string&) override { m_columns.push_back({column, ColumnType::Text}); }
    void Bool(const char* column, bool&) override { m_columns.push_back({column, ColumnType::Bool}); }

private:
    std::vector<ColumnDescription>& m_columns;
};

class LoadExchange : public FieldExchange {
public:
    explicit LoadExchange(const Statement& statement) : m_statement(statement) {}
    void Long(const char*, int32_t& field) override { field = m_statement.ColumnInt(m_column++); }
    void Double(const char*, double& field) override { field = m_statement.ColumnDouble(m_column++); }
    void Text(const char*, std::string& field) override { field = m_statement.ColumnText(m_column++); }
    void Bool(const char*, bool& field) override { field = m_statement.ColumnInt(m_column++) != 0; }

private:
    const Statement& m_statement;
    int m_column = 0;
};

class BindExchange : public FieldExchange {
public:
    explicit BindExchange(Statement& statement) : m_statement(statement) {}
    void Long(const char*, int32_t& field) override { m_statement.Bind(m_index++, field); }
    void Double(const char*, double& field) override { m_statement.Bind(m_index++, field); }
    void Text(const char*, std::string& field) override { m_statement.Bind(m_index++, field); }
    void Bool(const char*, bool& field) override { m_statement.Bind(m_index++, int32_t{field ? 1 : 0}); }
    int NextIndex() const { return m_index; }

private:
    Statement& m_statement;
    int m_index = 1;
};

std::string InsertSql(const TableDescription& table) {
    std::string marks;
    for (size_t i = 0; i < table.columns.size(); ++i) marks += i ? ", ?" : "?";
    return "INSERT INTO " + table.name + " (" + table.ColumnList() + ") VALUES (" + marks + ")";
}

std::string UpdateSql(const TableDescription& table) {
    std::string assignments;
    for (const ColumnDescription& column : table.columns) {
        assignments += (assignments.empty() ? "" : ", ") + column.name + " = ?";
    }
    return "UPDATE " + table.name + " SET " + assignments + " WHERE rowid = ?";
}

}  // namespace

std::string TableDescription::ColumnList() const {
    std::string list;
    for (const ColumnDescription& column : columns) {
        if (!list.empty()) list += ", ";
        list += column.name;
    }
    return list;
}

std::string TableDescription::CreateSql() const {
    std::string sql = "CREATE TABLE " + name + " (";
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) sql += ", ";
        sql += columns[i].name + " " + SqlType(columns[i].type);
    }
    return sql + ")";
}

CRecordSet::~CRecordSet() {
    // Leaving an operation by an exception closes its record sets; nothing may escape here.
    try {
        Close();
    } catch (...) {
    }
}

TableDescription CRecordSet::Describe() {
    TableDescription table{TableName(), {}};
    DescribeExchange fx(table.columns);
    Exchange(fx);
    return table;
}

void CRecordSet::Open(const std::string& sql, const SqlParams& params) {
    Close();
    const std::string prefix = std::string("SELECT * FROM ") + TableName();
    if (sql.compare(0, prefix.size(), prefix) != 0) throw DbError("unsupported record set SQL: " + sql);
    std::vector<int64_t> keys;
    m_db.Query("SELECT rowid FROM " + sql.substr(prefix.size() - std::char_traits<char>::length(TableName())),
               params, [&](const Statement& row) { keys.push_back(row.ColumnInt64(0)); });
    m_keys = std::move(keys);
    m_deleted.assign(m_keys.size(), false);
    m_open = true;
    MoveFirst();
}

void CRecordSet::Close() {
    if (!m_open) return;
    m_open = false;
    m_mode = Mode::None;
    m_keys.clear();
    m_deleted.clear();
    m_rowQuery.reset();
    m_insert.reset();
    m_update.reset();
    m_delete.reset();
    m_position = -1;
    m_bof = m_eof = true;
}

void CRecordSet::RequireOpen() const {
    if (!m_open) throw DbError(std::string("record set over ") + TableName() + " is not open");
}

Statement& CRecordSet::Prepared(std::unique_ptr<Statement>& statement, const std::function<std::string()>& sql) {
    if (!statement) {
        statement = std::make_unique<Statement>(m_db.Handle(), sql());
    } else {
        statement->Reset();
    }
    return *statement;
}

bool CRecordSet::LoadAt(int64_t position) {
    if (m_deleted[position]) return false;
    Statement& rowQuery = Prepared(m_rowQuery, [this] {
        return "SELECT " + Describe().ColumnList() + " FROM " + TableName() + " WHERE rowid = ?";
    });
    rowQuery.BindInt64(1, m_keys[position]);
    if (!rowQuery.Step()) {
        // Deleted through another record set since this one was opened.
        m_deleted[position] = true;
        return false;
    }
    LoadExchange fx(rowQuery);
    Exchange(fx);
    rowQuery.Reset();
    return true;
}

void CRecordSet::SeekForward(int64_t from) {
    RequireOpen();
    m_mode = Mode::None;
    int64_t size = static_cast<int64_t>(m_keys.size());
    for (int64_t i = from; i < size; ++i) {
        if (LoadAt(i)) {
            m_position = i;
            m_bof = m_eof = false;
            return;
        }
    }
    m_position = size;
    m_eof = true;
}

void CRecordSet::SeekBackward(int64_t from) {
    RequireOpen();
    m_mode = Mode::None;
    for (int64_t i = from; i >= 0; --i) {
        if (LoadAt(i)) {
            m_position = i;
            m_bof = m_eof = false;
            return;
        }
    }
    m_position = -1;
    m_bof = true;
}

void CRecordSet::MoveFirst() {
    m_bof = false;
    SeekForward(0);
    // No row at all: both ends at once, which callers take as an empty result.
    if (m_eof) m_bof = true;
}

void CRecordSet::MoveLast() {
    m_eof = false;
    SeekBackward(static_cast<int64_t>(m_keys.size()) - 1);
    if (m_bof) m_eof = true;
}

void CRecordSet::MoveNext() {
    RequireOpen();
    if (m_eof) throw DbError("MoveNext past the end");
    m_bof = false;
    SeekForward(m_position + 1);
}

void CRecordSet::MovePrev() {
    RequireOpen();
    if (m_bof) throw DbError("MovePrev before the beginning");
    m_eof = false;
    SeekBackward(m_position - 1);
}

CRecordSet::Bookmark CRecordSet::GetBookmark() const {
    RequireOpen();
    if (m_bof || m_eof) throw DbError("no current row");
    return m_position;
}

void CRecordSet::SetBookmark(Bookmark bookmark) {
    RequireOpen();
    if (bookmark < 0 || bookmark >= static_cast<Bookmark>(m_keys.size()) || !LoadAt(bookmark)) {
        throw DbError("bookmark of a row that is gone");
    }
    m_mode = Mode::None;
    m_position = bookmark;
    m_bof = m_eof = false;
}

std::optional<CRecordSet::Bookmark> CRecordSet::FirstBookmarkOf(const std::vector<int64_t>& rowIds) const {
    RequireOpen();
    const std::unordered_set<int64_t> wanted(rowIds.begin(), rowIds.end());
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (!m_deleted[i] && wanted.count(m_keys[i]) != 0) return static_cast<Bookmark>(i);
    }
    return std::nullopt;
}

void CRecordSet::AddNew() {
    RequireOpen();
    SetDefaults();
    m_mode = Mode::Adding;
}

void CRecordSet::Edit() {
    RequireOpen();
    if (m_bof || m_eof) throw DbError("Edit without a current row");
    m_mode = Mode::Editing;
}

void CRecordSet::Update() {
    RequireOpen();
    if (m_mode == Mode::Adding) {
        Statement& insert = Prepared(m_insert, [this] { return InsertSql(Describe()); });
        BindExchange fx(insert);
        Exchange(fx);
        insert.Step();
        m_keys.push_back(sqlite3_last_insert_rowid(m_db.Handle()));
        m_deleted.push_back(false);
    } else if (m_mode == Mode::Editing) {
        Statement& update = Prepared(m_update, [this] { return UpdateSql(Describe()); });
        BindExchange fx(update);
        Exchange(fx);
        update.BindInt64(fx.NextIndex(), m_keys[m_position]);
        update.Step();
    } else {
        throw DbError("Update without AddNew or Edit");
    }
    m_mode = Mode::None;
}

void CRecordSet::CancelUpdate() {
    if (m_mode == Mode::None) return;
    m_mode = Mode::None;
    Reload();
}

// Puts the current row's stored values back into the member fields.
void CRecordSet::Reload() {
    if (m_open && !m_bof && !m_eof) LoadAt(m_position);
}

void CRecordSet::Delete() {
    RequireOpen();
    if (m_bof || m_eof || m_deleted[m_position]) throw DbError("Delete without a current row");
    Statement& erase =
        Prepared(m_delete, [this] { return std::string("DELETE FROM ") + TableName() + " WHERE rowid = ?"; });
    erase.BindInt64(1, m_keys[m_position]);
    erase.Step();
    m_deleted[m_position] = true;
    m_mode = Mode::None;
}

}  // namespace vemoly
