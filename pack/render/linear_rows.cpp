// The painters of the kinds whose distance is a whole number of columns or rows.
#include <cstddef>
#include <cstring>
#include <vector>

#include "host/gfx/pixel_fill.h"
#include "pack/render/gradient_rows.h"

namespace zova {

namespace {

// Subtracts the smaller from the larger, so both sides of a centre get equal distances. A mirror 5
// columns wide has its centre at offset 2 and distances 2, 1, 0, 1, 2.
double Distance(std::int64_t position, std::int64_t centre) {
    return static_cast<double>(position >= centre ? position - centre : centre - position);
}

class ColumnRows final : public TzGradientRows {
  public:
    // Evaluates the ramp once per clip column; afterwards Paint only copies bytes.
    ColumnRows(const TzGradientShape& shape, const TzRamp& ramp, host::Rect clip)
        : left_(clip.Left), pattern_(3 * static_cast<std::size_t>(clip.Width())) {
        std::uint8_t* p = pattern_.data();
        for (std::int32_t x = clip.Left; x < clip.Right; ++x, p += 3) {
            host::FillSpan(p, 0, 1, ramp.At(Distance(x, shape.CentreX)));
        }
    }

    // The row number is ignored because the colour depends on x alone. The pattern begins at
    // clip.Left, not at column 0: with left_ = 10, x0 = 12 reads from byte 6 of it.
    void Paint(std::uint8_t* row, std::int32_t, std::int32_t x0, std::int32_t x1) const override {
        std::memcpy(row + 3 * static_cast<std::size_t>(x0),
                    pattern_.data() + 3 * static_cast<std::size_t>(x0 - left_),
                    3 * static_cast<std::size_t>(x1 - x0));
    }

  private:
    std::int32_t left_;
    std::vector<std::uint8_t> pattern_;  // blue, green, red of clip's columns
};

class RowRows final : public TzGradientRows {
  public:
    RowRows(const TzGradientShape& shape, const TzRamp& ramp)
        : centre_(shape.CentreY), ramp_(ramp) {}

    // One ramp lookup serves the whole run; a row split into several region spans repeats it for
    // each span.
    void Paint(std::uint8_t* row, std::int32_t y, std::int32_t x0, std::int32_t x1) const override {
        host::FillSpan(row, x0, x1, ramp_.At(Distance(y, centre_)));
    }

  private:
    std::int64_t centre_;
    // Held by value, so the painter doesn't depend on the caller's ramp staying alive.
    TzRamp ramp_;
};

}  // namespace

std::unique_ptr<TzGradientRows> MakeColumnRows(const TzGradientShape& shape, const TzRamp& ramp,
                                               host::Rect clip) {
    return std::make_unique<ColumnRows>(shape, ramp, clip);
}

std::unique_ptr<TzGradientRows> MakeRowRows(const TzGradientShape& shape, const TzRamp& ramp) {
    return std::make_unique<RowRows>(shape, ramp);
}

}  // namespace zova
