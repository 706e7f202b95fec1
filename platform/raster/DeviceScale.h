// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <algorithm>
#include <cmath>

namespace Platform {

// Logical coordinates on a bitmap whose pixels are smaller by a device pixel ratio. One rule
// places every edge: logical x starts at device pixel Edge(x), x times the ratio rounded half up.
// At a ratio of 1 every mapping below is the identity.
struct TDeviceScale {
    double ratio = 1;

    int Edge(int x) const { return int(std::floor(x * ratio + 0.5)); }
    // Device pixels that hold every shape drawn inside a span of logical pixels, wherever the
    // span starts: a picture of that size, placed at Edge(x), takes a shape drawn at x whole.
    int Extent(int length) const { return int(std::ceil(length * ratio - 1e-9)); }
    // A one-pixel line is as wide as the narrowest logical pixel, so it fits in any of them and
    // a shape drawn beside it never covers part of it: every line has the same width.
    int LineWidth() const { return std::max(1, int(std::floor(ratio + 1e-9))); }
    // Device pixels of the narrowest span of a length, wherever it starts: a shape drawn this
    // size is one picture at every place, and fits in the span at each of them.
    int Narrowest(int length) const { return int(std::floor(length * ratio + 1e-9)); }
    // The logical rectangle that covers a block of device pixels, for repainting it.
    QRect Cover(const QRect& device) const {
        if (ratio == 1) return device;
        const int left = int(std::floor(device.left() / ratio));
        const int top = int(std::floor(device.top() / ratio));
        const int right = int(std::ceil((device.right() + 1) / ratio));
        const int bottom = int(std::ceil((device.bottom() + 1) / ratio));
        return QRect(left, top, right - left, bottom - top);
    }
};

} // namespace Platform
