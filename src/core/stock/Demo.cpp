#include "core/stock/Demo.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "core/codelists/Clients.h"
#include "core/codelists/Stores.h"
#include "core/stock/IssueCard.h"
#include "core/stock/ReceiptCard.h"
#include "core/stock/ReturnCard.h"
#include "core/store/DateValue.h"

namespace vemoly {
namespace {

struct SampleGoods {
    const char* code;
    const char* name;
    int price;  // Kč a piece
};

constexpr SampleGoods kGoods[] = {
    {"KLADIVO", "Kladivo zámečnické 500 g", 189},
    {"PILA", "Pila ocaska 450 mm", 249},
    {"SROUBOVAK", "Šroubovák plochý 6 mm", 79},
    {"KLESTE", "Kleště kombinované 180 mm", 215},
    {"METR", "Metr skládací 2 m", 59},
    {"VRTAK8", "Vrták do betonu 8 mm", 45},
    {"VRTACKA", "Vrtačka příklepová 750 W", 1890},
    {"RUKAVICE", "Rukavice pracovní kožené", 65},
    {"BRYLE", "Brýle ochranné čiré", 89},
    {"PRILBA", "Přilba ochranná bílá", 245},
    {"LOPATA", "Lopata s násadou", 329},
    {"KOLECKO", "Kolečko stavební 100 l", 1450},
    {"ZEBRIK", "Žebřík hliníkový 3×7 příček", 3290},
    {"BARVA", "Barva fasádní bílá 15 l", 1190},
    {"STETEC", "Štětec plochý 50 mm", 39},
    {"VALECEK", "Váleček malířský 18 cm", 89},
    {"LEPIDLO", "Lepidlo na dlažbu 25 kg", 219},
    {"SILIKON", "Silikon sanitární bílý", 119},
    {"PASKA", "Páska izolační černá", 25},
    {"KABEL", "Kabel prodlužovací 25 m", 499},
    {"ZAROVKA", "Žárovka LED E27 10 W", 69},
    {"BATERIE", "Baterie AA alkalické, 4 ks", 99},
    {"SVITILNA", "Svítilna čelová LED", 349},
    {"HADICE", "Hadice zahradní 20 m", 399},
    {"KONEV", "Konev plastová 10 l", 129},
    {"HRABE", "Hrábě kovové", 189},
    {"MOTYKA", "Motyka s násadou", 259},
    {"KOSTE", "Koště venkovní", 149},
    {"KBELIK", "Kbelík 12 l", 59},
    {"PROVAZ", "Provaz jutový 100 m", 149},
    {"SEKERA", "Sekera štípací 1,5 kg", 599},
    {"PILNIK", "Pilník plochý 200 mm", 95},
    {"DLATO", "Dláto truhlářské 20 mm", 129},
    {"VODOVAHA", "Vodováha hliníková 60 cm", 279},
    {"SPONKOVAC", "Sponkovačka ruční", 319},
    {"SROUBY", "Šrouby do dřeva 4×40, 200 ks", 149},
    {"HMOZDINKY", "Hmoždinky 8 mm, 100 ks", 89},
    {"BRUSKA", "Bruska úhlová 125 mm", 1290},
    {"KOTOUC", "Kotouč řezný na kov 125 mm", 35},
    {"SPREJ", "Sprej mazací univerzální", 149},
    {"RESPIRATOR", "Respirátor FFP2", 29},
    {"VESTA", "Vesta reflexní oranžová", 79},
};

struct SampleName {
    const char* code;
    const char* male;
    const char* female;
};

constexpr SampleName kSurnames[] = {
    {"NOVAK", "Novák", "Nováková"},    {"SVOBODA", "Svoboda", "Svobodová"},
    {"NOVOTNY", "Novotný", "Novotná"}, {"DVORAK", "Dvořák", "Dvořáková"},
    {"CERNY", "Černý", "Černá"},       {"PROCHAZKA", "Procházka", "Procházková"},
    {"KUCERA", "Kučera", "Kučerová"},  {"VESELY", "Veselý", "Veselá"},
    {"HORAK", "Horák", "Horáková"},    {"NEMEC", "Němec", "Němcová"},
    {"POKORNY", "Pokorný", "Pokorná"}, {"POSPISIL", "Pospíšil", "Pospíšilová"},
    {"HAJEK", "Hájek", "Hájková"},     {"JELINEK", "Jelínek", "Jelínková"},
    {"KRAL", "Král", "Králová"},
};
constexpr const char* kMaleNames[] = {"Jan", "Petr", "Josef", "Pavel", "Martin", "Tomáš", "Jiří", "Zdeněk"};
constexpr const char* kFemaleNames[] = {"Eva", "Jana", "Marie", "Hana", "Lenka", "Kateřina", "Lucie", "Věra"};
constexpr const char* kIssueNotes[] = {
    "", "", "na stavbu", "do dílny", "údržba areálu", "výměna za poškozené"};
constexpr const char* kSupplierNotes[] = {"", "Stavebniny Brno", "Železářství U Kovárny", "Nářadí Plzeň"};

// Calendar days of the demo: the last one is today.
class DemoCalendar {
public:
    explicit DemoCalendar(int days) {
        CalendarDate today = CalendarFromValue(TodayValue());
        m_first = std::chrono::sys_days{std::chrono::year{today.year} / today.month / today.day} -
                  std::chrono::days{days - 1};
    }
    int32_t Value(int day) const {
        std::chrono::year_month_day date{m_first + std::chrono::days{day}};
        return DateValue(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                         static_cast<int>(static_cast<unsigned>(date.day())));
    }
    std::string Text(int day) const { return DisplayDate(Value(day)); }

private:
    std::chrono::sys_days m_first;
};

class DemoFiller {
public:
    DemoFiller(CVemolDoc& doc, const DemoSize& size, DemoCounts& counts)
        : m_doc(doc), m_size(size), m_counts(counts), m_calendar(size.days), m_rng(size.seed) {}

    std::optional<Refusal> AddClients();
    // A refused save (a full disk) ends the filling with its refusal.
    std::optional<Refusal> Day(int day);

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_rng); }
    bool Chance(int percent) { return Pick(100) < percent; }
    std::string GoodsCode(int index) const;
    std::string GoodsName(int index) const;
    std::optional<Refusal> Receive(int day, const std::vector<int>& goods);
    std::optional<Refusal> Issue(int day);
    std::optional<Refusal> Return(int day);

    CVemolDoc& m_doc;
    DemoSize m_size;
    DemoCounts& m_counts;
    DemoCalendar m_calendar;
    std::mt19937 m_rng;
    QuietInteraction m_quiet;
    std::vector<std::string> m_clients;
    std::vector<bool> m_received;  // by goods index
};

constexpr int kSampleGoods = static_cast<int>(std::size(kGoods));

std::string DemoFiller::GoodsCode(int index) const {
    std::string code = kGoods[index % kSampleGoods].code;
    return index < kSampleGoods ? code : code + "-" + std::to_string(index / kSampleGoods + 1);
}

std::string DemoFiller::GoodsName(int index) const {
    std::string name = kGoods[index % kSampleGoods].name;
    return index < kSampleGoods ? name : name + ", řada " + std::to_string(index / kSampleGoods + 1);
}

std::optional<Refusal> DemoFiller::AddClients() {
    for (int i = 0; i < m_size.clients; ++i) {
        const SampleName& surname = kSurnames[Pick(static_cast<int>(std::size(kSurnames)))];
        bool female = Chance(40);
        ClientFields fields{std::string(surname.code) + std::to_string(10 + i),
                            female ? kFemaleNames[Pick(8)] : kMaleNames[Pick(8)],
                            female ? surname.female : surname.male, Chance(20) ? "externí pracovník" : ""};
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
    std::string note = kSupplierNotes[Pick(static_cast<int>(std::size(kSupplierNotes)))];
    for (int index : goods) {
        // Goods received before are topped up, looked up first as the card does it.
        if (m_received[index]) card.Lookup(GoodsCode(index));
        int price = kGoods[index % kSampleGoods].price;
        int count = price > 1000 ? 1 + Pick(3) : 5 + Pick(20);
        card.AddEntry({GoodsCode(index), GoodsName(index), std::to_string(price), std::to_string(count),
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
        if (card.Lookup(GoodsCode(Pick(m_size.goods))).refusal || card.Lots().empty()) continue;
        int lot = Pick(static_cast<int>(card.Lots().size()));
        int most = static_cast<int>(std::min(card.Lots()[lot].remaining, 3.0));
        if (most < 1) continue;
        card.AddEntry({std::to_string(1 + Pick(most)),
                       kIssueNotes[Pick(static_cast<int>(std::size(kIssueNotes)))], m_calendar.Text(day),
                       returnBy, lot});
    }
    if (card.Entries().empty()) return std::nullopt;
    SaveOutcome saved = card.Save(m_clients[Pick(static_cast<int>(m_clients.size()))]);
    if (saved.refusal) return saved.refusal;
    ++m_counts.issues;
    return std::nullopt;
}

std::optional<Refusal> DemoFiller::Return(int day) {
    ReturnCard card(m_doc);
    ReturnFilters filters;
    filters.clientCode = m_clients[Pick(static_cast<int>(m_clients.size()))];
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
