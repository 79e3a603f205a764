// Putting a finished picture on its destination in one step and freeing it.
#include <gtest/gtest.h>

#include <memory>

#include "host/gfx/system_colors.h"
#include "pack/render/compositing.h"
#include "tests/pack/render/render_support.h"

namespace {

using host::Bitmap;
using host::MakeRgb;
using render_test::Filled;
using render_test::SamePicture;

constexpr host::Color kDestination = MakeRgb(10, 20, 30);
constexpr host::Color kPicture = MakeRgb(200, 100, 50);

// A 3 x 2 picture whose middle column is the key colour (the button face).
std::unique_ptr<Bitmap> Picture() {
    // The side columns hold a colour other than the key, so a keyed copy must still draw them.
    auto picture = std::make_unique<Bitmap>(Filled(3, 2, kPicture));
    picture->SetPixel(1, 0, host::GetSysColor(host::COLOR_BTNFACE));
    picture->SetPixel(1, 1, host::GetSysColor(host::COLOR_BTNFACE));
    return picture;
}

TEST(OutputAndFreeBitmap, CopiesAtTheOriginOpaquelyOrLeavingOutTheKeyAndFrees) {
    for (const bool transparent : {false, true}) {
        Bitmap destination = Filled(5, 4, kDestination);
        // With the origin at (1, 1) the 3 x 2 picture covers x = 1..3 and y = 1..2, leaving a
        // border of one untouched pixel on every side.
        host::Canvas canvas(destination, host::Point{1, 1}, destination.Bounds());
        std::unique_ptr<Bitmap> picture = Picture();
        // The key is passed as a system colour while the picture holds the value GetSysColor gave,
        // so the keyed pass succeeds only if the key is resolved before comparing.
        OutputAndFreeBitmap(picture, canvas, transparent, host::SystemColor(host::COLOR_BTNFACE));
        EXPECT_EQ(picture, nullptr);
        Bitmap expected = Filled(5, 4, kDestination);
        for (std::int32_t y = 1; y < 3; ++y) {
            for (std::int32_t x = 1; x < 4; ++x) {
                // Column 1 of the picture lands on x = 2. The opaque pass expects the button face
                // there, the keyed pass the destination's own colour.
                const bool key = x == 2;
                if (!(key && transparent)) {
                    expected.SetPixel(x, y,
                                      key ? host::GetSysColor(host::COLOR_BTNFACE) : kPicture);
                }
            }
        }
        EXPECT_TRUE(
            SamePicture(destination, expected, transparent ? "output_keyed" : "output_opaque"));
    }
}

TEST(OutputAndFreeBitmap, EmptyAndMissingPicturesDrawNothing) {
    Bitmap destination = Filled(3, 3, kDestination);
    host::Canvas canvas(destination);
    // This is a bitmap object without pixels, which must still be freed; the null pointer below
    // has nothing to free.
    std::unique_ptr<Bitmap> empty = std::make_unique<Bitmap>();
    OutputAndFreeBitmap(empty, canvas, false, 0);
    EXPECT_EQ(empty, nullptr);
    std::unique_ptr<Bitmap> missing;
    OutputAndFreeBitmap(missing, canvas, true, 0);
    EXPECT_EQ(destination, Filled(3, 3, kDestination));
}

}  // namespace
