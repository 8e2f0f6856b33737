#include "core/stock/DemoSamples.h"

#include <iterator>

#include "core/store/DateValue.h"

namespace vemoly {
namespace {

struct GoodsEntry {
    const char* code;
    const char* name;
    int price;
};

constexpr GoodsEntry kGoods[] = {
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

template <typename Texts>
std::string PickText(DemoRandom& random, const Texts& texts) {
    return texts[random.Pick(static_cast<int>(std::size(texts)))];
}

}  // namespace

SampleGoods SampleGoodsAt(int index) {
    constexpr int kCount = static_cast<int>(std::size(kGoods));
    const GoodsEntry& goods = kGoods[index % kCount];
    if (index < kCount) return {goods.code, goods.name, goods.price};
    std::string series = std::to_string(index / kCount + 1);
    return {std::string(goods.code) + "-" + series, std::string(goods.name) + ", řada " + series,
            goods.price};
}

ClientFields SampleClient(int index, DemoRandom& random) {
    const SampleName& surname = kSurnames[random.Pick(static_cast<int>(std::size(kSurnames)))];
    bool female = random.Chance(40);
    std::string firstName = female ? PickText(random, kFemaleNames) : PickText(random, kMaleNames);
    return {std::string(surname.code) + std::to_string(10 + index), firstName,
            female ? surname.female : surname.male, random.Chance(20) ? "externí pracovník" : ""};
}

std::string SampleIssueNote(DemoRandom& random) { return PickText(random, kIssueNotes); }

std::string SampleSupplierNote(DemoRandom& random) { return PickText(random, kSupplierNotes); }

DemoCalendar::DemoCalendar(int days) {
    CalendarDate today = CalendarFromValue(TodayValue());
    m_first = std::chrono::sys_days{std::chrono::year{today.year} / today.month / today.day} -
              std::chrono::days{days - 1};
}

int32_t DemoCalendar::Value(int day) const {
    std::chrono::year_month_day date{m_first + std::chrono::days{day}};
    return DateValue(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                     static_cast<int>(static_cast<unsigned>(date.day())));
}

std::string DemoCalendar::Text(int day) const { return DisplayDate(Value(day)); }

}  // namespace vemoly
