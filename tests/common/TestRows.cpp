#include "common/TestRows.h"

#include <cstdio>
#include <functional>

#include "core/store/Counters.h"
#include "core/store/RecordSets.h"

namespace vemoly::test {
namespace {

const char* CounterColumn(Counter counter) {
    switch (counter) {
        case Counter::Store:
            return "ID_VEMOL_FF";
        case Counter::Client:
            return "ID_LIDE_FF";
        case Counter::Goods:
            return "ID_VECI_FF";
        case Counter::Receipt:
            return "ID_NAKUP_FF";
        case Counter::Issue:
            break;
    }
    return "ID_VYDEJ_FF";
}

// The identifier given, with its counter moved past it, or a new one.
int32_t Identifier(Database& db, Counter counter, int32_t given) {
    if (given < 0) return TakeIdentifier(db, counter);
    const std::string column = CounterColumn(counter);
    db.Execute("UPDATE IDS SET " + column + " = MAX(" + column + ", ?)", {given + 1});
    return given;
}

int32_t StoreOf(CVemolDoc& doc, int32_t store) { return store >= 0 ? store : doc.ActiveStoreId(); }

template <typename Result>
Result InTransaction(Database& db, const std::function<Result()>& write) {
    if (db.InTransaction()) return write();
    db.BeginTrans();
    try {
        Result result = write();
        db.CommitTrans();
        return result;
    } catch (...) {
        db.Rollback();
        throw;
    }
}

}  // namespace

int32_t AddRow(CVemolDoc& doc, const TestStore& row) {
    Database& db = doc.Db();
    return InTransaction<int32_t>(db, [&] {
        CSetVemol store(db);
        store.Open("SELECT * FROM VEMOL WHERE 0");
        store.AddNew();
        store.m_ID_VEMOL_VEMOL = Identifier(db, Counter::Store, row.id);
        store.m_NAZEV = row.name;
        store.m_POZNAMKA = row.note;
        store.Update();
        return store.m_ID_VEMOL_VEMOL;
    });
}

int32_t AddRow(CVemolDoc& doc, const TestClient& row) {
    Database& db = doc.Db();
    return InTransaction<int32_t>(db, [&] {
        CSetLide client(db);
        client.Open("SELECT * FROM LIDE WHERE 0");
        client.AddNew();
        client.m_JMENO = row.firstName;
        client.m_PRIJMENI = row.surname;
        client.m_KOD = row.code;
        client.m_POZNAMKA = row.note;
        client.m_ID_LIDE_LIDE = Identifier(db, Counter::Client, row.id);
        client.m_UKAZOVAT = row.current;
        client.m_ID_LIDE_VEMOL = StoreOf(doc, row.store);
        client.Update();
        return client.m_ID_LIDE_LIDE;
    });
}

LotKey AddRow(CVemolDoc& doc, const TestLot& row) {
    Database& db = doc.Db();
    return InTransaction<LotKey>(db, [&] {
        CSetVeci lot(db);
        lot.Open("SELECT * FROM VECI WHERE 0");
        lot.AddNew();
        lot.m_NAZEV = row.name;
        lot.m_DATUM = row.date;
        lot.m_KOUPENO_KUSU = row.bought;
        lot.m_CENA_CELKEM = row.total;
        lot.m_DOKLAD = row.document;
        lot.m_POZNAMKA = row.note;
        lot.m_KOD = row.code;
        lot.m_ZUSTATEK = row.remaining.value_or(row.bought);
        lot.m_ID_VECI_VECI = Identifier(db, Counter::Goods, row.goodsId);
        lot.m_ID_VECI_NAKUP = Identifier(db, Counter::Receipt, row.receipt);
        lot.m_ID_VECI_VEMOL = StoreOf(doc, row.store);
        lot.Update();
        return LotKey{lot.m_ID_VECI_VEMOL, lot.m_ID_VECI_VECI, lot.m_ID_VECI_NAKUP};
    });
}

int32_t AddRow(CVemolDoc& doc, const TestIssueLine& row) {
    Database& db = doc.Db();
    return InTransaction<int32_t>(db, [&] {
        CSetVydej line(db);
        line.Open("SELECT * FROM VYDEJ WHERE 0");
        line.AddNew();
        line.m_ID_VYDEJ_VYDEJ = Identifier(db, Counter::Issue, row.number);
        line.m_ID_VYDEJ_VECI = row.lot.goodsId;
        line.m_ID_VYDEJ_VEMOL = StoreOf(doc, row.lot.store);
        line.m_ID_VYDEJ_LIDE = row.client;
        line.m_DATUM = row.date;
        line.m_POCET = row.out.value_or(row.issued);
        line.m_POZNAMKA = row.note;
        line.m_ID_VYDEJ_NAKUP = row.lot.receipt;
        line.m_POCET_ORIG = row.issued;
        line.m_VRATIT_DO = row.returnBy;
        line.m_POSLEDNI_VRACENI = row.lastReturn;
        line.Update();
        return line.m_ID_VYDEJ_VYDEJ;
    });
}

void AddIssuedHammers(CVemolDoc& doc) {
    AddRow(doc, TestLot{.goodsId = 0,
                        .receipt = 0,
                        .date = 20070310,
                        .bought = 5,
                        .remaining = 1,
                        .code = "KLADIVO",
                        .name = "Kladivo zámečnické",
                        .total = 500,
                        .document = "FA-2007/15"});
    AddRow(doc, TestClient{.id = 0, .code = "NOVAK", .firstName = "Jan", .surname = "Novák"});
    AddRow(doc, TestIssueLine{.lot = {-1, 0, 0}, .number = 0, .client = 0, .date = 20070312, .issued = 4});
}

void AddNumberedGoods(CVemolDoc& doc, int32_t store, int count) {
    doc.Db().BeginTrans();
    for (int goods = 1; goods <= count; ++goods) {
        char code[16];
        std::snprintf(code, sizeof code, "G%03d", goods);
        AddRow(doc, TestLot{.store = store, .goodsId = goods, .bought = 1, .code = code});
    }
    doc.Db().CommitTrans();
}

}  // namespace vemoly::test
