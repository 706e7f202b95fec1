// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace Platform {

// One generator for the whole program, seeded once at start; tests seed it to replay games.
void Randomize();
void SeedRandom(uint32_t seed);
// A uniformly drawn integer from 0 to range - 1.
int16_t Random(int16_t range);

} // namespace Platform
