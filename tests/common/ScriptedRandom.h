#pragma once
// Random numbers for game tests: the given ones in order, then `rest` for ever.

#include <cstdint>
#include <deque>

#include "core/games/RandomSource.h"

namespace vemoly::test {

class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<std::uint32_t> values = {}, std::uint32_t rest = 1)
        : values(values), rest(rest) {}
    std::uint32_t Next() override {
        if (values.empty()) return rest;
        std::uint32_t value = values.front();
        values.pop_front();
        return value;
    }

    std::deque<std::uint32_t> values;
    std::uint32_t rest;
};

}  // namespace vemoly::test
