/*
 * Computes the pixels of a line directly from their index, without walking the path. The
 * constructor splits the line into a major and a minor delta, and At derives any pixel from these
 * and the start point. The band queries rely on that random access: they binary-search the index,
 * calling At for each probe, so a long line costs only a logarithmic number of steps.
 */
#include "host/gfx/line_path.h"

#include <algorithm>

#include "host/gfx/monotone_search.h"

namespace host {
namespace {

// i * dminor can reach 2^66 for endpoints at opposite ends of the int32 range.
__extension__ typedef __int128 Int128;

std::int64_t Abs(std::int64_t v) {
    return v < 0 ? -v : v;
}

// n / m (m > 0) rounded to nearest, halves down: floor((2n + m - 1) / 2m).
std::int64_t RoundHalfDown(Int128 n, std::int64_t m) {
    // For -1/2, num is -1 and den 4: the division gives 0 and the floor step makes it -1. For 1/2,
    // 3/4 gives 0. Both halves go down, so a line covers the same pixels drawn from either end.
    const Int128 num = 2 * n + m - 1;
    const Int128 den = 2 * Int128{m};
    Int128 q = num / den;
    if (num % den != 0 && num < 0) --q;  // floor, not truncation
    return static_cast<std::int64_t>(q);
}

}  // namespace

LinePath::LinePath(Point64 from, Point64 to) : from_(from) {
    const std::int64_t dx = to.X - from.X, dy = to.Y - from.Y;
    xMajor_ = Abs(dx) >= Abs(dy);
    majorDelta_ = xMajor_ ? dx : dy;
    minorDelta_ = xMajor_ ? dy : dx;
    steps_ = Abs(majorDelta_);
}

std::int64_t LinePath::MinorAt(std::int64_t i) const {
    // A zero-length line has no steps to divide by.
    return steps_ == 0 ? 0 : RoundHalfDown(Int128{i} * minorDelta_, steps_);
}

Point64 LinePath::At(std::int64_t i) const {
    const std::int64_t major = majorDelta_ >= 0 ? i : -i;
    const std::int64_t minor = MinorAt(i);
    return xMajor_ ? Point64{from_.X + major, from_.Y + minor}
                   : Point64{from_.X + minor, from_.Y + major};
}

LinePath::IndexRange LinePath::IndicesInColumns(std::int64_t lo, std::int64_t hi,
                                                std::int64_t count) const {
    return IndicesWithin(true, lo, hi, count);
}

LinePath::IndexRange LinePath::IndicesInRows(std::int64_t lo, std::int64_t hi,
                                             std::int64_t count) const {
    return IndicesWithin(false, lo, hi, count);
}

LinePath::IndexRange LinePath::IndicesWithin(bool xAxis, std::int64_t lo, std::int64_t hi,
                                             std::int64_t count) const {
    const auto coordinate = [&](std::int64_t i) { return xAxis ? At(i).X : At(i).Y; };
    const std::int64_t delta = xAxis == xMajor_ ? majorDelta_ : minorDelta_;
    // A constant coordinate also takes this branch, giving all indices or none. When the
    // coordinate falls, the bounds swap roles: for X running 5 to 0 with lo 2 and hi 4, the range
    // is indices 2 and 3, where X is 3 and 2.
    if (delta >= 0) {
        return IndexRange{
            FirstWhere(0, count, [&](std::int64_t i) { return coordinate(i) >= lo; }),
            FirstWhere(0, count, [&](std::int64_t i) { return coordinate(i) >= hi; })};
    }
    return IndexRange{FirstWhere(0, count, [&](std::int64_t i) { return coordinate(i) < hi; }),
                      FirstWhere(0, count, [&](std::int64_t i) { return coordinate(i) < lo; })};
}

}  // namespace host
