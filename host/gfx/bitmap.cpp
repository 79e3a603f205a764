/*
 * Keeps a bitmap's size and its byte storage in step. Both resizing calls and the sizing
 * constructor go through Reshape, which settles validity, storage and clearing. Pixel access then
 * relies on Row for the vertical bound and checks x itself, while fills and area copies work on
 * rectangles cut to the bounds.
 */
#include "host/gfx/bitmap.h"

#include <cstring>
#include <new>

#include "host/gfx/device_scale.h"
#include "host/gfx/pixel_fill.h"
#include "host/gfx/system_colors.h"

namespace host {

Bitmap::Bitmap(std::int32_t width, std::int32_t height) {
    Resize(width, height);
}

void Bitmap::Resize(std::int32_t width, std::int32_t height) {
    Reshape(width, height, true);
}

void Bitmap::ResizeUncleared(std::int32_t width, std::int32_t height) {
    Reshape(width, height, false);
}

void Bitmap::Reshape(std::int32_t width, std::int32_t height, bool clear) {
    // Zeroed first, so each early return below leaves a 0 x 0 bitmap; the real size is set only
    // once the storage exists.
    width_ = 0;
    height_ = 0;
    const bool valid = width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
                       std::int64_t{width} * height <= kMaxPixels;
    const std::size_t bytes =
        valid ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3 : 0;
    // Frees storage over twice the need: 100 x 100 takes 30000 bytes, so a capacity of 60000 is
    // kept and 60002 is dropped. An invalid size needs 0 bytes and so lets go of nearly any
    // storage.
    if (bytes < pixels_.capacity() / 2) std::vector<std::uint8_t>().swap(pixels_);
    if (!valid) {
        pixels_.clear();
        return;
    }
    try {
        if (clear) {
            pixels_.assign(bytes, 0);
        } else {
            // Kept bytes hold their offsets, so a new width moves them to other pixels; only added
            // bytes are zeroed.
            pixels_.resize(bytes);
        }
    } catch (const std::bad_alloc&) {
        // IsEmpty looks at the bytes, not the size, so they must go too.
        std::vector<std::uint8_t>().swap(pixels_);
        return;
    }
    width_ = width;
    height_ = height;
}

Bitmap Bitmap::Covering(std::int32_t width, std::int32_t height, double density) {
    const DeviceScale scale(density);
    Bitmap made(scale.ToDevice(width), scale.ToDevice(height));
    made.SetDensity(scale.Factor());
    return made;
}

std::uint8_t* Bitmap::Row(std::int32_t y) {
    if (y < 0 || y >= height_) return nullptr;
    return pixels_.data() + static_cast<std::size_t>(y) * Stride();
}

const std::uint8_t* Bitmap::Row(std::int32_t y) const {
    if (y < 0 || y >= height_) return nullptr;
    return pixels_.data() + static_cast<std::size_t>(y) * Stride();
}

Color Bitmap::GetPixel(std::int32_t x, std::int32_t y) const {
    const std::uint8_t* row = Row(y);
    // Without the x check, x == width_ would reach the next row's first pixel, or run past the end
    // on the last row.
    if (row == nullptr || x < 0 || x >= width_) return kNoPixel;
    const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
    return MakeRgb(p[2], p[1], p[0]);
}

void Bitmap::SetPixel(std::int32_t x, std::int32_t y, Color color) {
    std::uint8_t* row = Row(y);
    if (row == nullptr || x < 0 || x >= width_) return;
    const Color rgb = ResolveColor(color);
    std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
    p[0] = BlueOf(rgb);
    p[1] = GreenOf(rgb);
    p[2] = RedOf(rgb);
}

void Bitmap::Fill(Color color) {
    if (IsEmpty()) return;
    FillBox(*this, Bounds(), ResolveColor(color));
}

void Bitmap::CopyArea(const Bitmap& source, Rect area) {
    const Rect copied = IntersectRect(IntersectRect(area, Bounds()), source.Bounds());
    if (copied.IsEmpty()) return;
    const std::size_t offset = std::size_t{3} * static_cast<std::size_t>(copied.Left);
    const std::size_t bytes = std::size_t{3} * static_cast<std::size_t>(copied.Width());
    if (copied.Left == 0 && copied.Right == width_ && source.Width() == width_) {
        // Whole rows follow each other in both: one run.
        std::memmove(Row(copied.Top), source.Row(copied.Top), bytes * copied.Height());
        return;
    }
    for (std::int32_t y = copied.Top; y < copied.Bottom; ++y) {
        // memmove, since source may be this very bitmap.
        std::memmove(Row(y) + offset, source.Row(y) + offset, bytes);
    }
}

void Bitmap::SetDensity(double density) {
    density_ = ClampedScale(density);
}

}  // namespace host
