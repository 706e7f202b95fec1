// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/Cutout.h"
#include "view/StoneShape.h"

#include <cstdint>
#include <deque>

// Stones put down as cut-outs of their drawing: the same pixels, a block copy a row. A stone is
// one picture at a ratio wherever it stands, so one cut-out per pose and player serves all.
class TStoneCutouts {
  public:
    // The cut-out of the stone with its box's corner at X, Y on a bitmap of the ratio, to put
    // down there; it stays valid while only stones of that ratio are asked for.
    const Platform::TCutout& Of(qreal ratio, int X, int Y, TStonePose pose, uint8_t player);

  private:
    struct TEntry {
        qreal ratio;
        TStonePose pose;
        uint8_t player;
        Platform::TCutout cutout;
    };
    std::deque<TEntry> entries; // stable: a board keeps references to many at once
};
