#pragma once
// The areas a paint round puts on screen: the parts it repainted, joined where joining adds no
// pixel that is not already in them (a control inside its repainted parent, two halves of one
// box), so that a present copies what changed rather than the box around every change.

#include <cstddef>
#include <vector>

#include "host/gfx/geometry.h"

namespace host {

// The most areas one present takes: past it, the two whose joining adds the fewest pixels are
// joined.
constexpr std::size_t kMaxChangedAreas = 8;

// Rectangles that together cover every pixel of parts (empty ones are left out), at most
// kMaxChangedAreas of them; none when parts cover nothing.
std::vector<Rect> ChangedAreas(const std::vector<Rect>& parts);

}  // namespace host
