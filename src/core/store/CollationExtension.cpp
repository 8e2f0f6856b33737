// The loadable SQLite extension with the program's text collation and LIKE, for the
// stock sqlite3 tool: sqlite3 Vemol.mdb -cmd '.load libvemoly_collation'.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "core/store/TextCollation.h"

// The entry point that SQLite derives from the library's file name.
extern "C" __attribute__((visibility("default"))) int sqlite3_vemolycollation_init(
    sqlite3* db, char**, const sqlite3_api_routines* api) {
    SQLITE_EXTENSION_INIT2(api);
    return vemoly::InstallTextCollation(db);
}
