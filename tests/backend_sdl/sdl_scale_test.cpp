// The scale factor: how it is read and chosen, host and screen coordinates, and the
// nearest-pixel enlargement that puts a host picture on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/backend/sdl/sdl_enlarge.h"
#include "host/backend/sdl/sdl_scale.h"
#include "host/backend/sdl/sdl_scale_choice.h"

namespace host {
namespace {

// The whole string has to be a number, so "2x", " 2" and "1,5" are refused instead of being read
// in part. Both limits are included, and a value outside them gives nothing: 4.01 is not pulled
// down to 4.
TEST(SdlScaleChoice, TakesOnlyTheFactorsOneToFourFromTheSetting) {
    const struct {
        const char* Value;
        std::optional<double> Scale;
    } cases[] = {
        {"1", 1},
        {"2", 2},
        {"4", 4},
        {"1.25", 1.25},
        {"1.5", 1.5},
        {"3.75", 3.75},
        {"4.0", 4},
        {"0", std::nullopt},
        {"0.5", std::nullopt},
        {"4.01", std::nullopt},
        {"5", std::nullopt},
        {"", std::nullopt},
        {"2x", std::nullopt},
        {" 2", std::nullopt},
        {"1,5", std::nullopt},
        {"-1", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ScaleFromSetting(c.Value), c.Scale) << c.Value;
}

// The density is divided by 96 and rounded to a whole factor: 143.9 is just under 1.5 and gives 1,
// 144 is exactly 1.5 and gives 2. Large values stop at 4, so 1200 does not give 13. Zero, negative
// and non-finite densities all give 1, infinity included.
TEST(SdlScaleChoice, StepsUpEveryNinetySixDotsPerInchFromHalfWay) {
    const struct {
        float Dpi;
        int Scale;
    } cases[] = {
        {96, 1},
        {143.9f, 1},
        {144, 2},
        {192, 2},
        {239.9f, 2},
        {240, 3},
        {335, 3},
        {336, 4},
        {1200, 4},
        {40, 1},
        {0, 1},
        {-200, 1},
        {std::numeric_limits<float>::quiet_NaN(), 1},
        {std::numeric_limits<float>::infinity(), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ScaleFromDensity(c.Dpi), c.Scale) << c.Dpi;
}

// Here the quotient is rounded to quarters: 110 / 96 is about 1.15 and gives 1.25, while 100 / 96
// is about 1.04 and gives 1. Low values are raised to 1 and high ones cut to 4. A value that is no
// usable density gives nothing, unlike the whole-factor function above, so that it can be told
// from a real 1.
TEST(SdlScaleChoice, FollowsXftDpiInQuarters) {
    const struct {
        double Dpi;
        std::optional<double> Scale;
    } cases[] = {
        {96, 1},
        {120, 1.25},
        {144, 1.5},
        {168, 1.75},
        {192, 2},
        {288, 3},
        {100, 1},
        {110, 1.25},
        {72, 1},
        {500, 4},
        {0, std::nullopt},
        {-96, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ScaleFromXftDpi(c.Dpi), c.Scale) << c.Dpi;
}

// The braces hold, in order, ZOVA_SCALE, GDK_SCALE, whether X11 is in use, Xft.dpi and the
// density. Without X11 the last source is skipped as well: a density of 300 still gives 1. Only a
// refused ZOVA_SCALE is reported; a bad GDK_SCALE is passed over silently.
TEST(SdlScaleChoice, TakesZovaScaleThenXftDpiThenGdkScaleThenTheDensity) {
    const struct {
        const char* Name;
        ScaleSources Sources;
        double Scale;
        bool Ignored;
    } cases[] = {
        {"nothing", {}, 1, false},
        {"ZOVA_SCALE wins", {"1.5", "3", true, 192.0, 300.0f}, 1.5, false},
        {"a bad ZOVA_SCALE is passed over", {"7", nullptr, true, 144.0, {}}, 1.5, true},
        {"Xft.dpi before GDK_SCALE", {nullptr, "3", true, 192.0, {}}, 2, false},
        {"Xft.dpi counts under X11 only", {nullptr, nullptr, false, 192.0, 300.0f}, 1, false},
        {"GDK_SCALE", {nullptr, "2", true, {}, {}}, 2, false},
        {"GDK_SCALE counts under X11 only", {nullptr, "2", false, {}, {}}, 1, false},
        {"a bad GDK_SCALE is passed over", {nullptr, "x", true, {}, 200.0f}, 2, false},
        {"the density under X11", {nullptr, nullptr, true, {}, 250.0f}, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Fresh for each row, so that a message from one case cannot count for the next.
        std::string ignored;
        EXPECT_EQ(ScaleFrom(c.Sources, &ignored), c.Scale);
        EXPECT_EQ(!ignored.empty(), c.Ignored) << ignored;
    }
    std::string ignored;
    ScaleFrom(ScaleSources{"1.2.5", nullptr, false, {}, {}}, &ignored);
    EXPECT_EQ(ignored, "ZOVA_SCALE=1.2.5 is not a factor from 1 to 4; it is ignored");
}

// Division rounds down, not toward zero: at 2, screen pixel -3 belongs to host pixel -2, where
// plain integer division would give -1. Otherwise the host pixel at 0 would cover pixels on both
// sides of the origin and be too wide.
TEST(SdlScale, ScreenPositionsFallInTheHostPixelThatCoversThem) {
    const struct {
        std::int32_t Screen;
        int Scale;
        std::int32_t Host;
    } cases[] = {
        {0, 2, 0},   {1, 2, 0},  {2, 2, 1},   {-1, 2, -1}, {-2, 2, -1},
        {-3, 2, -2}, {11, 3, 3}, {-4, 3, -2}, {7, 1, 7},   {-7, 1, -7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHostPixels(c.Screen, c.Scale), c.Host) << c.Screen << " at " << c.Scale;
    }
    EXPECT_EQ(ToScreenPixels(Rect{-1, 2, 5, 7}, 3), (Rect{-3, 6, 15, 21}));
    EXPECT_EQ(ToScreenPixels(Rect{0, 0, 608, 226}, 1.5), (Rect{0, 0, 912, 339}));
    // The right edge would be 2^32, beyond 32 bits; it has to stop at the largest value instead of
    // wrapping round to 0.
    EXPECT_EQ(ToScreenPixels(Rect{0, 0, 1 << 30, 1}, 4).Right,
              std::numeric_limits<std::int32_t>::max());
}

TEST(SdlScale, EventsWithPositionsComeInHostPixels) {
    using Type = BackendEvent::Type;
    for (const Type type : {Type::PointerMove, Type::ButtonDown, Type::ButtonUp, Type::Wheel,
                            Type::Moved, Type::KeyDown, Type::Text}) {
        BackendEvent event;
        event.EventType = type;
        event.X = 21;
        event.Y = -3;
        // Key and text events must keep X and Y as they are. For the others, 21 at factor 2
        // becomes 10 and -3 becomes -2, rounded down as above.
        const bool positioned = type != Type::KeyDown && type != Type::Text;
        const BackendEvent host = ToHostPixels(event, 2);
        EXPECT_EQ(host.X, positioned ? 10 : 21) << static_cast<int>(type);
        EXPECT_EQ(host.Y, positioned ? -2 : -3) << static_cast<int>(type);
    }
}

// Its third byte is 0xFF, which is 0 in the numbered pixels, so an untouched pixel cannot be
// mistaken for a copied one.
constexpr Color kGuard = 0x00FF00FF;

// Gives each pixel its own colour as long as the width is at most 10: in the 4 by 3 source, the
// pixel at 3,2 is number 24, or 0x001818. A shifted or swapped coordinate therefore shows.
Bitmap Numbered(std::int32_t width, std::int32_t height) {
    Bitmap bitmap(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) bitmap.SetPixel(x, y, 0x000101 * (1 + x + 10 * y));
    }
    return bitmap;
}

// Every target pixel inside written shows the source pixel above it, every other the guard.
void ExpectEnlarged(const Bitmap& target, const Bitmap& source, double scale, Rect written) {
    for (std::int32_t y = 0; y < target.Height(); ++y) {
        for (std::int32_t x = 0; x < target.Width(); ++x) {
            // The source is looked up only inside the written area. This keeps the lookup within
            // the source, and the case with scale 0, whose area is empty, never divides by its
            // scale.
            const Color expected = written.Contains(x, y) ? source.GetPixel(ToHostPixels(x, scale),
                                                                            ToHostPixels(y, scale))
                                                          : kGuard;
            ASSERT_EQ(target.GetPixel(x, y), expected) << x << "," << y;
        }
    }
}

// The area is in source pixels and is cut to the source, then to the target: {-5,2,10,10} becomes
// {0,2,4,3} and at 2 {0,4,8,6}. At 1.5 three rows make 4.5, yet only four are written and the
// fifth keeps the guard. That fits a pixel belonging to the source pixel under its centre: 4.5 /
// 1.5 is 3, just past the last row. At 1.25 the edges 1.25 and 3.75 land on 1 and 4.
TEST(SdlEnlarge, FillsABlockPerPixelOfTheCutAreaAndNothingElse) {
    const Bitmap source = Numbered(4, 3);
    const struct {
        const char* Name;
        double Scale;
        Size Target;
        Rect Area;
        Rect Written;
    } cases[] = {
        {"whole at 2", 2, {8, 6}, {0, 0, 4, 3}, {0, 0, 8, 6}},
        {"whole at 3", 3, {12, 9}, {0, 0, 4, 3}, {0, 0, 12, 9}},
        {"inner part", 2, {8, 6}, {1, 1, 3, 2}, {2, 2, 6, 4}},
        {"beyond the source", 2, {8, 6}, {-5, 2, 10, 10}, {0, 4, 8, 6}},
        {"beyond a smaller target", 3, {7, 4}, {1, 0, 4, 3}, {3, 0, 7, 4}},
        {"at 1", 1, {4, 3}, {1, 1, 4, 3}, {1, 1, 4, 3}},
        {"whole at 1.5", 1.5, {6, 5}, {0, 0, 4, 3}, {0, 0, 6, 4}},
        {"inner part at 1.25", 1.25, {5, 4}, {1, 1, 3, 3}, {1, 1, 4, 4}},
        {"inverted", 2, {8, 6}, {3, 3, 1, 1}, {}},
        {"no scale", 0, {8, 6}, {0, 0, 4, 3}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Bitmap target(c.Target.Width, c.Target.Height);
        target.Fill(kGuard);
        EXPECT_EQ(EnlargeInto(source, c.Area, c.Scale, target), c.Written);
        // Compares with the expected area, not the returned one, so a function that reports the
        // right rectangle but paints another still fails.
        ExpectEnlarged(target, source, c.Scale, c.Written);
    }
    // An empty target or an empty source has nothing to copy, and the result is the empty
    // rectangle.
    Bitmap empty;
    EXPECT_EQ(EnlargeInto(source, source.Bounds(), 2, empty), Rect{});
    Bitmap target(8, 6);
    EXPECT_EQ(EnlargeInto(Bitmap(), Rect{0, 0, 4, 3}, 2, target), Rect{});
}

}  // namespace
}  // namespace host
