// Resizing a bitmap in place gives what a new bitmap of the size gives, whatever it held before;
// resizing it uncleared gives the same size (or emptiness).
#include <gtest/gtest.h>

#include <cstdint>

#include "host/gfx/bitmap.h"

namespace {

TEST(BitmapResize, GivesANewBitmapOfTheSizeFromAnyStart) {
    struct Case {
        std::int32_t FromWidth, FromHeight, Width, Height;
    };
    const Case cases[] = {
        {40, 30, 32, 22},  // a little smaller: the storage is kept
        {32, 22, 40, 30},  // larger
        {400, 300, 3, 2},  // far smaller: the storage is let go
        {40, 30, 40, 30},  // the same size
        {40, 30, 0, 5},    // sizes that make an empty bitmap
        {40, 30, 5, -1},  {40, 30, host::Bitmap::kMaxSide + 1, 1}, {0, 0, 7, 9},  // from empty
    };
    for (const Case& c : cases) {
        host::Bitmap bitmap(c.FromWidth, c.FromHeight);
        bitmap.Fill(0x00336699);
        host::Bitmap uncleared = bitmap;
        bitmap.Resize(c.Width, c.Height);
        EXPECT_EQ(bitmap, host::Bitmap(c.Width, c.Height))
            << c.FromWidth << "x" << c.FromHeight << " to " << c.Width << "x" << c.Height;
        uncleared.ResizeUncleared(c.Width, c.Height);
        EXPECT_EQ(uncleared.Width(), bitmap.Width());
        EXPECT_EQ(uncleared.Height(), bitmap.Height());
        EXPECT_EQ(uncleared.IsEmpty(), bitmap.IsEmpty());
    }
}

}  // namespace
