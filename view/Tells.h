// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// What a place is called in the sentences told: "8. hane", "Kırmızının kırık taşları".
QString PlaceTitle(int16_t P);
