#pragma once
// The record set: rows of one table selected by SQL text, walked one at a time, and
// edited, added or deleted through it. Open keeps the keys of the selected rows; moving
// loads the current row into the member fields, so even a very large result opens fast
// and moves in constant time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/store/Database.h"

namespace vemoly {

enum class ColumnType { Long, Double, Text, Bool };

// Visits the member fields of a record set in binding order.
class FieldExchange {
public:
    virtual ~FieldExchange() = default;
    virtual void Long(const char* column, int32_t& field) = 0;
    virtual void Double(const char* column, double& field) = 0;
    virtual void Text(const char* column, std::string& field) = 0;
    virtual void Bool(const char* column, bool& field) = 0;
};

struct ColumnDescription {
    std::string name;
    ColumnType type;
};

struct TableDescription {
    std::string name;
    std::vector<ColumnDescription> columns;

    std::string ColumnList() const;  // "A, B, C"
    std::string CreateSql() const;
};

class CRecordSet {
public:
    using Bookmark = int64_t;

    explicit CRecordSet(Database& db) : m_db(db) {}
    virtual ~CRecordSet();
    CRecordSet(const CRecordSet&) = delete;
    CRecordSet& operator=(const CRecordSet&) = delete;

    // `sql` is "SELECT * FROM <table>" with an optional WHERE and ORDER BY; values go in
    // `params`, one for each "?".
    void Open(const std::string& sql, const SqlParams& params = {});
    void Close();
    bool IsOpen() const { return m_open; }

    bool IsEOF() const { return m_eof; }
    bool IsBOF() const { return m_bof; }
    void MoveFirst();
    void MoveNext();
    void MovePrev();
    void MoveLast();
    Bookmark GetBookmark() const;
    void SetBookmark(Bookmark bookmark);
    // The bookmark of the first row of the set, in its order, that is one of the table's
    // rows `rowIds`; nullopt when none of them is in the set (added since it was opened).
    std::optional<Bookmark> FirstBookmarkOf(const std::vector<int64_t>& rowIds) const;

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    bool IsUpdatePending() const { return m_mode != Mode::None; }
    void Delete();

    TableDescription Describe();

protected:
    virtual const char* TableName() const = 0;
    virtual void Exchange(FieldExchange& fx) = 0;
    virtual void SetDefaults() = 0;

private:
    enum class Mode { None, Adding, Editing };

    void RequireOpen() const;
    bool LoadAt(int64_t position);  // false when the row no longer exists
    void SeekForward(int64_t from);
    void SeekBackward(int64_t from);
    void Reload();

    Database& m_db;
    bool m_open = false;
    std::vector<int64_t> m_keys;       // row ids of the selected rows, in query order
    std::vector<bool> m_deleted;       // rows deleted through this record set
    int64_t m_position = -1;           // index into m_keys of the current row
    bool m_bof = true;
    bool m_eof = true;
    Mode m_mode = Mode::None;
    // Prepared once per record set, since operations walk and change many rows.
    Statement& Prepared(std::unique_ptr<Statement>& statement, const std::function<std::string()>& sql);
    std::unique_ptr<Statement> m_rowQuery;  // loads one row by its id
    std::unique_ptr<Statement> m_insert;
    std::unique_ptr<Statement> m_update;
    std::unique_ptr<Statement> m_delete;
};

}  // namespace vemoly
