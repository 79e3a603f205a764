// The back buffer's blue, green, red bytes land in surfaces of every format a display may use,
// at the right place, and nowhere outside the bitmap, the surface or the asked area.
#include <gtest/gtest.h>

#include <memory>

#include "host/backend/sdl/sdl_surface_copy.h"
#include "tests/backend_sdl/surface_read_support.h"

namespace host {
namespace {

using host_test::FillSurface;
using host_test::KeptColor;
using host_test::SurfaceColor;

// Numbered stays at 190 or below in red and blue for the 4 by 3 bitmap, so the guard's 255 in both
// marks a pixel as untouched.
constexpr Color kGuard = 0x00FF00FF;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The caller owns the surface through the deleter. The pointer is null when SDL cannot create it.
SurfacePtr MakeSurface(int width, int height, Uint32 format) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format),
                      &SDL_FreeSurface);
}

// Every pixel different, every channel different.
Bitmap Numbered(std::int32_t width, std::int32_t height) {
    Bitmap bitmap(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            // The steps are chosen for small bitmaps: at (3, 2) the channels are 190, 160 and 190,
            // still below 256, so none spills into its neighbour when packed. Distinct channels
            // also reveal a swap of red and blue.
            const Color red = 10 + 60 * x, green = 20 + 70 * y, blue = 40 + 30 * (x + y);
            bitmap.SetPixel(x, y, red | (green << 8) | (blue << 16));
        }
    }
    return bitmap;
}

// Each surface pixel holds the bitmap's pixel inside the copied rectangle, the guard elsewhere.
void ExpectCopied(const SDL_Surface& surface, const Bitmap& source, Rect copied, const char* what) {
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const Color expected = copied.Contains(x, y) ? source.GetPixel(x, y) : kGuard;
            // The expected colour goes through KeptColor, since a 16-bit surface cannot hold all 8
            // bits of a channel; comparing with the bitmap's own colour would fail on rounding
            // alone.
            ASSERT_EQ(SurfaceColor(surface, x, y), KeptColor(*surface.format, expected))
                << what << " at " << x << "," << y;
        }
    }
}

// Copied is Area cut to both the bitmap and the surface, and it is also the rectangle the copy
// must return.
struct AreaCase {
    const char* Name;
    int SurfaceWidth, SurfaceHeight;
    Rect Area;
    Rect Copied;
};

const AreaCase kAreaCases[] = {
    {"whole bitmap", 6, 5, {0, 0, 4, 3}, {0, 0, 4, 3}},
    {"inner part", 6, 5, {1, 1, 3, 2}, {1, 1, 3, 2}},
    {"above and left of the bitmap", 6, 5, {-2, -2, 2, 2}, {0, 0, 2, 2}},
    {"beyond the bitmap", 6, 5, {2, 1, 10, 10}, {2, 1, 4, 3}},
    {"beyond a smaller surface", 3, 2, {0, 0, 4, 3}, {0, 0, 3, 2}},
    {"inverted", 6, 5, {3, 3, 1, 1}, {}},
    {"outside everything", 6, 5, {10, 10, 20, 20}, {}},
};

// Covers pixels of four, three and two bytes and different channel orders, so both the byte width
// and the channel positions of the copy are exercised.
const Uint32 kFormats[] = {
    SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888,   SDL_PIXELFORMAT_ABGR8888,
    SDL_PIXELFORMAT_BGR888,   SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_RGB24,
    SDL_PIXELFORMAT_BGR24,    SDL_PIXELFORMAT_RGB565,
};

// Each format meets each area on a fresh surface, so nothing left by one copy can satisfy the
// next.
TEST(SdlSurfaceCopy, ConvertsTheCutAreaIntoEveryDisplayFormat) {
    const Bitmap source = Numbered(4, 3);
    for (const Uint32 format : kFormats) {
        for (const AreaCase& c : kAreaCases) {
            const std::string what = std::string(SDL_GetPixelFormatName(format)) + ", " + c.Name;
            SurfacePtr surface = MakeSurface(c.SurfaceWidth, c.SurfaceHeight, format);
            ASSERT_TRUE(surface) << what << ": " << SDL_GetError();
            // The fill has to precede the copy; it is what makes a write outside the copied
            // rectangle visible.
            FillSurface(*surface, kGuard);
            EXPECT_EQ(CopyToSurface(source, c.Area, *surface), c.Copied) << what;
            ExpectCopied(*surface, source, c.Copied, what.c_str());
        }
    }
}

// In both cases the empty rectangle is the answer. For the empty bitmap the guard must also
// survive everywhere.
TEST(SdlSurfaceCopy, CopiesNothingFromAnEmptyBitmapOrIntoAPaletteSurface) {
    SurfacePtr rgb = MakeSurface(4, 3, SDL_PIXELFORMAT_RGB888);
    FillSurface(*rgb, kGuard);
    EXPECT_EQ(CopyToSurface(Bitmap(), Rect{0, 0, 4, 3}, *rgb), Rect{});
    ExpectCopied(*rgb, Bitmap(), Rect{}, "empty bitmap");

    // Pixels here are palette indices, not colours, so the copy is expected to refuse the format.
    SurfacePtr palette = MakeSurface(4, 3, SDL_PIXELFORMAT_INDEX8);
    ASSERT_TRUE(palette);
    EXPECT_EQ(CopyToSurface(Numbered(4, 3), Rect{0, 0, 4, 3}, *palette), Rect{});
}

}  // namespace
}  // namespace host
