// The painter of the kinds whose distance is a radius (the diagonals and gkRadial).
//
// A pixel's colour depends only on its integer squared distance q = a^2 + b^2 from the centre,
// through sqrt(q) and the ramp. Every step of that chain (conversion to double, the correctly
// rounded square root, the product, the sum, the rounding, the clamp) is monotonic, so each
// channel is a step function of q with at most 255 steps. The painter finds those steps once,
// exactly, by bisection with the very formula a pixel would use, and then paints each row
// outward from the centre, where q only grows: the pixel where each step begins is the first
// whose q reaches the step, found by an integer square root, and the walk is painted from
// those places, as runs of one colour where the runs are long, else through an indexed row.
// No formula per pixel, and the same bytes as computing each pixel on its own.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "pack/render/gradient_rows.h"
#include "pack/render/indexed_row.h"
#include "pack/render/pixel_mirror.h"
#include "pack/render/simd_kernels.h"

namespace zova {

namespace {

// |position - centre| for a pixel; never above 2^31 + 2^14 for the rectangles the engine
// accepts, so squares and their sums fit 64 unsigned bits.
std::uint64_t Offset(std::int64_t position, std::int64_t centre) {
    return static_cast<std::uint64_t>(position >= centre ? position - centre : centre - position);
}

// Where each of n steps begins in a walk (step_pixels.h), in the width of the squares.
void StepPixels(const SimdKernels& kernels, const std::uint32_t* starts, std::size_t n,
                std::uint32_t b2, std::uint32_t offset, std::uint32_t* at, bool rightward) {
    kernels.StepPixels32(starts, n, b2, offset, at, rightward);
}

void StepPixels(const SimdKernels& kernels, const std::uint64_t* starts, std::size_t n,
                std::uint64_t b2, std::uint64_t offset, std::uint64_t* at, bool rightward) {
    kernels.StepPixels64(starts, n, b2, offset, at, rightward);
}

class RadiusRows final : public TzGradientRows {
  public:
    RadiusRows(const TzGradientShape& shape, const TzRamp& ramp, host::Rect clip)
        : centreX_(shape.CentreX), centreY_(shape.CentreY), ramp_(ramp) {
        const std::uint64_t a =
            std::max(Offset(clip.Left, centreX_), Offset(std::int64_t{clip.Right} - 1, centreX_));
        const std::uint64_t b =
            std::max(Offset(clip.Top, centreY_), Offset(std::int64_t{clip.Bottom} - 1, centreY_));
        BuildSteps(a * a + b * b);
        indexed_ = TzIndexedRow(static_cast<std::size_t>(clip.Width()), SpanOfSteps());
        if (a * a + b * b < kSquaresFor32Bits) {
            starts32_.assign(starts_.begin(), starts_.end() - 1);
            stepPixels32_.resize(starts32_.size());
        } else {
            stepPixels64_.resize(starts_.size());
        }
    }

    void Paint(std::uint8_t* row, std::int32_t y, std::int32_t x0, std::int32_t x1) const override {
        const std::uint64_t b = Offset(y, centreY_);
        // Right of the centre (or on it) the walk runs rightward, left of it leftward; column
        // centre - d has the colour of centre + d, so the left side copies what it can of the
        // right side's mirror image and walks only the rest.
        const std::int64_t first = std::max<std::int64_t>(x0, centreX_);
        if (first < x1) Walk<1>(row, first, x1 - first, first - centreX_, b * b);
        std::int64_t last = std::min<std::int64_t>(x1, centreX_) - 1;
        if (first == centreX_) {
            const std::int64_t mirrored = std::min<std::int64_t>(last - x0 + 1, x1 - 1 - centreX_);
            if (mirrored > 0) {
                CopyPixelsMirrored(row + 3 * (centreX_ - mirrored), row + 3 * (centreX_ + 1),
                                   static_cast<std::size_t>(mirrored));
                last -= mirrored;
            }
        }
        if (last >= x0) Walk<-1>(row, last, last - x0 + 1, centreX_ - last, b * b);
    }

    std::int64_t MirrorAbove(std::int32_t y) const override {
        return y > centreY_ ? 2 * centreY_ - y : y;
    }

  private:
    std::uint8_t ChannelAt(int channel, std::uint64_t q) const {
        return ramp_.Channel(channel, std::sqrt(static_cast<double>(q)));
    }

    // Where a channel takes a new value, and the value.
    struct Change {
        std::uint64_t At;
        std::uint8_t Value;
    };

    // starts_[k] is the first squared distance of colour k of colours_; a sentinel ends the list.
    // The colours come from merging the channels' changes in order of distance.
    void BuildSteps(std::uint64_t maxSquare) {
        std::array<std::vector<Change>, 3> changes;
        for (int c = 0; c < 3; ++c) changes[c] = ChannelChanges(c, maxSquare);
        std::array<std::size_t, 3> next{};
        std::array<std::uint8_t, 3> value{};
        for (std::uint64_t q = 0; q != kNone;) {
            std::uint64_t after = kNone;
            for (std::size_t c = 0; c < 3; ++c) {
                for (; next[c] < changes[c].size() && changes[c][next[c]].At <= q; ++next[c]) {
                    value[c] = changes[c][next[c]].Value;
                }
                if (next[c] < changes[c].size()) after = std::min(after, changes[c][next[c]].At);
            }
            starts_.push_back(q);
            colours_.Add(value[0], value[1], value[2]);
            q = after;
        }
        reversed_ = colours_.Reversed();
        starts_.push_back(kNone);
    }

    // Sixteen consecutive pixels of a walk lie within 15 of each other in distance, and the
    // steps they cross all lie within 15 of the first of them; so where no step has more than
    // fourteen others at most 15 beyond it (counted generously), no sixteen pixels span more
    // than fifteen indexes.
    TzIndexedSpan SpanOfSteps() const {
        const std::size_t steps = starts_.size() - 1;  // without the sentinel
        for (std::size_t s = 0, beyond = 0; s < steps; ++s) {
            const double reach = std::sqrt(static_cast<double>(starts_[s])) + 15;
            const double limit = reach * reach * (1 + 1e-9) + 1;
            while (beyond < steps && static_cast<double>(starts_[beyond]) <= limit) ++beyond;
            if (beyond - s > 15) return TzIndexedSpan::Any;
        }
        return TzIndexedSpan::Narrow;
    }

    // The channel's value at 0 and at every q in 1..maxSquare where it differs from its value at
    // q - 1. The ramp says about where each change lies; the search tries the square just at
    // it, then bounds a little either side, keeping each bound that holds (the value at the
    // lower still the old one, at the upper not), and bisects what is left (everything, where
    // none held).
    std::vector<Change> ChannelChanges(int channel, std::uint64_t maxSquare) const {
        const std::uint8_t first = ChannelAt(channel, 0), last = ChannelAt(channel, maxSquare);
        const double towards = last > first ? 0.5 : -0.5;
        std::vector<Change> changes{{0, first}};
        std::uint64_t q = 0;
        for (std::uint8_t value = first; value != last;) {
            std::uint64_t same = q, changed = maxSquare;  // value at same, not at changed
            const double d = ramp_.DistanceNear(channel, value + towards);
            const double guess = d * d;
            if (guess > 4.0 && guess < static_cast<double>(maxSquare)) {
                const auto at = static_cast<std::uint64_t>(std::ceil(guess));
                Narrow(channel, value, at - 1, at, same, changed);
                if (changed - same > 1) {
                    Narrow(channel, value, static_cast<std::uint64_t>(guess * (1 - 1e-9)) - 2,
                           static_cast<std::uint64_t>(guess * (1 + 1e-9)) + 2, same, changed);
                }
            }
            while (changed - same > 1) {
                const std::uint64_t mid = same + (changed - same) / 2;
                (ChannelAt(channel, mid) == value ? same : changed) = mid;
            }
            q = changed;
            value = ChannelAt(channel, q);
            changes.push_back({q, value});
        }
        return changes;
    }

    // Moves same up to low and changed down to high where those bounds hold.
    void Narrow(int channel, std::uint8_t value, std::uint64_t low, std::uint64_t high,
                std::uint64_t& same, std::uint64_t& changed) const {
        if (low > same && low < changed && ChannelAt(channel, low) == value) same = low;
        if (high > same && high < changed && ChannelAt(channel, high) != value) changed = high;
    }

    // count pixels from column x, stepping by kDirection, whose offsets from the centre column
    // are a, a + 1, ...; b2 is the row's squared offset. The walk crosses steps first + 1 to
    // last; the pixel where each begins is found by an integer square root, all of them in one
    // batch, since none depends on another. The indexed row runs left to right, so a leftward
    // walk marks its steps from the far end with the colours in reverse.
    template <int kDirection>
    void Walk(std::uint8_t* row, std::int64_t x, std::int64_t count, std::uint64_t a,
              std::uint64_t b2) const {
        if (starts32_.empty()) {
            WalkIn<kDirection>(row, x, count, a, b2, starts_.data());
        } else {
            WalkIn<kDirection>(row, x, count, static_cast<std::uint32_t>(a),
                               static_cast<std::uint32_t>(b2), starts32_.data());
        }
    }

    // The step of squared distance q: the last k with starts_[k] <= q. The walks of rows one
    // after another begin (and end) in the same step as the walk before or the next one, so
    // those are tried first, from near; else a search whose steps are selects, not branches,
    // which a binary search's would mispredict half the time.
    std::size_t StepOf(std::uint64_t q, std::size_t& near) const {
        const std::uint64_t* starts = starts_.data();
        for (std::size_t k = near; k <= near + 1 && k + 1 < starts_.size(); ++k) {
            if (starts[k] <= q && q < starts[k + 1]) return near = k;
        }
        std::size_t k = 0;
        for (std::size_t n = starts_.size(); n > 1;) {
            const std::size_t half = n / 2;
            k = starts[k + half] <= q ? k + half : k;
            n -= half;
        }
        return near = k;
    }

    template <typename Unsigned>
    Unsigned* StepPixelsOf() const {
        if constexpr (sizeof(Unsigned) == 8) {
            return stepPixels64_.data();
        } else {
            return stepPixels32_.data();
        }
    }

    // The walk with squares of Unsigned, starts being starts_ in that width. Going right, a
    // step begins root - a pixels in; going left, that pixel of the walk is count - 1 - (root -
    // a) from its lowest column, and the step's colour (reversed) runs from the column right of
    // it, count + a - root. Either way the walk is painted from its lowest column with the
    // steps rising, as runs of one colour where they are long enough for that to be the faster
    // (32-bit walks; wider ones only reach so far outside the bitmap), else as an indexed row.
    template <int kDirection, typename Unsigned>
    void WalkIn(std::uint8_t* row, std::int64_t x, std::int64_t count, Unsigned a, Unsigned b2,
                const Unsigned* starts) const {
        const std::uint64_t far = a + static_cast<std::uint64_t>(count - 1);
        const std::size_t first = StepOf(a * a + b2, nearFirst_[kDirection > 0]);
        const std::size_t last = StepOf(far * far + b2, nearLast_[kDirection > 0]);
        const std::size_t steps = last - first;
        const auto pixels = static_cast<std::size_t>(count);
        Unsigned* const at = StepPixelsOf<Unsigned>();
        StepPixels(kernels_, starts + first + 1, steps, b2,
                   kDirection > 0 ? a : static_cast<Unsigned>(count) + a, at, kDirection > 0);
        const TzIndexedPalette& palette = kDirection > 0 ? colours_ : reversed_;
        const std::size_t from = kDirection > 0 ? first : colours_.Size() - 1 - last;
        std::uint8_t* const out = row + 3 * (kDirection > 0 ? x : x - (count - 1));
        if constexpr (sizeof(Unsigned) == 4) {
            if (static_cast<float>(pixels) >=
                kernels_.RunsFromPixelsPerStep * static_cast<float>(steps)) {
                kernels_.PaintRuns(out, pixels, at, steps, palette.Window(from));
                return;
            }
        }
        // Each pixel keeps the last index marked on it. Several steps may begin on one pixel,
        // and the index that must stay is the greatest (the farthest step going right, the
        // nearest going left, whose colours run reversed), so the marks go in rising order.
        // A mark is one load and one store: the loop is unrolled to keep its counting off the
        // critical path.
        indexed_.Start(pixels, static_cast<std::uint16_t>(from));
        auto index = static_cast<std::uint16_t>(from + 1);
#pragma GCC unroll 8
        for (std::size_t i = 0; i < steps; ++i, ++index) indexed_.Mark(at[i], index);
        indexed_.Paint(out, palette);
    }

    std::int64_t centreX_;
    std::int64_t centreY_;
    TzRamp ramp_;
    // The chosen path's kernels, looked up once: a painter serves one call.
    const SimdKernels& kernels_ = Kernels();
    static constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::uint64_t> starts_;
    // The same without the sentinel in 32 bits, where every square is small enough for the
    // float root: a batch of roots then takes half the registers.
    static constexpr std::uint64_t kSquaresFor32Bits = std::uint64_t{1} << 30;
    std::vector<std::uint32_t> starts32_;
    TzIndexedPalette colours_;   // the colour of each step
    TzIndexedPalette reversed_;  // the same, last first
    // The walk being painted (one painter serves one call): its marks, and where each of its
    // steps begins, in the width of its squares.
    mutable TzIndexedRow indexed_{0};
    // The steps of the first and last pixels of the last walk leftward ([0]) and rightward.
    mutable std::array<std::size_t, 2> nearFirst_{}, nearLast_{};
    mutable std::vector<std::uint64_t> stepPixels64_;
    mutable std::vector<std::uint32_t> stepPixels32_;
};

}  // namespace

std::unique_ptr<TzGradientRows> MakeRadiusRows(const TzGradientShape& shape, const TzRamp& ramp,
                                               host::Rect clip) {
    return std::make_unique<RadiusRows>(shape, ramp, clip);
}

}  // namespace zova
