#pragma once
// What the sample stores are made of: Czech goods with their prices, clients, notes, the
// random choices among them and the calendar of the sample days, shared by the store
// filled through the cards and the large store written directly.

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "core/codelists/Clients.h"

namespace vemoly {

// The one source of every random choice of a fill, so that a seed gives the same store.
class DemoRandom {
public:
    explicit DemoRandom(uint32_t seed) : m_rng(seed) {}
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_rng); }
    bool Chance(int percent) { return Pick(100) < percent; }

private:
    std::mt19937 m_rng;
};

struct SampleGoods {
    std::string code, name;
    int price;  // Kč a piece
};

// Goods `index` (0-based): the sample goods in turn, numbered series after the first round.
SampleGoods SampleGoodsAt(int index);
// Client `index` (0-based), with a code unique among the sample clients.
ClientFields SampleClient(int index, DemoRandom& random);
std::string SampleIssueNote(DemoRandom& random);
std::string SampleSupplierNote(DemoRandom& random);

// Calendar days of a sample store: the last one is today.
class DemoCalendar {
public:
    explicit DemoCalendar(int days);
    int32_t Value(int day) const;
    std::string Text(int day) const;

private:
    std::chrono::sys_days m_first;
};

}  // namespace vemoly
