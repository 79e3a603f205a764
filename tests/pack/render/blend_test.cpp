// Mixing two looks by a percentage: BlendBitmap and ComposeBackground.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "pack/render/channel_mix.h"
#include "pack/render/compositing.h"
#include "tests/pack/render/render_support.h"

namespace {

using host::Bitmap;
using host::MakeRgb;
using host::Rect;
using render_test::Filled;
using render_test::Rgb;
using render_test::SamePicture;

// Round(t * a + o * b) with a = (100 - p) / 100 and b = 1 - a, halves to even, clamped.
int Formula(int t, int o, std::int32_t percent) {
    const double a = (100.0 - percent) / 100.0, b = 1.0 - a;
    return static_cast<int>(std::clamp(std::nearbyint(t * a + o * b), 0.0, 255.0));
}

TEST(BlendBitmap, HalvesRoundToEven) {
    Bitmap target = Filled(2, 1, MakeRgb(255, 1, 128));
    BlendBitmap(target, Filled(2, 1, MakeRgb(0, 0, 0)), target.Bounds(), 50);
    // 127.5 -> 128, 0.5 -> 0, 64 exactly.
    EXPECT_EQ(Rgb(target, 1, 0), (std::array<int, 3>{128, 0, 64}));
}

// Every target value against every overlay value at every percent (and a few outside 0..100):
// the integer path must give exactly what the double formula gives. Pixel (x, y) of the target
// holds x in each channel and the overlay y, so one call covers all 65536 pairs.
TEST(BlendBitmap, MatchesTheDoubleFormulaForEveryPairAndPercent) {
    Bitmap target(256, 256), overlay(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            target.SetPixel(x, y, MakeRgb(std::uint8_t(x), std::uint8_t(255 - x), std::uint8_t(x)));
            overlay.SetPixel(x, y,
                             MakeRgb(std::uint8_t(y), std::uint8_t(y), std::uint8_t(255 - y)));
        }
    }
    for (std::int32_t percent = -7; percent <= 107; ++percent) {
        Bitmap mixed = target;
        BlendBitmap(mixed, overlay, mixed.Bounds(), percent);
        int wrong = 0;
        for (int y = 0; y < 256 && wrong < 5; ++y) {
            for (int x = 0; x < 256 && wrong < 5; ++x) {
                const auto got = Rgb(mixed, x, y);
                const std::array<int, 3> want{Formula(x, y, percent), Formula(255 - x, y, percent),
                                              Formula(x, 255 - y, percent)};
                if (got == want) continue;
                ++wrong;
                ADD_FAILURE() << "percent " << percent << " at (" << x << "," << y << ")";
            }
        }
        if (wrong > 0) break;
    }
}

// Rows of every length up to a few vector blocks, of pseudo-random bytes, at every percent:
// the ends of rows and the edges between blocks mix like the rest, whether BlendBitmap mixes
// in place or ComposeBackground mixes base and overlay into a third bitmap.
class MixOnEachPath : public render_test::OnEachSimdPath {};

TEST_P(MixOnEachPath, RowsOfAnyLengthMatchTheFormula) {
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::uint8_t>(seed >> 24);
    };
    for (std::int32_t width = 1; width <= 70; ++width) {
        Bitmap base(width, 2), overlay(width, 2);
        for (Bitmap* b : {&base, &overlay}) {
            for (std::int32_t y = 0; y < 2; ++y) {
                for (std::int32_t i = 0; i < 3 * width; ++i) b->Row(y)[i] = next();
            }
        }
        for (std::int32_t percent = 1; percent <= 99; ++percent) {
            Bitmap blended = base, composed(width, 2);
            BlendBitmap(blended, overlay, blended.Bounds(), percent);
            ComposeBackground(composed, base, overlay, composed.Bounds(), percent);
            for (std::int32_t y = 0; y < 2; ++y) {
                for (std::int32_t i = 0; i < 3 * width; ++i) {
                    const int want = Formula(base.Row(y)[i], overlay.Row(y)[i], percent);
                    ASSERT_EQ(blended.Row(y)[i], want) << width << " " << percent << " " << i;
                    ASSERT_EQ(composed.Row(y)[i], want) << width << " " << percent << " " << i;
                }
            }
        }
    }
}

// All 65536 pairs at every percent, into a third run and in place, starting one byte into the
// runs so that no block is aligned and the last one is partial.
TEST_P(MixOnEachPath, EveryPairAndPercentMatchesTheFormula) {
    std::vector<std::uint8_t> base(65537), overlay(65537);
    for (std::size_t i = 0; i < 65536; ++i) {
        base[i + 1] = static_cast<std::uint8_t>(i);
        overlay[i + 1] = static_cast<std::uint8_t>(i >> 8);
    }
    const std::size_t count = 65536 - 13;
    for (std::int32_t percent = 1; percent <= 99; ++percent) {
        const zova::TzChannelMix mix(percent);
        std::vector<std::uint8_t> apart(count), inPlace(base.begin() + 1, base.end() - 13);
        mix.Apply(apart.data(), base.data() + 1, overlay.data() + 1, count);
        mix.Apply(inPlace.data(), inPlace.data(), overlay.data() + 1, count);
        for (std::size_t i = 0; i < count; ++i) {
            const int want = Formula(base[i + 1], overlay[i + 1], percent);
            ASSERT_EQ(apart[i], want) << "percent " << percent << " at " << i;
            ASSERT_EQ(inPlace[i], want) << "percent " << percent << " at " << i << " in place";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, MixOnEachPath, render_test::EverySimdPath(),
                         render_test::SimdPathTestName);

TEST(BlendBitmap, ExtremePercentsExtrapolateAndClamp) {
    for (const std::int32_t percent : {INT_MIN, -1000, 150, INT_MAX}) {
        Bitmap target = Filled(1, 1, MakeRgb(100, 200, 0));
        BlendBitmap(target, Filled(1, 1, MakeRgb(200, 100, 255)), target.Bounds(), percent);
        EXPECT_EQ(Rgb(target, 0, 0),
                  (std::array<int, 3>{Formula(100, 200, percent), Formula(200, 100, percent),
                                      Formula(0, 255, percent)}))
            << percent;
    }
}

// A target of numbered pixels and an overlay of another numbering: after a full blend, each
// pixel shows whether it was mixed, and with which overlay pixel.
Bitmap Numbered(std::int32_t width, std::int32_t height, std::uint8_t tag) {
    Bitmap bitmap(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            bitmap.SetPixel(x, y, MakeRgb(std::uint8_t(x), std::uint8_t(y), tag));
        }
    }
    return bitmap;
}

TEST(BlendBitmap, OverlayLinesUpWithTheRectAndEverythingIsClipped) {
    struct Case {
        Rect R;
        std::int32_t OverlayWidth, OverlayHeight;
    };
    const Case cases[] = {
        {{2, 1, 6, 4}, 10, 10},    // inside
        {{-3, -2, 4, 3}, 10, 10},  // starts above and left of the target
        {{5, 3, 40, 40}, 10, 10},  // runs past the target
        {{1, 1, 9, 7}, 3, 2},      // overlay smaller than the rect
        {{6, 2, 1, 5}, 10, 10},    // inverted
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 10, 10},
        {{INT_MAX - 2, 0, INT_MAX, 5}, 10, 10},
    };
    for (const Case& c : cases) {
        Bitmap target = Numbered(8, 6, 7);
        const Bitmap overlay = Numbered(c.OverlayWidth, c.OverlayHeight, 99);
        BlendBitmap(target, overlay, c.R, 100);
        Bitmap expected = Numbered(8, 6, 7);
        for (std::int32_t y = 0; y < 6; ++y) {
            for (std::int32_t x = 0; x < 8; ++x) {
                const std::int64_t ox = x - std::int64_t{c.R.Left}, oy = y - std::int64_t{c.R.Top};
                if (c.R.Contains(x, y) && ox < c.OverlayWidth && oy < c.OverlayHeight) {
                    expected.SetPixel(x, y, overlay.GetPixel(int(ox), int(oy)));
                }
            }
        }
        EXPECT_TRUE(SamePicture(target, expected, "blend_clip"))
            << c.R.Left << "," << c.R.Top << "," << c.R.Right << "," << c.R.Bottom;
    }
}

TEST(BlendBitmap, OverTheTargetItselfReadsThePixelsAsTheyWere) {
    Bitmap target = Numbered(6, 4, 7);
    BlendBitmap(target, target, Rect{1, 1, 6, 4}, 100);
    Bitmap expected = Numbered(6, 4, 7);
    for (std::int32_t y = 1; y < 4; ++y) {
        for (std::int32_t x = 1; x < 6; ++x)
            expected.SetPixel(x, y, Numbered(6, 4, 7).GetPixel(x - 1, y - 1));
    }
    EXPECT_TRUE(SamePicture(target, expected, "blend_self"));
}

TEST(BlendBitmap, EmptyBitmapsChangeNothing) {
    Bitmap target = Filled(3, 3, 0x336699);
    BlendBitmap(target, Bitmap{}, target.Bounds(), 50);
    EXPECT_EQ(target, Filled(3, 3, 0x336699));
    Bitmap empty;
    BlendBitmap(empty, Filled(3, 3, 0), Rect{0, 0, 3, 3}, 50);
    EXPECT_TRUE(empty.IsEmpty());
}

// Base (grey 40) is 4 x 3, the overlay (grey 240) is as large as the target, the target starts
// white (grey 255); the rect is (1, 1, 4, 3).
struct ComposeCase {
    std::int32_t Percent;
    int InsideRect;       // grey inside the rect
    int BaseOutsideRect;  // grey of base pixels that fall outside the rect
};

TEST(ComposeBackground, CopiesBaseAtTheRectCornerThenBlendsTheCappedPercent) {
    const ComposeCase cases[] = {
        {0, 40, 40},    {-5, 40, 40},    // no blend at all
        {50, 140, 40},                   // 40 * 0.5 + 240 * 0.5
        {100, 240, 40}, {250, 240, 40},  // capped at 100: the overlay exactly
    };
    for (const ComposeCase& c : cases) {
        Bitmap target = Filled(6, 4, 0xFFFFFF);
        ComposeBackground(target, Filled(4, 3, 0x282828), Filled(6, 4, 0xF0F0F0), Rect{1, 1, 4, 3},
                          c.Percent);
        for (std::int32_t y = 0; y < 4; ++y) {
            for (std::int32_t x = 0; x < 6; ++x) {
                const bool inBase = x >= 1 && x < 5 && y >= 1;
                const bool inRect = x >= 1 && x < 4 && y >= 1 && y < 3;
                const int grey = inRect ? c.InsideRect : inBase ? c.BaseOutsideRect : 255;
                EXPECT_EQ(Rgb(target, x, y), (std::array<int, 3>{grey, grey, grey}))
                    << "percent " << c.Percent << " at " << x << "," << y;
            }
        }
    }
}

TEST(ComposeBackground, BaseThatIsTheTargetStaysInPlace) {
    Bitmap target = Numbered(5, 4, 7);
    ComposeBackground(target, target, Filled(5, 4, 0), Rect{1, 1, 5, 4}, 0);
    EXPECT_TRUE(SamePicture(target, Numbered(5, 4, 7), "compose_self_base"));
}

TEST(ComposeBackground, AnyEmptyBitmapChangesNothing) {
    const Bitmap white = Filled(3, 3, 0xFFFFFF);
    Bitmap target = white;
    ComposeBackground(target, Bitmap{}, Filled(3, 3, 0), target.Bounds(), 50);
    ComposeBackground(target, Filled(3, 3, 0), Bitmap{}, target.Bounds(), 50);
    EXPECT_EQ(target, white);
}

}  // namespace
