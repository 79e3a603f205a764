// The one rounding rule between logical and device pixels.
#include <gtest/gtest.h>

#include <limits>

#include "host/gfx/device_scale.h"

namespace host {
namespace {

// Logical pixel x covers the device pixels round(x * s) to round((x + 1) * s) - 1: every device
// pixel belongs to exactly one logical pixel, so neighbouring rectangles meet on the device.
TEST(DeviceScale, AtEveryFactorEachDevicePixelBelongsToTheLogicalPixelWhoseEdgesHoldIt) {
    for (const double factor : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.75, 4.0}) {
        SCOPED_TRACE(factor);
        const DeviceScale scale(factor);
        for (std::int32_t x = -40; x <= 40; ++x) {
            const std::int32_t from = scale.ToDevice(x);
            const std::int32_t to = scale.ToDevice(x + 1);
            ASSERT_GE(to - from, 1) << x;
            for (std::int32_t device = from; device < to; ++device) {
                ASSERT_EQ(scale.ToLogical(device), x) << device;
            }
        }
    }
}

TEST(DeviceScale, RoundsHalvesToEvenAndKeepsPensAtLeastOnePixel) {
    const DeviceScale half(1.5);
    EXPECT_EQ(half.ToDevice(Rect{1, 3, 5, 7}), (Rect{2, 4, 8, 10}));  // 1.5, 4.5, 7.5, 10.5
    EXPECT_EQ(half.ToDevice(Rect{0, 0, 608, 226}), (Rect{0, 0, 912, 339}));
    const struct {
        double Factor;
        std::int32_t Width;
        std::int32_t Drawn;
    } pens[] = {{1.25, 1, 1}, {1.5, 1, 2}, {1.75, 1, 2}, {2, 1, 2}, {3, 2, 6}, {1.5, 3, 4}};
    for (const auto& pen : pens) {
        EXPECT_EQ(DeviceScale(pen.Factor).PenWidth(pen.Width), pen.Drawn)
            << pen.Width << " at " << pen.Factor;
    }
}

TEST(DeviceScale, FactorsOutsideOneToFourCountAsOne) {
    for (const double factor : {0.0, 0.5, -2.0, 4.5, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(DeviceScale(factor).IsOne()) << factor;
    }
    EXPECT_EQ(DeviceScale(4).ToDevice(std::int64_t{1} << 40),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(DeviceScale(2).ToLogical(std::numeric_limits<std::int32_t>::min()),
              std::numeric_limits<std::int32_t>::min() / 2);
}

}  // namespace
}  // namespace host
