#pragma once
// Where the games take their random numbers from: the program draws them from a seeded
// generator, tests from a script, so that every rule can be replayed.

#include <cstdint>
#include <random>

namespace vemoly {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t Next() = 0;
};

class SystemRandom : public RandomSource {
public:
    SystemRandom() : m_engine(std::random_device{}()) {}
    std::uint32_t Next() override { return static_cast<std::uint32_t>(m_engine()); }

private:
    std::mt19937 m_engine;
};

}  // namespace vemoly
