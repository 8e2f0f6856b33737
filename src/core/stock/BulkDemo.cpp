#include "core/stock/BulkDemo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/codelists/Stores.h"
#include "core/stock/DemoSamples.h"
#include "core/store/Change.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"

namespace vemoly {
namespace {

constexpr int kDays = 5 * 365;
constexpr int kLotsPerReceipt = 10;
constexpr int kMostLinesPerIssue = 4;
constexpr int kDbErrorMessage = 62;
// A page cache that keeps most of the indexes' pages being written in memory while a
// million issue lines go in: 64 MiB built the bulk store 1.3 s faster, but held 93 MB.
constexpr int kFillCacheKib = 16 * 1024;

struct BulkLot {
    int goods;  // index into the sample goods
    int32_t receipt;
    int day;
    double bought;
    double issued = 0;  // pieces issued, returned or not
    double out = 0;     // pieces still out
    double Available() const { return bought - issued; }
};

struct IdentifierBases {
    int32_t client, goods, receipt, issue;
};

void OpenIds(CSetIDS& ids) {
    ids.Open("SELECT * FROM IDS");
    if (ids.IsEOF()) throw DbError("the IDS row is missing");
}

IdentifierBases ReadIdentifierBases(Database& db) {
    CSetIDS ids(db);
    OpenIds(ids);
    return {ids.m_ID_LIDE_FF, ids.m_ID_VECI_FF, ids.m_ID_NAKUP_FF, ids.m_ID_VYDEJ_FF};
}

// Moves the counters past the identifiers the fill has used, in the same transaction.
void MoveCountersPast(Database& db, const IdentifierBases& bases, const BulkCounts& counts, int clients,
                      int goods) {
    CSetIDS ids(db);
    OpenIds(ids);
    ids.Edit();
    ids.m_ID_LIDE_FF = bases.client + clients;
    ids.m_ID_VECI_FF = bases.goods + goods;
    ids.m_ID_NAKUP_FF = bases.receipt + counts.receipts;
    ids.m_ID_VYDEJ_FF = bases.issue + counts.issues;
    ids.Update();
}

class BulkFiller {
public:
    BulkFiller(Database& db, int32_t store, const BulkSize& size, BulkCounts& counts,
               const std::function<void(int, int)>& progress)
        : m_db(db),
          m_store(store),
          m_size(size),
          m_counts(counts),
          m_progress(progress),
          m_calendar(kDays),
          m_random(size.seed) {}

    void Fill();

private:
    int LotDay(int lot) const { return static_cast<int>(int64_t{lot} * kDays / m_size.lots); }
    int LineDay(int line) const { return static_cast<int>(int64_t{line} * kDays / m_size.lines); }
    void PlanLots();
    void WriteClients();
    void OpenLotsUpTo(int day);
    void WriteIssues();
    int WriteIssue(int day, int lines);  // the lines written
    void WriteLine(BulkLot& lot, int32_t issue, int32_t client, int day, int32_t returnBy);
    void WriteLots();
    std::string Document(const BulkLot& lot) const;

    Database& m_db;
    int32_t m_store;
    BulkSize m_size;
    BulkCounts& m_counts;
    const std::function<void(int, int)>& m_progress;
    DemoCalendar m_calendar;
    DemoRandom m_random;
    IdentifierBases m_bases{};
    int m_goods = 0;  // goods identifiers taken, some of them perhaps never received
    std::vector<BulkLot> m_lots;
    std::vector<std::string> m_receiptNotes;
    std::vector<size_t> m_open;  // lots bought so far that still hold pieces
    size_t m_nextLot = 0;
    std::unique_ptr<Statement> m_insertLine;
};

// The lots in the order of their receipts, a receipt every few days, each lot of another
// goods of its receipt and with enough pieces for its share of the lines.
void BulkFiller::PlanLots() {
    int goods = std::max(1, m_size.lots / 4);
    int perLot = std::max(1, m_size.lines / m_size.lots);
    int perReceipt = std::min(kLotsPerReceipt, goods);
    m_goods = goods;
    std::vector<bool> received(goods, false);
    m_lots.reserve(m_size.lots);
    for (int lot = 0; lot < m_size.lots; ++lot) {
        int32_t receipt = lot / perReceipt;
        if (receipt == static_cast<int32_t>(m_receiptNotes.size()))
            m_receiptNotes.push_back(SampleSupplierNote(m_random));
        int first = static_cast<int>(receipt) * perReceipt;
        // Consecutive goods within a receipt are distinct; receipts start at random goods.
        int goodsIndex = lot == first ? m_random.Pick(goods) : (m_lots[lot - 1].goods + 1) % goods;
        double bought = 1 + perLot + m_random.Pick(3 * perLot);
        m_lots.push_back({goodsIndex, receipt, LotDay(first), bought});
        received[goodsIndex] = true;
    }
    m_counts.goods = static_cast<int>(std::count(received.begin(), received.end(), true));
    m_counts.lots = m_size.lots;
    m_counts.receipts = static_cast<int>(m_receiptNotes.size());
}

void BulkFiller::WriteClients() {
    Statement insert(
        m_db.Handle(),
        "INSERT INTO LIDE (JMENO, PRIJMENI, KOD, POZNAMKA, ID_LIDE_LIDE, UKAZOVAT, ID_LIDE_VEMOL) "
        "VALUES (?, ?, ?, ?, ?, 1, ?)");
    for (int i = 0; i < m_size.clients; ++i) {
        ClientFields client = SampleClient(i, m_random);
        insert.Bind(
            {client.firstName, client.surname, client.code, client.note, m_bases.client + i, m_store});
        insert.Step();
        insert.Reset();
    }
}

void BulkFiller::OpenLotsUpTo(int day) {
    for (; m_nextLot < m_lots.size() && m_lots[m_nextLot].day <= day; ++m_nextLot)
        m_open.push_back(m_nextLot);
}

void BulkFiller::WriteLine(BulkLot& lot, int32_t issue, int32_t client, int day, int32_t returnBy) {
    double issued = 1 + m_random.Pick(static_cast<int>(std::min(3.0, lot.Available())));
    double out = issued;
    int32_t lastReturn = kNoDate;
    if (m_random.Chance(80)) {
        int returnDay = day + m_random.Pick(std::min(30, kDays - 1 - day) + 1);
        out = m_random.Chance(90) ? 0 : issued - std::max(1.0, std::floor(issued / 2));
        lastReturn = m_calendar.Value(returnDay);
        ++m_counts.returns;
    }
    lot.issued += issued;
    lot.out += out;
    m_insertLine->Bind({issue, m_bases.goods + lot.goods, m_store, client, m_calendar.Value(day), out,
                        SampleIssueNote(m_random), m_bases.receipt + lot.receipt, issued, returnBy,
                        lastReturn});
    m_insertLine->Step();
    m_insertLine->Reset();
    ++m_counts.lines;
}

// One issue of up to `lines` lines to one client, each from another lot still holding
// pieces.
int BulkFiller::WriteIssue(int day, int lines) {
    OpenLotsUpTo(day);
    int32_t issue = m_bases.issue + m_counts.issues;
    int32_t client = m_bases.client + m_random.Pick(m_size.clients);
    int32_t returnBy = kNoDate;
    if (m_random.Chance(8)) returnBy = m_calendar.Value(std::min(day + 3 + m_random.Pick(25), kDays - 1));
    std::vector<size_t> used;
    size_t usedOpen = 0;  // lots of this issue that still hold pieces
    while (static_cast<int>(used.size()) < lines && usedOpen < m_open.size()) {
        size_t slot = m_random.Pick(static_cast<int>(m_open.size()));
        size_t lotIndex = m_open[slot];
        if (std::find(used.begin(), used.end(), lotIndex) != used.end()) continue;
        used.push_back(lotIndex);
        BulkLot& lot = m_lots[lotIndex];
        WriteLine(lot, issue, client, day, returnBy);
        if (lot.Available() < 1) {
            m_open[slot] = m_open.back();
            m_open.pop_back();
        } else {
            ++usedOpen;
        }
    }
    if (!used.empty()) ++m_counts.issues;
    return static_cast<int>(used.size());
}

void BulkFiller::WriteIssues() {
    m_insertLine = std::make_unique<Statement>(
        m_db.Handle(),
        "INSERT INTO VYDEJ (ID_VYDEJ_VYDEJ, ID_VYDEJ_VECI, ID_VYDEJ_VEMOL, ID_VYDEJ_LIDE, DATUM, POCET, "
        "POZNAMKA, "
        "ID_VYDEJ_NAKUP, POCET_ORIG, VRATIT_DO, POSLEDNI_VRACENI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int line = 0; line < m_size.lines;) {
        int lines = std::min(1 + m_random.Pick(kMostLinesPerIssue), m_size.lines - line);
        int before = line;
        // Lines the open lots could not give go to the next issue; when no lot holds
        // anything on that day, they are left out.
        int written = WriteIssue(LineDay(line), lines);
        line += written > 0 ? written : lines;
        if (line / 10000 != before / 10000 || line == m_size.lines) m_progress(line, m_size.lines);
    }
    m_insertLine.reset();
}

std::string BulkFiller::Document(const BulkLot& lot) const {
    return "FA-" + std::to_string(m_calendar.Value(lot.day) / 10000) + "/" +
           std::to_string(1000 + lot.receipt);
}

void BulkFiller::WriteLots() {
    Statement insert(
        m_db.Handle(),
        "INSERT INTO VECI (NAZEV, DATUM, KOUPENO_KUSU, CENA_CELKEM, DOKLAD, POZNAMKA, KOD, ZUSTATEK, "
        "ID_VECI_VECI, ID_VECI_NAKUP, ID_VECI_VEMOL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const BulkLot& lot : m_lots) {
        SampleGoods goods = SampleGoodsAt(lot.goods);
        insert.Bind({goods.name, m_calendar.Value(lot.day), lot.bought, lot.bought * goods.price,
                     Document(lot), m_receiptNotes[lot.receipt], goods.code, lot.bought - lot.out,
                     m_bases.goods + lot.goods, m_bases.receipt + lot.receipt, m_store});
        insert.Step();
        insert.Reset();
    }
}

void BulkFiller::Fill() {
    PlanLots();
    m_bases = ReadIdentifierBases(m_db);
    WriteClients();
    WriteIssues();
    WriteLots();
    MoveCountersPast(m_db, m_bases, m_counts, m_size.clients, m_goods);
}

}  // namespace

std::optional<Refusal> FillBulkStore(CVemolDoc& doc, const std::string& storeName, const BulkSize& size,
                                     BulkCounts& counts,
                                     const std::function<void(int done, int total)>& progress) {
    StoreEntry store;
    if (auto refusal = CreateStore(doc.Db(), {storeName, "Ukázková data", false}, store)) return refusal;
    doc.SetActiveStore(store.id, store.name);
    Database& db = doc.Db();
    auto refusal = RunChange(db, kDbErrorMessage, [&]() -> std::optional<Refusal> {
        db.Execute("PRAGMA cache_size = -" + std::to_string(kFillCacheKib));
        BulkFiller(db, store.id, size, counts, progress).Fill();
        return std::nullopt;
    });
    db.Execute("PRAGMA cache_size = -2000");
    return refusal;
}

}  // namespace vemoly
