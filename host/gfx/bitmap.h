#pragma once
// A 24-bit off-screen bitmap.
//
// Rows run from the top. Each row is a run of blue, green, red bytes; pixel x of a row starts at
// byte 3x, and rows follow each other without padding (Stride() == 3 * Width()). A new bitmap
// is all black. A bitmap that cannot be made (a width or height of 0 or less, a side above
// kMaxSide, more than kMaxPixels pixels, or no memory) is empty: 0 x 0 with no pixels, and every
// operation on it does nothing. Copies are deep.
//
// A bitmap also says how many of its pixels make one logical pixel (its density, 1 unless set):
// a picture drawn for a dense screen has the screen's density, and a canvas on it draws in
// logical coordinates at that density (canvas.h), while a copy of it onto another canvas takes
// as much logical room as its logical size.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/gfx/color.h"
#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// A 24-bit bitmap, as the top of this file describes.
class Bitmap {
  public:
    // The largest side and the most pixels a bitmap may have; a larger one is empty.
    static constexpr std::int32_t kMaxSide = 16384;
    static constexpr std::int64_t kMaxPixels = std::int64_t{64} * 1024 * 1024;

    Bitmap() = default;
    // An empty bitmap, or a black one of width by height (empty when it cannot be made).
    Bitmap(std::int32_t width, std::int32_t height);
    // A black bitmap of the given density covering width x height logical pixels: its sides are
    // their device lengths (device_scale.h), so it is the same as Bitmap(width, height) at 1.
    static Bitmap Covering(std::int32_t width, std::int32_t height, double density);

    // Becomes what Bitmap(width, height) makes (all black, or empty), at its own density,
    // keeping its storage when that is large enough and not more than twice what the new size
    // needs: a window resized a few pixels at a time then costs one fill, not a new allocation
    // with its page faults.
    void Resize(std::int32_t width, std::int32_t height);
    // The same, but the pixels stay as the storage holds them (the old ones at other places,
    // black where it grew): for a bitmap about to be painted whole, which spares the fill.
    void ResizeUncleared(std::int32_t width, std::int32_t height);

    // Its size (0 x 0 when empty), whether it is empty, its rectangle from (0, 0) and the bytes of
    // a row.
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    bool IsEmpty() const { return pixels_.empty(); }
    Rect Bounds() const { return Rect{0, 0, width_, height_}; }
    std::size_t Stride() const { return static_cast<std::size_t>(width_) * 3; }

    // The first byte of row y, or nullptr for a row outside the bitmap (or an empty bitmap).
    std::uint8_t* Row(std::int32_t y);
    const std::uint8_t* Row(std::int32_t y) const;

    // GetPixel/SetPixel semantics on 0x00BBGGRR values (system colours are resolved).
    // Outside the bitmap GetPixel answers kNoPixel and SetPixel does nothing.
    static constexpr Color kNoPixel = 0xFFFFFFFFu;
    Color GetPixel(std::int32_t x, std::int32_t y) const;
    void SetPixel(std::int32_t x, std::int32_t y, Color color);

    // Every pixel set to one colour.
    void Fill(Color color);
    // The pixels of area (in pixels, cut to both bitmaps) copied from source to the same place,
    // whatever either density: how a picture of device pixels reaches a screen of the same.
    void CopyArea(const Bitmap& source, Rect area);

    // From 1 to 4 (device_scale.h); a value outside is taken as the nearest of them.
    double Density() const { return density_; }
    void SetDensity(double density);

    // Same size, same pixels and same density.
    friend bool operator==(const Bitmap&, const Bitmap&) = default;

  private:
    void Reshape(std::int32_t width, std::int32_t height, bool clear);

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<std::uint8_t> pixels_;
    double density_ = 1.0;
};

}  // namespace host

ZOVA_PUBLIC_END
