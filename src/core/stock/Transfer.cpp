#include "core/stock/Transfer.h"

#include <algorithm>
#include <map>

#include "core/stock/LotRecords.h"
#include "core/stock/StockByDate.h"
#include "core/store/Change.h"
#include "core/store/Counters.h"
#include "core/store/RecordSets.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

constexpr int kTransferFailed = 2;

TransferLot LotFromRow(const CSetVeci& row) {
    return {row.m_ID_VECI_VECI, row.m_ID_VECI_NAKUP, row.m_DATUM,        row.m_KOD,
            row.m_NAZEV,        row.m_ZUSTATEK,      row.m_KOUPENO_KUSU, 0};
}

double UnitPrice(const CSetVeci& lot) {
    return lot.m_KOUPENO_KUSU > 0 ? lot.m_CENA_CELKEM / lot.m_KOUPENO_KUSU : 0;
}

// The value of pieces joining a lot of the target store: at that lot's price per piece, or
// at the price they came with when the lot holds no bought pieces to take a price from.
double ValueInTarget(const CSetVeci& target, double pieces, double sourceUnitPrice) {
    return (target.m_KOUPENO_KUSU > 0 ? UnitPrice(target) : sourceUnitPrice) * pieces;
}

// The client of the target store that stands for each client of the source store: the one
// with the same code, or a copy made once per run.
class ClientMap {
public:
    ClientMap(Database& db, int32_t source, int32_t target) : m_db(db), m_source(source), m_target(target) {}

    // nullopt when the source store has no such client.
    std::optional<int32_t> TargetOf(int32_t sourceClient) {
        auto known = m_map.find(sourceClient);
        if (known != m_map.end()) return known->second;
        CSetLide client(m_db);
        client.Open("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ? AND LIDE.ID_LIDE_VEMOL = ?",
                    {sourceClient, m_source});
        if (client.IsEOF()) return std::nullopt;
        int32_t mapped = FindOrCopy(client);
        m_map.emplace(sourceClient, mapped);
        return mapped;
    }

private:
    int32_t FindOrCopy(const CSetLide& client) {
        CSetLide target(m_db);
        target.Open("SELECT * FROM LIDE WHERE LIDE.KOD = ? AND LIDE.ID_LIDE_VEMOL = ?",
                    {client.m_KOD, m_target});
        if (!target.IsEOF()) return target.m_ID_LIDE_LIDE;
        target.AddNew();
        target.m_KOD = client.m_KOD;
        target.m_JMENO = client.m_JMENO;
        target.m_PRIJMENI = client.m_PRIJMENI;
        target.m_POZNAMKA = client.m_POZNAMKA;
        target.m_UKAZOVAT = client.m_UKAZOVAT;
        target.m_ID_LIDE_VEMOL = m_target;
        target.m_ID_LIDE_LIDE = TakeIdentifier(m_db, Counter::Client);
        target.Update();
        return target.m_ID_LIDE_LIDE;
    }

    Database& m_db;
    int32_t m_source, m_target;
    std::map<int32_t, int32_t> m_map;
};

// The goods the lot becomes in the target store. A code names one goods in a store, so
// the lot joins the goods that the target keeps under its code, or takes the target's
// code and name of its own goods; only goods new to the target keep the source's naming.
struct TargetGoods {
    int32_t goodsId;
    std::string code, name;
};

TargetGoods GoodsInTarget(Database& db, const CSetVeci& lot, int32_t target) {
    CSetVeci known(db);
    known.Open("SELECT * FROM VECI WHERE VECI.KOD = ? AND VECI.ID_VECI_VEMOL = ?", {lot.m_KOD, target});
    if (known.IsEOF()) {
        known.Open("SELECT * FROM VECI WHERE VECI.ID_VECI_VECI = ? AND VECI.ID_VECI_VEMOL = ?",
                   {lot.m_ID_VECI_VECI, target});
    }
    if (known.IsEOF()) return {lot.m_ID_VECI_VECI, lot.m_KOD, lot.m_NAZEV};
    return {known.m_ID_VECI_VECI, known.m_KOD, known.m_NAZEV};
}

// The lot goes with its issue lines; a lot of the same goods and receipt already in the
// target store takes its pieces in.
std::optional<Refusal> MoveWholeLot(Database& db, const TransferLot& lot, int32_t source, int32_t target,
                                    ClientMap& clients, std::vector<LotKey>& moved) {
    CSetVeci from(db);
    if (!OpenLot(from, {source, lot.goodsId, lot.receipt})) return Refuse(kTransferFailed);
    TargetGoods goods = GoodsInTarget(db, from, target);
    moved.push_back({target, goods.goodsId, lot.receipt});
    CSetVeci into(db);
    if (!OpenLot(into, moved.back())) {
        from.Edit();
        from.m_ID_VECI_VEMOL = target;
        from.m_ID_VECI_VECI = goods.goodsId;
        from.m_KOD = goods.code;
        from.m_NAZEV = goods.name;
        from.Update();
    } else {
        double bought = from.m_KOUPENO_KUSU, remaining = from.m_ZUSTATEK, unitPrice = UnitPrice(from);
        from.Delete();
        into.Edit();
        into.m_CENA_CELKEM += ValueInTarget(into, bought, unitPrice);
        into.m_KOUPENO_KUSU += bought;
        into.m_ZUSTATEK += remaining;
        into.Update();
    }
    CSetVydej lines(db);
    lines.Open(
        "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VECI = ? AND VYDEJ.ID_VYDEJ_NAKUP = ? AND "
        "VYDEJ.ID_VYDEJ_VEMOL = ?",
        {lot.goodsId, lot.receipt, source});
    for (; !lines.IsEOF(); lines.MoveNext()) {
        std::optional<int32_t> client = clients.TargetOf(lines.m_ID_VYDEJ_LIDE);
        if (!client) return Refuse(kTransferFailed);
        lines.Edit();
        lines.m_ID_VYDEJ_LIDE = *client;
        lines.m_ID_VYDEJ_VEMOL = target;
        lines.m_ID_VYDEJ_VECI = goods.goodsId;
        lines.Update();
    }
    return std::nullopt;
}

// Pieces still in the store leave the lot; its issue lines stay with it.
std::optional<Refusal> MovePieces(Database& db, const TransferLot& lot, int32_t source, int32_t target,
                                  std::vector<LotKey>& moved) {
    CSetVeci from(db);
    if (!OpenLot(from, {source, lot.goodsId, lot.receipt})) return Refuse(kTransferFailed);
    double pieces = lot.quantity, unitPrice = UnitPrice(from);
    TargetGoods goods = GoodsInTarget(db, from, target);
    moved.push_back({target, goods.goodsId, lot.receipt});
    CSetVeci into(db);
    if (OpenLot(into, moved.back())) {
        into.Edit();
        into.m_CENA_CELKEM += ValueInTarget(into, pieces, unitPrice);
        into.m_KOUPENO_KUSU += pieces;
        into.m_ZUSTATEK += pieces;
    } else {
        into.AddNew();
        into.m_ID_VECI_VECI = goods.goodsId;
        into.m_ID_VECI_NAKUP = lot.receipt;
        into.m_ID_VECI_VEMOL = target;
        into.m_DATUM = from.m_DATUM;
        into.m_KOD = goods.code;
        into.m_NAZEV = goods.name;
        into.m_DOKLAD = from.m_DOKLAD;
        into.m_POZNAMKA = from.m_POZNAMKA;
        into.m_KOUPENO_KUSU = into.m_ZUSTATEK = pieces;
        into.m_CENA_CELKEM = unitPrice * pieces;
    }
    into.Update();
    from.Edit();
    from.m_ZUSTATEK -= pieces;
    from.m_CENA_CELKEM -= unitPrice * pieces;
    from.m_KOUPENO_KUSU -= pieces;
    from.Update();
    return std::nullopt;
}

// Moves rows of one list to the end of the other, in list order, with a new quantity.
void MoveRows(std::vector<TransferLot>& from, std::vector<TransferLot>& to, std::vector<size_t> rows,
              double quantity) {
    std::sort(rows.begin(), rows.end());
    for (size_t row : rows) {
        to.push_back(from.at(row));
        to.back().quantity = quantity;
    }
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(*row));
    }
}

}  // namespace

std::optional<Refusal> GoodsTransfer::FillSource(bool withEmptyLots) {
    m_source.clear();
    m_chosen.clear();
    return RunRead(kTransferFailed, [&]() -> std::optional<Refusal> {
        CSetVeci lots(m_doc.Db());
        lots.Open(withEmptyLots
                      ? "SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? ORDER BY VECI.ID_VECI_VECI, "
                        "VECI.ID_VECI_NAKUP"
                      : "SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? AND VECI.ZUSTATEK > 0 ORDER BY "
                        "VECI.ID_VECI_VECI, VECI.ID_VECI_NAKUP",
                  {m_doc.ActiveStoreId()});
        for (; !lots.IsEOF(); lots.MoveNext()) m_source.push_back(LotFromRow(lots));
        return std::nullopt;
    });
}

std::optional<Refusal> GoodsTransfer::Add(const std::vector<size_t>& sourceRows,
                                          const std::optional<std::string>& limitedCount) {
    double quantity = kWholeLot;
    if (limitedCount) {
        std::optional<double> count = ParseCount(Trim(*limitedCount));
        if (!count) return Refuse(147, kTransferCount);
        for (size_t row : sourceRows) {
            if (!StockCovers(m_source.at(row).remaining, *count)) return Refuse(148, kTransferCount);
        }
        // The pieces leave the lot as if fewer had been bought, so no earlier issue day
        // may be left short.
        for (size_t row : sourceRows) {
            const TransferLot& lot = m_source.at(row);
            LotKey key{m_doc.ActiveStoreId(), lot.goodsId, lot.receipt};
            if (auto refusal = CheckBoughtLowering(m_doc.Db(), key, lot.day, *count, kTransferCount))
                return refusal;
        }
        quantity = *count;
    }
    MoveRows(m_source, m_chosen, sourceRows, quantity);
    return std::nullopt;
}

void GoodsTransfer::Remove(const std::vector<size_t>& chosenRows) {
    MoveRows(m_chosen, m_source, chosenRows, 0);
}

std::optional<Refusal> GoodsTransfer::Continue() const {
    if (m_chosen.empty()) return Refuse(149);
    return std::nullopt;
}

std::optional<Refusal> GoodsTransfer::TargetStores(std::vector<StoreEntry>& stores) const {
    std::optional<Refusal> refusal = ListStores(m_doc.Db(), stores);
    std::erase_if(stores, [this](const StoreEntry& store) { return store.id == m_doc.ActiveStoreId(); });
    return refusal;
}

std::optional<Refusal> GoodsTransfer::Run(std::optional<int32_t> target) {
    if (!target) return Refuse(16, kTransferTargets);
    Database& db = m_doc.Db();
    int32_t source = m_doc.ActiveStoreId();
    m_moved.clear();
    std::optional<Refusal> refusal = RunChange(db, kTransferFailed, [&]() -> std::optional<Refusal> {
        ClientMap clients(db, source, *target);
        for (const TransferLot& lot : m_chosen) {
            std::optional<Refusal> failed = lot.Whole()
                                                ? MoveWholeLot(db, lot, source, *target, clients, m_moved)
                                                : MovePieces(db, lot, source, *target, m_moved);
            if (failed) return failed;
        }
        return std::nullopt;
    });
    if (refusal) m_moved.clear();
    return refusal;
}

}  // namespace vemoly
