// Greying and colouring a small bitmap.
#include <gtest/gtest.h>

#include <array>

#include "host/gfx/system_colors.h"
#include "pack/render/compositing.h"
#include "tests/pack/render/render_support.h"

namespace {

using host::MakeRgb;
using render_test::Rgb;

struct TintCase {
    host::Color Tint;
    host::Color Pixel;
    std::array<int, 3> Expected;
};

TEST(TintGrayBitmap, LiftsTheGreyByTheTintWithACeilingOf255) {
    // Each channel should be min(255, grey + the tint's channel), where grey is (red + green +
    // blue) div 3. For (255, 0, 255) with 0x008000 the grey is 510 div 3 = 170; green gives 170 +
    // 128 = 298, held at 255, and red and blue stay at 170.
    const TintCase cases[] = {
        {0x404040, MakeRgb(100, 150, 200), {214, 214, 214}},  // grey 150 + 64
        {0x404040, MakeRgb(255, 255, 255), {255, 255, 255}},  // white stays white
        {0x008000, MakeRgb(0, 0, 0), {0, 128, 0}},            // black becomes the tint
        {0x008000, MakeRgb(255, 0, 255), {170, 255, 170}},    // grey 170, green capped
        {0x000000, MakeRgb(1, 1, 2), {1, 1, 1}},              // (1 + 1 + 2) div 3 truncates
        // System colours are resolved: COLOR_BTNSHADOW is (128, 128, 128).
        {host::SystemColor(host::COLOR_BTNSHADOW), MakeRgb(30, 30, 30), {158, 158, 158}},
    };
    for (const TintCase& c : cases) {
        host::Bitmap bitmap = render_test::Filled(3, 2, c.Pixel);
        TintGrayBitmap(bitmap, c.Tint);
        // The whole bitmap is compared, so each of the six pixels must be tinted; the expected
        // values all fit a byte, so the casts lose nothing.
        EXPECT_EQ(bitmap, render_test::Filled(3, 2,
                                              host::MakeRgb(std::uint8_t(c.Expected[0]),
                                                            std::uint8_t(c.Expected[1]),
                                                            std::uint8_t(c.Expected[2]))))
            << std::hex << c.Pixel << " tinted " << c.Tint << ": " << std::dec
            << Rgb(bitmap, 0, 0)[0] << "," << Rgb(bitmap, 0, 0)[1] << "," << Rgb(bitmap, 0, 0)[2];
    }
    // A bitmap without pixels must pass through and stay empty.
    host::Bitmap empty;
    TintGrayBitmap(empty, 0x404040);
    EXPECT_TRUE(empty.IsEmpty());
}

}  // namespace
