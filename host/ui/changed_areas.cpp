#include "host/ui/changed_areas.h"

#include <cstdint>
#include <limits>

namespace host {
namespace {

std::int64_t AreaOf(Rect r) {
    return std::int64_t{r.Width()} * r.Height();
}

// The pixels that joining a and b into their bounding box adds to what they cover (overlap
// counted once for each, so a negative cost means they overlap enough to join for free).
std::int64_t JoinCost(Rect a, Rect b) {
    return AreaOf(UnionRect(a, b)) - AreaOf(a) - AreaOf(b);
}

// Adds part, first absorbing every area it joins for free (and what the grown part then joins).
void Add(std::vector<Rect>& areas, Rect part) {
    for (std::size_t i = 0; i < areas.size();) {
        if (JoinCost(areas[i], part) <= 0) {
            part = UnionRect(areas[i], part);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(part);
}

// Joins the two areas whose joining adds the fewest pixels.
void JoinCheapestPair(std::vector<Rect>& areas) {
    std::size_t first = 0, second = 1;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const std::int64_t cost = JoinCost(areas[i], areas[j]);
            if (cost < best) {
                best = cost;
                first = i;
                second = j;
            }
        }
    }
    const Rect joined = UnionRect(areas[first], areas[second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
    Add(areas, joined);
}

}  // namespace

std::vector<Rect> ChangedAreas(const std::vector<Rect>& parts) {
    std::vector<Rect> areas;
    for (const Rect& part : parts) {
        if (part.IsEmpty()) continue;
        Add(areas, part);
        while (areas.size() > kMaxChangedAreas) JoinCheapestPair(areas);
    }
    return areas;
}

}  // namespace host
