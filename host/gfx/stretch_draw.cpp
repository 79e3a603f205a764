// StretchBlt with SRCCOPY: a rectangle of a bitmap scaled onto another rectangle.
//
// Each axis is mapped on its own. An extent (p, n) with n > 0 covers p..p+n-1 counted upward;
// with n < 0 it covers p+n+1..p, counted downward from p. Destination index d (0-based in that
// order) takes source index (d*|SW| + (|SW|-1) div 2) div |DW|. That is the source pixel under
// the centre of destination pixel d, an exact tie going to the lower index (for odd SW the two
// forms are the same expression; for even SW the numerator is odd and the divisor even, so they
// never differ). Enlarging, this is GDI's own choice of pixel; shrinking, we keep the same rule:
// plain nearest-pixel sampling. BLACKONWHITE's AND-ing of the dropped pixels is not reproduced;
// it would darken every reduced picture and nothing relies on it.
//
// With both extents of an axis negative the two reversals cancel; with one negative the copy
// is mirrored. Destination pixels whose source pixel lies outside the source bitmap are left
// alone.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/gfx/canvas.h"

namespace host {
namespace {

// The destination pixels of one axis, first..first+Source.size()-1 in bitmap pixels, and the
// source pixel each one takes. Empty when nothing of the axis is both visible and readable.
struct AxisMap {
    std::int32_t First = 0;
    std::vector<std::int32_t> Source;
};

// One axis: destination (dest, destExtent) in bitmap pixels, visible part [clipLo, clipHi),
// source (src, srcExtent) of a source bitmap srcSize pixels long.
AxisMap MapAxis(std::int64_t dest, std::int64_t destExtent, std::int32_t clipLo,
                std::int32_t clipHi, std::int64_t src, std::int64_t srcExtent,
                std::int32_t srcSize) {
    AxisMap map;
    if (destExtent == 0 || srcExtent == 0) return map;
    const std::int64_t dw = destExtent < 0 ? -destExtent : destExtent;
    const std::int64_t sw = srcExtent < 0 ? -srcExtent : srcExtent;
    const std::int64_t lo =
        std::max<std::int64_t>(destExtent > 0 ? dest : dest + destExtent + 1, clipLo);
    const std::int64_t hi =
        std::min<std::int64_t>(destExtent > 0 ? dest + destExtent : dest + 1, clipHi);
    for (std::int64_t c = lo; c < hi; ++c) {
        // 0 <= d < dw <= 2^31 and sw <= 2^31, so the product stays below 2^62.
        const std::int64_t d = destExtent > 0 ? c - dest : dest - c;
        const std::int64_t s = (d * sw + (sw - 1) / 2) / dw;
        const std::int64_t from = srcExtent > 0 ? src + s : src - s;
        const bool readable = from >= 0 && from < srcSize;
        if (!readable) {
            // The readable part is one run, since from moves monotonically with c.
            if (!map.Source.empty()) break;
            continue;
        }
        if (map.Source.empty()) map.First = static_cast<std::int32_t>(c);
        map.Source.push_back(static_cast<std::int32_t>(from));
    }
    return map;
}

void StretchRows(Bitmap& target, const Bitmap& source, const AxisMap& columns,
                 const AxisMap& rows) {
    std::vector<std::size_t> offsets(columns.Source.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        offsets[i] = 3 * static_cast<std::size_t>(columns.Source[i]);
    }
    const std::size_t start = 3 * static_cast<std::size_t>(columns.First);
    const std::size_t bytes = 3 * offsets.size();
    for (std::size_t k = 0; k < rows.Source.size(); ++k) {
        std::uint8_t* out = target.Row(rows.First + static_cast<std::int32_t>(k)) + start;
        if (k > 0 && rows.Source[k] == rows.Source[k - 1]) {
            // A repeated source row: the row just written is the answer.
            std::memcpy(out, out - target.Stride(), bytes);
            continue;
        }
        const std::uint8_t* in = source.Row(rows.Source[k]);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            std::memcpy(out + 3 * i, in + offsets[i], 3);
        }
    }
}

// A destination extent at a device scale: the device pixels of the logical pixels it covers,
// as a start and a signed extent of the same direction. A negative extent includes its
// coordinate: -3 from 10 covers 8..10.
struct DeviceExtent {
    std::int32_t From = 0;
    std::int32_t Size = 0;
};

DeviceExtent ToDeviceExtent(const DeviceScale& scale, std::int64_t from, std::int32_t size) {
    if (size >= 0) {
        const std::int32_t start = scale.ToDevice(from);
        return DeviceExtent{start, scale.ToDevice(from + size) - start};
    }
    const std::int32_t end = scale.ToDevice(from + 1);
    return DeviceExtent{end - 1, scale.ToDevice(from + size + 1) - end};
}

}  // namespace

void Canvas::StretchDraw(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                         const Bitmap& source, std::int32_t sx, std::int32_t sy, std::int32_t sw,
                         std::int32_t sh) {
    if (Scaled(source)) {
        DeviceExtent across = ToDeviceExtent(scale_, std::int64_t{x} + origin_.X, width);
        DeviceExtent down = ToDeviceExtent(scale_, std::int64_t{y} + origin_.Y, height);
        across.From -= deviceOrigin_.X;
        down.From -= deviceOrigin_.Y;
        const DeviceScale density(source.Density());
        const DeviceExtent sourceAcross = ToDeviceExtent(density, sx, sw);
        const DeviceExtent sourceDown = ToDeviceExtent(density, sy, sh);
        AtDevice().StretchDraw(across.From, down.From, across.Size, down.Size, source,
                               sourceAcross.From, sourceDown.From, sourceAcross.Size,
                               sourceDown.Size);
        return;
    }
    const AxisMap columns = MapAxis(std::int64_t{x} + origin_.X, width, clip_.Left, clip_.Right, sx,
                                    sw, source.Width());
    const AxisMap rows = MapAxis(std::int64_t{y} + origin_.Y, height, clip_.Top, clip_.Bottom, sy,
                                 sh, source.Height());
    if (columns.Source.empty() || rows.Source.empty()) return;
    if (&source == target_) {
        // Destination pixels may be read again later in the copy: read from a snapshot.
        const Bitmap snapshot = source;
        StretchRows(*target_, snapshot, columns, rows);
    } else {
        StretchRows(*target_, source, columns, rows);
    }
}

}  // namespace host
