// BitBlt-style copies: the whole bitmap (Draw), a rectangle of it (CopyRect) and the copy that
// leaves out a key colour (DrawTransparent).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "host/gfx/canvas.h"
#include "host/gfx/canvas_clip.h"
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

// Copies rows of the area; memmove and the row order make a copy within one bitmap safe.
void CopyRows(Bitmap& target, const Bitmap& source, const BlitArea& area) {
    const std::size_t bytes = ByteOffset(area.Dest.Width());
    const std::int32_t rows = area.Dest.Height();
    const bool bottomUp = &target == &source && area.Dest.Top > area.Source.Y;
    for (std::int32_t i = 0; i < rows; ++i) {
        const std::int32_t k = bottomUp ? rows - 1 - i : i;
        std::memmove(target.Row(area.Dest.Top + k) + ByteOffset(area.Dest.Left),
                     source.Row(area.Source.Y + k) + ByteOffset(area.Source.X), bytes);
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
    if (Scaled(source)) {
        if (width <= 0 || height <= 0) return;
        const DeviceCopy copy = MapCopy(x, y, width, height, source, sx, sy);
        const Rect& to = copy.Destination;
        const Rect& from = copy.Source;
        if (copy.PixelForPixel()) {
            AtDevice().CopyRect(to.Left, to.Top, to.Width(), to.Height(), source, from.Left,
                                from.Top);
        } else {
            AtDevice().StretchDraw(to.Left, to.Top, to.Width(), to.Height(), source, from.Left,
                                   from.Top, from.Width(), from.Height());
        }
        return;
    }
    const std::optional<BlitArea> area =
        ClipBlit(std::int64_t{x} + origin_.X, std::int64_t{y} + origin_.Y, width, height, source,
                 sx, sy, clip_);
    if (area) CopyRows(*target_, source, *area);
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
