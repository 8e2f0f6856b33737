#include "core/store/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <climits>
#include <filesystem>
#include <regex>
#include <set>

#include "core/store/CheckStamp.h"
#include "core/store/RecordSets.h"
#include "core/store/TextCollation.h"

namespace vemoly {
namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    std::string detail = db ? sqlite3_errmsg(db) : "out of memory";
    throw DbError(what + ": " + detail);
}

void Check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) Fail(db, what);
}

// A file up to this size is checked when it is opened, within the start's time; the check
// of a larger one waits for its first write. PRAGMA quick_check reads some 300 to 400 MB
// a second (bench/OpenBench.cpp: 0.3 to 0.4 s for a million issue lines, 122 MB), so
// this costs at most some 0.08 s, slower disks allowed for.
constexpr int64_t kCheckAtOpenBytes = 24 << 20;

// The indexes behind the lookups of the cards, lists and checks.
constexpr const char* kIndexes[] = {
    "CREATE INDEX VECI_KOD ON VECI (ID_VECI_VEMOL, KOD)",
    // A goods item's lots newest first, and one lot among them.
    "CREATE INDEX VECI_VECI ON VECI (ID_VECI_VEMOL, ID_VECI_VECI, DATUM)",
    // One lot by its key: a goods item gains a lot with every receipt of it, so a lookup
    // through the goods alone would read more lots the longer the store is kept.
    "CREATE INDEX VECI_LOT ON VECI (ID_VECI_VEMOL, ID_VECI_NAKUP, ID_VECI_VECI)",
    // A receipt's lots by code.
    "CREATE INDEX VECI_NAKUP ON VECI (ID_VECI_VEMOL, ID_VECI_NAKUP, KOD)",
    "CREATE INDEX VECI_DATUM ON VECI (ID_VECI_VEMOL, DATUM)",
    "CREATE INDEX VYDEJ_LOT ON VYDEJ (ID_VYDEJ_VEMOL, ID_VYDEJ_VECI, ID_VYDEJ_NAKUP, DATUM)",
    "CREATE INDEX VYDEJ_NAKUP ON VYDEJ (ID_VYDEJ_VEMOL, ID_VYDEJ_NAKUP)",
    "CREATE INDEX VYDEJ_VYDEJ ON VYDEJ (ID_VYDEJ_VEMOL, ID_VYDEJ_VYDEJ)",
    // Also the order of the reports grouped by client, goods and issue day.
    "CREATE INDEX VYDEJ_LIDE ON VYDEJ (ID_VYDEJ_VEMOL, ID_VYDEJ_LIDE, ID_VYDEJ_VECI, DATUM)",
    // The order of the reports grouped by goods, client and issue day.
    "CREATE INDEX VYDEJ_ZBOZI ON VYDEJ (ID_VYDEJ_VEMOL, ID_VYDEJ_VECI, ID_VYDEJ_LIDE, DATUM)",
    "CREATE INDEX VYDEJ_DATUM ON VYDEJ (ID_VYDEJ_VEMOL, DATUM)",
    // The returns of a period, for the movement reports.
    "CREATE INDEX VYDEJ_VRACENI ON VYDEJ (ID_VYDEJ_VEMOL, POSLEDNI_VRACENI)",
    "CREATE INDEX LIDE_KOD ON LIDE (ID_LIDE_VEMOL, KOD)",
    "CREATE INDEX LIDE_LIDE ON LIDE (ID_LIDE_VEMOL, ID_LIDE_LIDE)",
};

PrepareObserver& Observer() {
    static PrepareObserver observer;
    return observer;
}

const std::regex& NoCasePattern() {
    static const std::regex kNoCase(R"(COLLATE\s+["'`\[]?NOCASE["'`\]]?)", std::regex::icase);
    return kNoCase;
}

// Whether a statement names SQLite's NOCASE collation. The pattern takes longer to build
// than the rest of opening a file, so only a statement that holds the word is matched.
bool NamesNoCase(const std::string& sql) {
    const std::string word = "NOCASE";
    auto same = [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; };
    return std::search(sql.begin(), sql.end(), word.begin(), word.end(), same) != sql.end() &&
           std::regex_search(sql, NoCasePattern());
}

}  // namespace

void ObservePreparedStatements(PrepareObserver observer) { Observer() = std::move(observer); }

Statement::Statement(sqlite3* db, const std::string& sql) : m_db(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &m_stmt, nullptr) != SQLITE_OK) {
        Fail(db, "prepare \"" + sql + "\"");
    }
    if (Observer()) Observer()(sql);
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::Bind(const SqlParams& params) {
    for (size_t i = 0; i < params.size(); ++i) Bind(static_cast<int>(i + 1), params[i]);
}

void Statement::Bind(int index, const SqlValue& value) {
    int rc = SQLITE_OK;
    if (const auto* number = std::get_if<int32_t>(&value)) {
        rc = sqlite3_bind_int(m_stmt, index, *number);
    } else if (const auto* real = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(m_stmt, index, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        rc = sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    Check(m_db, rc, "bind");
}

void Statement::BindInt64(int index, int64_t value) {
    Check(m_db, sqlite3_bind_int64(m_stmt, index, value), "bind");
}

bool Statement::Step() {
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(m_db, "step");
}

void Statement::Reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int32_t Statement::ColumnInt(int column) const { return sqlite3_column_int(m_stmt, column); }
int64_t Statement::ColumnInt64(int column) const { return sqlite3_column_int64(m_stmt, column); }
double Statement::ColumnDouble(int column) const { return sqlite3_column_double(m_stmt, column); }

std::string Statement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return text ? std::string(text, sqlite3_column_bytes(m_stmt, column)) : std::string();
}

Database::~Database() {
    // A rollback that fails while the program ends leaves the file as SQLite's journal
    // restores it; there is nobody left to tell.
    try {
        Close();
    } catch (...) {
    }
}

void Database::Open(const std::string& path, bool createWhenMissing) {
    assert(m_db == nullptr);
    std::error_code ignored;
    bool isNew = !std::filesystem::exists(path, ignored);
    if (isNew && !createWhenMissing) throw DbError("no database at " + path);
    int flags = SQLITE_OPEN_READWRITE | (isNew ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    m_db = db;
    m_path = path;
    m_integrityChecked = false;
    m_writesClean = true;
    m_writesRefused.reset();
    try {
        Check(m_db, rc, "open");
        Configure();
        if (!isNew && FileBytes() <= kCheckAtOpenBytes) {
            CheckIntegrity();
            if (m_writesRefused) throw DbError(*m_writesRefused);
        }
        // The first write takes the exclusive lock, which exclusive locking mode then keeps
        // until the file is closed: a second copy of the program is refused from here on.
        Execute("BEGIN EXCLUSIVE");
        if (isNew) {
            CreateSchema();
        } else {
            CheckSchema();
            MoveToOwnCollation();
            AddMissingIndexes();
        }
        Execute("COMMIT");
        if (!CountersAboveIdentifiersInUse())
            m_writesRefused = "an identifier counter is empty, negative or not above the identifiers in use";
    } catch (const DbError&) {
        sqlite3_close(m_db);
        m_db = nullptr;
        if (isNew) std::filesystem::remove(path, ignored);
        throw;
    }
}

void Database::Configure() {
    sqlite3_extended_result_codes(m_db, 1);
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    Execute("PRAGMA journal_mode = DELETE");
    Execute("PRAGMA synchronous = FULL");
    InstallTextCollation(m_db);
}

void Database::CreateSchema() {
    for (const TableDescription& table : AllTables()) Execute(table.CreateSql());
    for (const char* index : kIndexes) Execute(index);
    Execute(
        "INSERT INTO IDS (ID_VEMOL_FF, ID_VEMOL_DEFAULT, ID_VYDEJ_FF, ID_VECI_FF, ID_LIDE_FF, ID_NAKUP_FF) "
        "VALUES (0, -1, 0, 0, 0, 0)");
}

// A file that lacks any table or column of the program is not its database.
void Database::CheckSchema() {
    for (const TableDescription& table : AllTables()) {
        Statement probe(m_db, "SELECT " + table.ColumnList() + " FROM " + table.name + " LIMIT 0");
        probe.Step();
    }
}

// A file written before an index joined the program's set gets it at its first open. An
// index only makes the rows quicker to find: a file that cannot take one now (a folder
// that takes no journal) is read without it and gets it at a later open.
void Database::AddMissingIndexes() {
    std::set<std::string> present;
    Query("SELECT name FROM sqlite_master WHERE type = 'index'", {},
          [&](const Statement& row) { present.insert(row.ColumnText(0)); });
    for (const std::string definition : kIndexes) {
        // "CREATE INDEX NAME ON ..."
        const size_t nameStart = definition.find("INDEX ") + 6;
        const std::string name = definition.substr(nameStart, definition.find(' ', nameStart) - nameStart);
        if (present.contains(name)) continue;
        try {
            Execute(definition);
        } catch (const DbError&) {
        }
    }
}

// Files written while the program still took SQLite's NOCASE for its collation hold
// indexes that another tool may have built in another order, so none of them is trusted:
// each such table is built anew with the program's collation, its columns in their order
// and its rows under their row ids, and its indexes are made again from their definitions.
void Database::MoveToOwnCollation() {
    const std::string ownCollation = std::string("COLLATE ") + kTextCollation;
    for (const TableDescription& table : AllTables()) {
        std::string tableSql;
        std::vector<std::string> indexSql;
        Query("SELECT type, sql FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL",
              {table.name}, [&](const Statement& row) {
                  if (row.ColumnText(0) == "table") {
                      tableSql = row.ColumnText(1);
                  } else {
                      indexSql.push_back(row.ColumnText(1));
                  }
              });
        if (!NamesNoCase(tableSql)) continue;
        CheckIntegrity();
        if (m_writesRefused) throw DbError(*m_writesRefused);
        std::string columns = "rowid";
        Query("SELECT name FROM pragma_table_info(?)", {table.name},
              [&](const Statement& row) { columns += ", \"" + row.ColumnText(0) + "\""; });
        const std::string old = table.name + "_BEFORE_COLLATION";
        Execute("ALTER TABLE " + table.name + " RENAME TO " + old);
        Execute(std::regex_replace(tableSql, NoCasePattern(), ownCollation));
        Execute("INSERT INTO " + table.name + " (" + columns + ") SELECT " + columns + " FROM " + old);
        Execute("DROP TABLE " + old);
        for (const std::string& sql : indexSql)
            Execute(std::regex_replace(sql, NoCasePattern(), ownCollation));
    }
}

int64_t Database::FileBytes() {
    int64_t pages = 0, pageSize = 0;
    Query("PRAGMA page_count", {}, [&](const Statement& row) { pages = row.ColumnInt64(0); });
    Query("PRAGMA page_size", {}, [&](const Statement& row) { pageSize = row.ColumnInt64(0); });
    return pages * pageSize;
}

// Once a run: a damaged file (a flipped page, a file cut short) is never written into. A
// file that this program left after a passed check, and that nothing has changed since, is
// not read through again (CheckStamp.h says what that trusts). The identity is read under
// the lock that the connection keeps from its first read, so nobody writes in between.
void Database::CheckIntegrity() {
    if (m_integrityChecked) return;
    m_integrityChecked = true;
    std::optional<FileIdentity> identity = IdentityOf(m_db, m_path);
    if (identity && ReadCheckStamp(m_path) == identity) return;
    std::string verdict;
    try {
        Query("PRAGMA quick_check(1)", {}, [&](const Statement& row) { verdict = row.ColumnText(0); });
    } catch (const DbError& error) {
        verdict = error.what();
    }
    if (verdict != "ok") m_writesRefused = "the file is damaged: " + verdict;
}

void Database::StampCheckedFile() {
    if (std::optional<FileIdentity> identity = IdentityOf(m_db, m_path)) WriteCheckStamp(m_path, *identity);
}

// New goods, receipts and the rest take the counter's value as their identifier, so a
// counter that is empty, negative or not above every identifier of its kind in use would
// give a new row the number of an existing one, and a counter at the largest number would
// wrap around to negative ones.
bool Database::CountersAboveIdentifiersInUse() {
    bool sound = false;
    // The largest identifiers are read store by store, where the indexes lead with the store.
    Query(
        "SELECT IFNULL(I.ID_VEMOL_FF > (SELECT IFNULL(MAX(ID_VEMOL_VEMOL), -1) FROM VEMOL), 0)"
        " AND IFNULL(I.ID_LIDE_FF > (SELECT IFNULL(MAX(ID_LIDE_LIDE), -1) FROM LIDE), 0)"
        " AND IFNULL(I.ID_VECI_FF > (SELECT IFNULL(MAX((SELECT MAX(ID_VECI_VECI) FROM VECI"
        " WHERE ID_VECI_VEMOL = V.ID_VEMOL_VEMOL)), -1) FROM VEMOL V), 0)"
        " AND IFNULL(I.ID_NAKUP_FF > (SELECT IFNULL(MAX((SELECT MAX(ID_VECI_NAKUP) FROM VECI"
        " WHERE ID_VECI_VEMOL = V.ID_VEMOL_VEMOL)), -1) FROM VEMOL V), 0)"
        " AND IFNULL(I.ID_VYDEJ_FF > (SELECT IFNULL(MAX((SELECT MAX(ID_VYDEJ_VYDEJ) FROM VYDEJ"
        " WHERE ID_VYDEJ_VEMOL = V.ID_VEMOL_VEMOL)), -1) FROM VEMOL V), 0)"
        " AND I.ID_VEMOL_FF >= 0 AND I.ID_LIDE_FF >= 0 AND I.ID_VECI_FF >= 0 AND I.ID_NAKUP_FF >= 0"
        " AND I.ID_VYDEJ_FF >= 0 FROM IDS I",
        {}, [&](const Statement& row) { sound = row.ColumnInt(0) != 0; });
    return sound;
}

void Database::Close() {
    if (m_db == nullptr) return;
    if (m_inTransaction) Rollback();
    // Stamped as the program lets go of it: checked in this run (or found as stamped), and
    // since written only by commits that went through. A run that ends without closing
    // the file (killed, or cut off with the power) leaves the next run to check it.
    if (m_integrityChecked && !m_writesRefused && m_writesClean) StampCheckedFile();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void Database::BeginTrans() {
    // Checked in every build: SQLite would refuse the inner BEGIN as a database error, and
    // the operation would then roll back the outer transaction as if the disk had failed.
    if (m_inTransaction) throw std::logic_error("transactions are never nested");
    CheckIntegrity();
    if (m_writesRefused) throw WritesRefused(*m_writesRefused);
    Execute("BEGIN");
    m_inTransaction = true;
}

void Database::CommitTrans() {
    assert(m_inTransaction);
    // Only a transaction that changes the file is numbered: the rebuild reads the
    // database in a transaction that writes to another file only.
    bool numbered = sqlite3_txn_state(m_db, "main") == SQLITE_TXN_WRITE;
    int32_t number = numbered ? CommitNumber() % INT32_MAX + 1 : 0;
    if (numbered) Execute("PRAGMA user_version = " + std::to_string(number));
    try {
        Execute("COMMIT");
    } catch (const DbError&) {
        m_writesClean = false;
        if (!numbered || !sqlite3_get_autocommit(m_db) || CommitNumber() != number) throw;
    }
    m_inTransaction = false;
}

int32_t Database::CommitNumber() {
    int32_t number = 0;
    Query("PRAGMA user_version", {}, [&](const Statement& row) { number = row.ColumnInt(0); });
    return number;
}

void Database::Rollback() {
    if (!m_inTransaction) return;
    m_inTransaction = false;
    // A change given up after it wrote, or one that SQLite already ended on an error.
    if (sqlite3_get_autocommit(m_db) || sqlite3_txn_state(m_db, "main") == SQLITE_TXN_WRITE)
        m_writesClean = false;
    // A failed statement may already have ended the transaction; that is fine.
    if (!sqlite3_get_autocommit(m_db)) Execute("ROLLBACK");
}

void Database::Execute(const std::string& sql, const SqlParams& params) {
    Statement statement(Handle(), sql);
    statement.Bind(params);
    while (statement.Step()) {
    }
}

void Database::Query(const std::string& sql, const SqlParams& params,
                     const std::function<void(const Statement&)>& row) {
    Statement statement(Handle(), sql);
    statement.Bind(params);
    while (statement.Step()) row(statement);
}

sqlite3* Database::Handle() const {
    if (m_db == nullptr) throw DbError("database is not open");
    return m_db;
}

}  // namespace vemoly
