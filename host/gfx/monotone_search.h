#pragma once
// Binary search over a predicate that is false up to some index and true from there on, for the
// rasterisers that find where a monotone walk (a line path, an ellipse's rows) crosses a bound
// without taking every step.

#include <cstdint>

namespace host {

// The first v in lo..hi-1 for which holds(v), or hi when there is none.
template <class Predicate>
std::int64_t FirstWhere(std::int64_t lo, std::int64_t hi, Predicate holds) {
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (holds(mid)) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

}  // namespace host
