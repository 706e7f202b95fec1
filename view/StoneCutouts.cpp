// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/StoneCutouts.h"
#include "view/BoardGeometry.h"

using namespace BoardGeometry;

// Searches by ratio, pose and player only and draws on a miss, so a later call with another X, Y
// gets the cut-out first drawn elsewhere.
const Platform::TCutout& TStoneCutouts::Of(qreal ratio, int X, int Y, TStonePose pose,
                                           uint8_t player) {
    for (const TEntry& e : entries)
        if (e.ratio == ratio && e.pose == pose && e.player == player) return e.cutout;
    // Those of another ratio serve no screen the window is on.
    if (!entries.empty() && entries.front().ratio != ratio) entries.clear();
    // All entries now share this ratio, which is why testing the front one was enough.
    TEntry& entry = entries.emplace_back(TEntry{ratio, pose, player, {}});
    entry.cutout.Draw(QRect(X, Y, StoneSize, StoneSize), ratio,
                      [&](Platform::TCanvas& at) { DrawStoneShape(at, X, Y, pose, player); });
    return entry.cutout;
}
