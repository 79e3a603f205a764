// BitBlt-style copies: the whole bitmap (Draw), a rectangle of it (CopyRect), with a flat area
// of the source filled rather than read (Copy, for CopyPixelsWithSolid) and the copy that
// leaves out a key colour (DrawTransparent).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "host/gfx/canvas.h"
#include "host/gfx/canvas_clip.h"
#include "host/gfx/pixel_fill.h"
#include "host/gfx/system_colors.h"

namespace host {
namespace {

// The part of a copy that lands inside the clip and reads inside the source: the destination
// box in bitmap pixels and the source pixel that goes to its top-left corner.
struct BlitArea {
    Rect Dest;
    Point Source;
};

// A copy of source's (sx, sy, width, height) to bitmap pixel (dx, dy). A width or height of 0
// or less copies nothing.
std::optional<BlitArea> ClipBlit(std::int64_t dx, std::int64_t dy, std::int64_t width,
                                 std::int64_t height, const Bitmap& source, std::int64_t sx,
                                 std::int64_t sy, Rect clip) {
    // Where source pixel (0, 0) would land; the source bounds are clipped in that frame.
    const std::int64_t ox = dx - sx, oy = dy - sy;
    const Rect dest =
        ClipBox(std::max(dx, ox), std::max(dy, oy), std::min(dx + width, ox + source.Width()),
                std::min(dy + height, oy + source.Height()), clip);
    if (dest.IsEmpty()) return std::nullopt;
    return BlitArea{dest, Point{static_cast<std::int32_t>(dest.Left - ox),
                                static_cast<std::int32_t>(dest.Top - oy)}};
}

std::size_t ByteOffset(std::int32_t x) {
    return 3 * static_cast<std::size_t>(x);
}

// Whether the area is whole rows of two bitmaps of one width: then its rows follow each other
// in both without a gap, and it can be copied as one run of bytes.
bool WholeRows(const Bitmap& target, const Bitmap& source, const BlitArea& area) {
    return area.Dest.Left == 0 && area.Source.X == 0 && area.Dest.Width() == target.Width() &&
           source.Width() == target.Width();
}

// Copies rows of the area; memmove and the row order make a copy within one bitmap safe.
void CopyRows(Bitmap& target, const Bitmap& source, const BlitArea& area) {
    const std::size_t bytes = ByteOffset(area.Dest.Width());
    const std::int32_t rows = area.Dest.Height();
    if (WholeRows(target, source, area)) {
        std::memmove(target.Row(area.Dest.Top), source.Row(area.Source.Y), bytes * rows);
        return;
    }
    const bool bottomUp = &target == &source && area.Dest.Top > area.Source.Y;
    for (std::int32_t i = 0; i < rows; ++i) {
        const std::int32_t k = bottomUp ? rows - 1 - i : i;
        std::memmove(target.Row(area.Dest.Top + k) + ByteOffset(area.Dest.Left),
                     source.Row(area.Source.Y + k) + ByteOffset(area.Source.X), bytes);
    }
}

// CopyRowsWithSolid over whole rows (WholeRows): one fill from the first flat pixel to the last,
// then the pixels between the flat parts of consecutive rows, and those before and after,
// copied over it.
void CopyWholeRowsWithSolid(Bitmap& target, const Bitmap& source, const BlitArea& area, Rect flat,
                            Color rgb) {
    std::uint8_t* out = target.Row(area.Dest.Top);
    const std::uint8_t* in = source.Row(area.Source.Y);
    const std::size_t stride = source.Stride();
    const std::size_t total = stride * area.Dest.Height();
    const auto flatRow = [&](std::int32_t y) {
        return stride * static_cast<std::size_t>(y - area.Source.Y);
    };
    const std::size_t first = flatRow(flat.Top) + ByteOffset(flat.Left);
    const std::size_t last = flatRow(flat.Bottom - 1) + ByteOffset(flat.Right);
    FillRun(out + first, (last - first) / 3, rgb);
    std::memcpy(out, in, first);
    const std::size_t gap = stride - ByteOffset(flat.Width());
    for (std::int32_t y = flat.Top; y < flat.Bottom - 1; ++y) {
        const std::size_t at = flatRow(y) + ByteOffset(flat.Right);
        std::memcpy(out + at, in + at, gap);
    }
    std::memcpy(out + last, in + last, total - last);
}

// CopyRows from another bitmap whose pixels in solid (source pixels) are all rgb: those are
// written by a fill instead of being read. Row by row, the first row that meets solid is
// filled and the rows after it copy that run, which stays in the processor's nearest cache.
void CopyRowsWithSolid(Bitmap& target, const Bitmap& source, const BlitArea& area, Rect solid,
                       Color rgb) {
    const Rect from{area.Source.X, area.Source.Y, area.Source.X + area.Dest.Width(),
                    area.Source.Y + area.Dest.Height()};
    const Rect flat = IntersectRect(solid, from);
    if (flat.IsEmpty()) {
        CopyRows(target, source, area);
        return;
    }
    if (WholeRows(target, source, area)) {
        CopyWholeRowsWithSolid(target, source, area, flat, rgb);
        return;
    }
    const std::int32_t dx = area.Dest.Left - from.Left, dy = area.Dest.Top - from.Top;
    const std::size_t rowBytes = ByteOffset(from.Width());
    const std::size_t leftBytes = ByteOffset(flat.Left - from.Left);
    const std::size_t flatBytes = ByteOffset(flat.Width());
    const std::size_t rightBytes = rowBytes - leftBytes - flatBytes;
    const std::uint8_t* run = nullptr;
    for (std::int32_t y = from.Top; y < from.Bottom; ++y) {
        std::uint8_t* out = target.Row(y + dy) + ByteOffset(from.Left + dx);
        const std::uint8_t* in = source.Row(y) + ByteOffset(from.Left);
        if (y < flat.Top || y >= flat.Bottom) {
            std::memcpy(out, in, rowBytes);
            continue;
        }
        std::memcpy(out, in, leftBytes);
        if (run == nullptr) {
            FillRun(out + leftBytes, flat.Width(), rgb);
            run = out + leftBytes;
        } else {
            std::memcpy(out + leftBytes, run, flatBytes);
        }
        std::memcpy(out + leftBytes + flatBytes, in + leftBytes + flatBytes, rightBytes);
    }
}

// Copies the pixels of the area that differ from the key (0x00BBGGRR).
void CopyRowsExceptKey(Bitmap& target, const Bitmap& source, const BlitArea& area, Color key) {
    const std::uint8_t kb = BlueOf(key), kg = GreenOf(key), kr = RedOf(key);
    const std::size_t bytes = ByteOffset(area.Dest.Width());
    for (std::int32_t k = 0; k < area.Dest.Height(); ++k) {
        std::uint8_t* out = target.Row(area.Dest.Top + k) + ByteOffset(area.Dest.Left);
        const std::uint8_t* in = source.Row(area.Source.Y + k) + ByteOffset(area.Source.X);
        for (std::size_t i = 0; i < bytes; i += 3) {
            if (in[i] == kb && in[i + 1] == kg && in[i + 2] == kr) continue;
            out[i] = in[i];
            out[i + 1] = in[i + 1];
            out[i + 2] = in[i + 2];
        }
    }
}

}  // namespace

void Canvas::Draw(std::int32_t x, std::int32_t y, const Bitmap& source) {
    const DeviceScale density(source.Density());
    CopyRect(x, y, density.ToLogicalLength(source.Width()),
             density.ToLogicalLength(source.Height()), source, 0, 0);
}

void Canvas::CopyRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                      const Bitmap& source, std::int32_t sx, std::int32_t sy) {
    Copy(x, y, width, height, source, sx, sy, std::nullopt);
}

void Canvas::Copy(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                  const Bitmap& source, std::int32_t sx, std::int32_t sy,
                  std::optional<SolidArea> solid) {
    if (Scaled(source)) {
        if (width <= 0 || height <= 0) return;
        const DeviceCopy copy = MapCopy(x, y, width, height, source, sx, sy);
        const Rect& to = copy.Destination;
        const Rect& from = copy.Source;
        if (copy.PixelForPixel()) {
            AtDevice().Copy(to.Left, to.Top, to.Width(), to.Height(), source, from.Left, from.Top,
                            solid);
        } else {
            AtDevice().StretchDraw(to.Left, to.Top, to.Width(), to.Height(), source, from.Left,
                                   from.Top, from.Width(), from.Height());
        }
        return;
    }
    const std::optional<BlitArea> area =
        ClipBlit(std::int64_t{x} + origin_.X, std::int64_t{y} + origin_.Y, width, height, source,
                 sx, sy, clip_);
    if (!area) return;
    if (solid && &source != target_) {
        CopyRowsWithSolid(*target_, source, *area, solid->Area, solid->Rgb);
    } else {
        CopyRows(*target_, source, *area);
    }
}

void Canvas::DrawTransparent(std::int32_t x, std::int32_t y, const Bitmap& source, Color key) {
    if (Scaled(source)) {
        const DeviceScale density(source.Density());
        const DeviceCopy copy = MapCopy(x, y, density.ToLogicalLength(source.Width()),
                                        density.ToLogicalLength(source.Height()), source, 0, 0);
        const Rect& to = copy.Destination;
        if (copy.PixelForPixel()) {
            AtDevice().DrawTransparent(to.Left, to.Top, source, key);
            return;
        }
        // Nearest pixels keep the key exact: stretched first, then copied without the key.
        Bitmap stretched(to.Width(), to.Height());
        Canvas(stretched).StretchDraw(0, 0, to.Width(), to.Height(), source, 0, 0, source.Width(),
                                      source.Height());
        AtDevice().DrawTransparent(to.Left, to.Top, stretched, key);
        return;
    }
    const std::optional<BlitArea> area =
        ClipBlit(std::int64_t{x} + origin_.X, std::int64_t{y} + origin_.Y, source.Width(),
                 source.Height(), source, 0, 0, clip_);
    if (!area) return;
    if (&source == target_) {
        // Pixels are skipped, so rows cannot be moved whole: read from a snapshot instead.
        const Bitmap snapshot = source;
        CopyRowsExceptKey(*target_, snapshot, *area, ResolveColor(key));
    } else {
        CopyRowsExceptKey(*target_, source, *area, ResolveColor(key));
    }
}

}  // namespace host
