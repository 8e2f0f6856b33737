#include "core/stock/Demo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/codelists/Clients.h"
#include "core/codelists/Stores.h"
#include "core/stock/DemoSamples.h"
#include "core/stock/IssueCard.h"
#include "core/stock/ReceiptCard.h"
#include "core/stock/ReturnCard.h"

namespace vemoly {
namespace {

class DemoFiller {
public:
    DemoFiller(CVemolDoc& doc, const DemoSize& size, DemoCounts& counts)
        : m_doc(doc), m_size(size), m_counts(counts), m_calendar(size.days), m_random(size.seed) {}

    std::optional<Refusal> AddClients();
    // A refused save (a full disk) ends the filling with its refusal.
    std::optional<Refusal> Day(int day);

private:
    int Pick(int count) { return m_random.Pick(count); }
    bool Chance(int percent) { return m_random.Chance(percent); }
    std::optional<Refusal> Receive(int day, const std::vector<int>& goods);
    std::optional<Refusal> Issue(int day);
    std::optional<Refusal> Return(int day);

    CVemolDoc& m_doc;
    DemoSize m_size;
    DemoCounts& m_counts;
    DemoCalendar m_calendar;
    DemoRandom m_random;
    QuietInteraction m_quiet;
    std::vector<std::string> m_clients;
    std::vector<bool> m_received;  // by goods index
};

std::optional<Refusal> DemoFiller::AddClients() {
    for (int i = 0; i < m_size.clients; ++i) {
        ClientFields fields = SampleClient(i, m_random);
        ClientFormAnswer answer = SaveNewClient(m_doc.Db(), m_doc.ActiveStoreId(), fields);
        if (answer.refusal) return answer.refusal;
        m_clients.push_back(fields.code);
    }
    m_received.assign(m_size.goods, false);
    return std::nullopt;
}

std::optional<Refusal> DemoFiller::Receive(int day, const std::vector<int>& goods) {
    ReceiptCard card(m_doc);
    std::string document = "FA-" + std::to_string(m_calendar.Value(day) / 10000) + "/" +
                           std::to_string(1000 + m_counts.receipts);
    std::string note = SampleSupplierNote(m_random);
    for (int index : goods) {
        SampleGoods sample = SampleGoodsAt(index);
        // Goods received before are topped up, looked up first as the card does it.
        if (m_received[index]) card.Lookup(sample.code);
        int count = sample.price > 1000 ? 1 + Pick(3) : 5 + Pick(20);
        card.AddEntry({sample.code, sample.name, std::to_string(sample.price), std::to_string(count),
                       document, note, m_received[index]});
        card.ResetEntry();
    }
    if (card.Entries().empty()) return std::nullopt;
    if (SaveOutcome saved = card.SaveNew(m_calendar.Text(day)); saved.refusal) return saved.refusal;
    for (int index : goods) m_received[index] = true;
    ++m_counts.receipts;
    return std::nullopt;
}

std::optional<Refusal> DemoFiller::Issue(int day) {
    IssueCard card(m_doc);
    // A few issues are lent until a return-by day; the returns below leave some
    // of them out past that day, so the overdue report has something to show.
    std::string returnBy;
    if (Chance(8)) returnBy = m_calendar.Text(std::min(day + 3 + Pick(25), m_size.days - 1));
    for (int entries = 1 + Pick(3); entries > 0; --entries) {
        if (card.Lookup(SampleGoodsAt(Pick(m_size.goods)).code).refusal || card.Lots().empty()) continue;
        int lot = Pick(static_cast<int>(card.Lots().size()));
        int most = static_cast<int>(std::min(card.Lots()[lot].remaining, 3.0));
        if (most < 1) continue;
        card.AddEntry(
            {std::to_string(1 + Pick(most)), SampleIssueNote(m_random), m_calendar.Text(day), returnBy, lot});
    }
    if (card.Entries().empty()) return std::nullopt;
    SaveOutcome saved = card.Save(m_clients[Pick(static_cast<int>(m_clients.size()))]);
    if (saved.refusal) return saved.refusal;
    ++m_counts.issues;
    return std::nullopt;
}

// Pieces come back within some months of their issue: the card searches one week of
// issues of the last half year, so that a return reads as many lines however long the
// store's history has grown.
constexpr int kReturnWithinDays = 180;
constexpr int kReturnWeek = 7;

std::optional<Refusal> DemoFiller::Return(int day) {
    ReturnCard card(m_doc);
    ReturnFilters filters;
    int weekStart = std::max(0, day - kReturnWeek - Pick(kReturnWithinDays));
    filters.from = m_calendar.Text(weekStart);
    filters.to = m_calendar.Text(std::min(day, weekStart + kReturnWeek - 1));
    if (card.Search(filters, m_quiet) || card.Issued().empty()) return std::nullopt;
    for (int lines = 1 + Pick(2); lines > 0; --lines) {
        size_t row = Pick(static_cast<int>(card.Issued().size()));
        if (card.CheckAdd(row, m_calendar.Text(day))) continue;
        double out = card.Issued()[row].pocet;
        card.Add(row, Chance(60) ? out : std::max(1.0, std::floor(out / 2)));
    }
    if (card.Returned().empty()) return std::nullopt;
    if (std::optional<Refusal> refusal = card.CarryOut()) return refusal;
    ++m_counts.returns;
    return std::nullopt;
}

std::optional<Refusal> DemoFiller::Day(int day) {
    if (day == 0) {
        // The opening stock: every goods item, ten to a receipt.
        for (int first = 0; first < m_size.goods; first += 10) {
            std::vector<int> goods;
            for (int index = first; index < std::min(first + 10, m_size.goods); ++index)
                goods.push_back(index);
            if (auto refusal = Receive(day, goods)) return refusal;
        }
        return std::nullopt;
    }
    if (Chance(15)) {
        std::vector<int> goods;
        for (int entries = 1 + Pick(4); entries > 0; --entries) {
            int index = Pick(m_size.goods);
            if (std::find(goods.begin(), goods.end(), index) == goods.end()) goods.push_back(index);
        }
        if (auto refusal = Receive(day, goods)) return refusal;
    }
    // A store with more clients is busier.
    int busy = 3 + m_size.clients / 10;
    for (int issues = Pick(busy); issues > 0; --issues) {
        if (auto refusal = Issue(day)) return refusal;
    }
    for (int returns = Pick(busy - 1); returns > 0; --returns) {
        if (auto refusal = Return(day)) return refusal;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> FillDemoStore(CVemolDoc& doc, const std::string& storeName, const DemoSize& size,
                                     DemoCounts& counts,
                                     const std::function<void(int day, int days)>& progress) {
    StoreEntry store;
    if (auto refusal = CreateStore(doc.Db(), {storeName, "Ukázková data", false}, store)) return refusal;
    doc.SetActiveStore(store.id, store.name);
    DemoFiller filler(doc, size, counts);
    if (auto refusal = filler.AddClients()) return refusal;
    for (int day = 0; day < size.days; ++day) {
        if (auto refusal = filler.Day(day)) return refusal;
        progress(day + 1, size.days);
    }
    return std::nullopt;
}

}  // namespace vemoly
