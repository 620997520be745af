#include "util/Random.h"

#include <chrono>
#include <random>

namespace {

std::minstd_rand& Generator() {
    static std::minstd_rand generator;
    return generator;
}

}  // namespace

void SeedRandom() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    Generator().seed(static_cast<std::minstd_rand::result_type>(ticks));
}

int RandomBelow(int limit) {
    return std::uniform_int_distribution<int>(0, limit - 1)(Generator());
}
