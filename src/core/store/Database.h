#pragma once
// The one open database file, Vemol.mdb: opened exclusively for the whole run, created
// with its five tables when missing, and the workspace transaction.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vemoly {

// Every failure of the data layer. Operations catch it, roll back and answer with their
// own message number.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A database the program must not write into: a damaged file, or counters that would hand
// out identifiers already in use or past the largest one. Operations answer message 2.
class WritesRefused : public DbError {
public:
    using DbError::DbError;
};

// A value bound into SQL text in place of a "?".
using SqlValue = std::variant<int32_t, double, std::string>;
using SqlParams = std::vector<SqlValue>;

// Hears the SQL text of every statement the data layer prepares, so that the tests can
// check the query plan of each; nullptr (the default) stops it.
using PrepareObserver = std::function<void(const std::string& sql)>;
void ObservePreparedStatements(PrepareObserver observer);

// A prepared statement, finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(const SqlParams& params);
    void Bind(int index, const SqlValue& value);
    void BindInt64(int index, int64_t value);
    bool Step();  // true while a row is there
    void Reset();
    int32_t ColumnInt(int column) const;
    int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file for exclusive read-write use, creating the five tables and the IDS row
    // when the file does not exist, and moving an older file's text columns to the
    // program's collation. A locked file, or one that is not such a database, fails with
    // DbError and is left untouched; so does a missing one unless `createWhenMissing`.
    void Open(const std::string& path, bool createWhenMissing = true);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    const std::string& Path() const { return m_path; }

    // One transaction at a time; a nested begin is a programming error, std::logic_error,
    // which no operation catches. WritesRefused for a file that must not be written; a
    // large file is checked here, before its first write, rather than at the open (and
    // neither is one found as the program closed it after a check, CheckStamp.h). A
    // commit that reports an error although its change reached the file (the journal's
    // last sync failed) counts as done: the file's user_version numbers the commits that
    // changed it, so that the change is not reported lost and made a second time.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    bool InTransaction() const { return m_inTransaction; }

    // Direct statements for the data layer and for read-only aggregate queries
    // (the stock checks); SQL text keeps "?" placeholders.
    void Execute(const std::string& sql, const SqlParams& params = {});
    void Query(const std::string& sql, const SqlParams& params,
               const std::function<void(const Statement&)>& row);
    sqlite3* Handle() const;

private:
    void Configure();
    void CreateSchema();
    void CheckSchema();
    void MoveToOwnCollation();
    int64_t FileBytes();
    void CheckIntegrity();
    void StampCheckedFile();
    bool CountersAboveIdentifiersInUse();
    int32_t CommitNumber();

    sqlite3* m_db = nullptr;
    std::string m_path;
    bool m_inTransaction = false;
    bool m_integrityChecked = false;             // or found as this program left it after a check
    bool m_writesClean = true;                   // every change of this run committed, none given up
    std::optional<std::string> m_writesRefused;  // why, when the file must not be written
};

}  // namespace vemoly
