#include "host/gfx/line_path.h"

#include <algorithm>

namespace host {
namespace {

// i * dminor can reach 2^66 for endpoints at opposite ends of the int32 range.
__extension__ typedef __int128 Int128;

std::int64_t Abs(std::int64_t v) {
    return v < 0 ? -v : v;
}

// n / m (m > 0) rounded to nearest, halves down: floor((2n + m - 1) / 2m).
std::int64_t RoundHalfDown(Int128 n, std::int64_t m) {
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

Point64 LinePath::At(std::int64_t i) const {
    if (steps_ == 0) return from_;
    const std::int64_t major = majorDelta_ > 0 ? i : -i;
    const std::int64_t minor = RoundHalfDown(Int128{i} * minorDelta_, steps_);
    return xMajor_ ? Point64{from_.X + major, from_.Y + minor}
                   : Point64{from_.X + minor, from_.Y + major};
}

LinePath::IndexRange LinePath::IndicesWithin(std::int64_t lo, std::int64_t hi,
                                             std::int64_t count) const {
    const std::int64_t start = xMajor_ ? from_.X : from_.Y;
    // Going up, index i sits at start + i; going down, at start - i.
    const std::int64_t first = majorDelta_ >= 0 ? lo - start : start - hi + 1;
    const std::int64_t last = majorDelta_ >= 0 ? hi - start : start - lo + 1;
    return IndexRange{std::max<std::int64_t>(first, 0), std::min(last, count)};
}

}  // namespace host
