// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Cutout.h"
#include "view/StoneShape.h"

#include <array>
#include <cstdint>
#include <deque>

// Stones put down as cut-outs of their drawing: the same pixels, a block copy a row. A stone's
// pixels follow from where its box's edges fall, so one cut-out serves every box whose edges
// fall alike: one per pose and player at a whole-number ratio, a few more at a fractional one.
class TStoneCutouts {
  public:
    // The cut-out of the stone with its box's corner at X, Y on a bitmap of the ratio, to put
    // down there; it stays valid while only stones of that ratio are asked for.
    const TCutout& Of(qreal ratio, int X, int Y, TStonePose pose, uint8_t player);

  private:
    struct TEntry {
        qreal ratio;
        TStonePose pose;
        uint8_t player;
        // The device offsets, from the box's corner, of the edges its ellipses end on.
        std::array<int, 4> edges;
        TCutout cutout;
    };
    std::deque<TEntry> entries; // stable: a board keeps references to many at once
};
