// The painter of the kinds whose distance is a radius (the diagonals and gkRadial).
//
// A pixel's colour depends only on its integer squared distance q = a^2 + b^2 from the centre,
// through sqrt(q) and the ramp. Every step of that chain (conversion to double, the correctly
// rounded square root, the product, the sum, the rounding, the clamp) is monotonic, so each
// channel is a step function of q with at most 255 steps. The painter finds those steps once,
// exactly, by bisection with the very formula a pixel would use, and then paints each row
// outward from the centre, where q only grows, as runs of one colour: the end of a run is the
// first column whose q reaches the next step, found by an integer square root. No formula per
// pixel, and the same bytes as computing each pixel on its own.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

#include <immintrin.h>

#include "pack/render/gradient_rows.h"

namespace {

// |position - centre| for a pixel; never above 2^31 + 2^14 for the rectangles the engine
// accepts, so squares and their sums fit 64 unsigned bits.
std::uint64_t Offset(std::int64_t position, std::int64_t centre) {
    return static_cast<std::uint64_t>(position >= centre ? position - centre : centre - position);
}

// The least r with r * r >= n. The double square root is within one of floor(sqrt(n)) for
// every n here (exact below 2^53, and far closer than one above); the comparisons make it
// exact without a branch, so that a batch of them runs in vector registers.
inline std::uint64_t CeilSqrt(std::uint64_t n) {
    auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    r -= static_cast<std::uint64_t>(r * r > n);
    r += static_cast<std::uint64_t>((r + 1) * (r + 1) <= n);  // now floor(sqrt(n))
    return r + static_cast<std::uint64_t>(r * r < n);
}

// begins[i] = CeilSqrt(starts[i] - b2) - a for i < n: the walk's pixel where each step begins;
// built also for AVX-512, whose registers hold eight of them.
inline __attribute__((always_inline)) void RunBeginsBody(const std::uint64_t* starts, std::size_t n,
                                                         std::uint64_t b2, std::uint64_t a,
                                                         std::int64_t* begins) {
    for (std::size_t i = 0; i < n; ++i) {
        begins[i] = static_cast<std::int64_t>(CeilSqrt(starts[i] - b2) - a);
    }
}

void RunBeginsDefault(const std::uint64_t* starts, std::size_t n, std::uint64_t b2, std::uint64_t a,
                      std::int64_t* begins) {
    RunBeginsBody(starts, n, b2, a, begins);
}

__attribute__((target("avx512f,avx512dq"))) void RunBeginsAvx512(const std::uint64_t* starts,
                                                                 std::size_t n, std::uint64_t b2,
                                                                 std::uint64_t a,
                                                                 std::int64_t* begins) {
    RunBeginsBody(starts, n, b2, a, begins);
}

void RunBegins(const std::uint64_t* starts, std::size_t n, std::uint64_t b2, std::uint64_t a,
               std::int64_t* begins) {
    static const bool avx512 = __builtin_cpu_supports("avx512dq") != 0;
    (avx512 ? RunBeginsAvx512 : RunBeginsDefault)(starts, n, b2, a, begins);
}

// A run of pixels is written kPatternPixels at a time from a copy of its colour repeated; the
// writes may run past the run's end into the runs painted after it, never past the walk's end.
constexpr std::int64_t kPatternPixels = 16;
using Pattern = std::array<std::uint8_t, 3 * kPatternPixels>;

// A pattern held in registers. All of it is read before any of it is written, so that no read
// of the pattern waits behind a write to the row whose address the processor cannot yet tell
// apart from it.
class LoadedPattern {
  public:
    explicit LoadedPattern(const Pattern& pattern) {
        for (std::size_t i = 0; i < kParts; ++i) {
            parts_[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern.data() + 16 * i));
        }
    }
    void Store(std::uint8_t* to) const {
        for (std::size_t i = 0; i < kParts; ++i) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16 * i), parts_[i]);
        }
    }

  private:
    static constexpr std::size_t kParts = sizeof(Pattern) / 16;
    __m128i parts_[kParts];
};

class RadiusRows final : public TzGradientRows {
  public:
    RadiusRows(const TzGradientShape& shape, const TzRamp& ramp, host::Rect clip)
        : centreX_(shape.CentreX), centreY_(shape.CentreY), ramp_(ramp) {
        const std::uint64_t a =
            std::max(Offset(clip.Left, centreX_), Offset(std::int64_t{clip.Right} - 1, centreX_));
        const std::uint64_t b =
            std::max(Offset(clip.Top, centreY_), Offset(std::int64_t{clip.Bottom} - 1, centreY_));
        BuildSteps(a * a + b * b);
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
            for (std::int64_t d = 1; d <= mirrored; ++d) {
                std::memcpy(row + 3 * (centreX_ - d), row + 3 * (centreX_ + d), 3);
            }
            last -= std::max<std::int64_t>(mirrored, 0);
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

    // starts_[k] is the first squared distance of colour colors_[k]; a sentinel ends the list.
    void BuildSteps(std::uint64_t maxSquare) {
        starts_.push_back(0);
        for (int c = 0; c < 3; ++c) AddChannelSteps(c, maxSquare);
        std::sort(starts_.begin(), starts_.end());
        starts_.erase(std::unique(starts_.begin(), starts_.end()), starts_.end());
        for (const std::uint64_t q : starts_) {
            const std::uint8_t pixel[3] = {ChannelAt(2, q), ChannelAt(1, q), ChannelAt(0, q)};
            Pattern pattern;
            for (std::size_t i = 0; i < pattern.size(); i += 3) std::memcpy(&pattern[i], pixel, 3);
            patterns_.push_back(pattern);
        }
        starts_.push_back(std::numeric_limits<std::uint64_t>::max());
    }

    // Every q in 1..maxSquare where the channel differs from its value at q - 1. Each change
    // is searched between bounds a little either side of where the ramp says it lies, where
    // those bounds hold (the value at the lower still the old one, at the upper not), else
    // over everything left.
    void AddChannelSteps(int channel, std::uint64_t maxSquare) {
        const std::uint8_t last = ChannelAt(channel, maxSquare);
        const double towards = last > ChannelAt(channel, 0) ? 0.5 : -0.5;
        std::uint64_t q = 0;
        for (std::uint8_t value = ChannelAt(channel, 0); value != last;) {
            std::uint64_t same = q, changed = maxSquare;  // value at same, not at changed
            const double d = ramp_.DistanceNear(channel, value + towards);
            const double guess = d * d;
            if (guess > 4.0 && guess < static_cast<double>(maxSquare) / 2) {
                const auto low = static_cast<std::uint64_t>(guess * (1 - 1e-9)) - 2;
                const auto high = static_cast<std::uint64_t>(guess * (1 + 1e-9)) + 2;
                if (low > same && ChannelAt(channel, low) == value) same = low;
                if (high > same && high < changed && ChannelAt(channel, high) != value) {
                    changed = high;
                }
            }
            while (changed - same > 1) {
                const std::uint64_t mid = same + (changed - same) / 2;
                (ChannelAt(channel, mid) == value ? same : changed) = mid;
            }
            starts_.push_back(changed);
            q = changed;
            value = ChannelAt(channel, q);
        }
    }

    // count pixels from column x, stepping by kDirection, whose offsets from the centre column
    // are a, a + 1, ...; b2 is the row's squared offset. The walk crosses steps first + 1 to
    // last; the pixel where each begins is found by an integer square root, a batch of them at a
    // time, since none depends on another.
    template <int kDirection>
    void Walk(std::uint8_t* row, std::int64_t x, std::int64_t count, std::uint64_t a,
              std::uint64_t b2) const {
        const std::uint64_t far = a + static_cast<std::uint64_t>(count - 1);
        const auto stepOf = [this](std::uint64_t q) {
            return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), q) -
                                            starts_.begin() - 1);
        };
        const std::size_t first = stepOf(a * a + b2), last = stepOf(far * far + b2);
        constexpr std::size_t kBatch = 64;
        std::array<std::int64_t, kBatch> begins;
        std::int64_t done = 0;
        const Pattern* patterns = patterns_.data();
        for (std::size_t k = first; k < last; k += kBatch) {
            const std::size_t n = std::min(kBatch, last - k);
            RunBegins(&starts_[k + 1], n, b2, a, begins.data());
            for (std::size_t i = 0; i < n; ++i) {
                // A step that begins where the next one does paints nothing that stays: the
                // next run starts at the same pixel and paints over it.
                FillRun<kDirection>(row, x, done, begins[i], count, patterns[k + i]);
                done = std::max(done, begins[i]);
            }
        }
        FillRun<kDirection>(row, x, done, count, count, patterns[last]);
    }

    // Pixels first..end-1 of a walk of count pixels from column x in one colour.
    template <int kDirection>
    static void FillRun(std::uint8_t* row, std::int64_t x, std::int64_t first, std::int64_t end,
                        std::int64_t count, const Pattern& pattern) {
        // The lowest column of the run, and of the pattern's first write.
        const std::int64_t low = kDirection > 0 ? x + first : x - (end - 1);
        if (count - first < kPatternPixels) {
            for (std::int64_t i = 0; i < end - first; ++i) {
                std::memcpy(row + 3 * (low + i), pattern.data(), 3);
            }
            return;
        }
        // Whole patterns from the run's start outward, the last one ending at the run's end
        // where the run is longer than one pattern.
        const std::int64_t length = end - first;
        const std::int64_t start = kDirection > 0 ? low : x - first - (kPatternPixels - 1);
        const LoadedPattern loaded(pattern);
        loaded.Store(row + 3 * start);
        for (std::int64_t done = kPatternPixels; done < length; done += kPatternPixels) {
            const std::int64_t step = std::min(done, length - kPatternPixels);
            loaded.Store(row + 3 * (kDirection > 0 ? start + step : start - step));
        }
    }

    std::int64_t centreX_;
    std::int64_t centreY_;
    TzRamp ramp_;
    std::vector<std::uint64_t> starts_;
    std::vector<Pattern> patterns_;  // the colour of each step, blue, green, red, repeated
};

}  // namespace

std::unique_ptr<TzGradientRows> MakeRadiusRows(const TzGradientShape& shape, const TzRamp& ramp,
                                               host::Rect clip) {
    return std::make_unique<RadiusRows>(shape, ramp, clip);
}
