// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/Random.h"

#include <chrono>
#include <random>

namespace Platform {
namespace {
// Draws from one shared generator, which starts from the library's fixed default seed, so until it
// is seeded each run gives the same numbers.
std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}
} // namespace

void Randomize() {
    SeedRandom(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void SeedRandom(uint32_t seed) {
    Generator().seed(seed);
}

int16_t Random(int16_t range) {
    // range must be at least 1.
    std::uniform_int_distribution<int> draw(0, range - 1);
    return static_cast<int16_t>(draw(Generator()));
}

} // namespace Platform
