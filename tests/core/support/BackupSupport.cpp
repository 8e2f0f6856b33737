#include "support/BackupSupport.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>

#include "core/store/Counters.h"
#include "core/store/RecordSets.h"
#include "core/store/TextCollation.h"

namespace vemoly::test {

void WriteProgramDatabase(const std::filesystem::path& file, const std::vector<std::string>& storeNames) {
    Database db;
    db.Open(file.string());
    db.BeginTrans();
    CSetVemol stores(db);
    stores.Open("SELECT * FROM VEMOL WHERE 0");
    for (const std::string& name : storeNames) {
        stores.AddNew();
        stores.m_ID_VEMOL_VEMOL = TakeIdentifier(db, Counter::Store);
        stores.m_NAZEV = name;
        stores.m_POZNAMKA = std::string(200, 'p');
        stores.Update();
    }
    db.CommitTrans();
}

void WriteDamagedDatabase(const std::filesystem::path& file) {
    WriteProgramDatabase(file, std::vector<std::string>(400, "Sklad"));
    auto size = std::filesystem::file_size(file);
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(size / 2));
    std::string garbage(4096, '\x5a');
    stream.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    InstallTextCollation(db);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string detail = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw DbError(sql + ": " + detail);
}

std::vector<std::string> StoreNames(Database& db) {
    std::vector<std::string> names;
    CSetVemol stores(db);
    stores.Open("SELECT * FROM VEMOL");
    for (; !stores.IsEOF(); stores.MoveNext()) names.push_back(stores.m_NAZEV);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vemoly::test
