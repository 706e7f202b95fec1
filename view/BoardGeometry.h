// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Left edge, in board pixels, of the column that shows place P (0..25); -40 for the trays.
int16_t ColumnLeft(int16_t P);
