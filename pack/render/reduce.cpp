#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/gfx/pixel_fill.h"
#include "host/gfx/system_colors.h"
#include "pack/render/compositing.h"

namespace zova {

namespace {

// One supersampling: a factor of 1 or more and a divisor other than 0.
struct Reduction {
    std::int32_t Factor;
    std::int32_t Divisor;
};

std::uint8_t ReducedChannel(std::int64_t sum, std::int32_t divisor) {
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(sum / divisor, 0, 255));
}

// sum div divisor, clamped, for every block sum: from a table when the sums are few (factors up
// to 16) and the pixels to reduce many more, by division otherwise.
class Quotients {
  public:
    Quotients(Reduction r, std::int64_t pixels) : divisor_(r.Divisor) {
        if (r.Factor > kMaxTableFactor || pixels < std::int64_t{16} * r.Factor * r.Factor) return;
        table_.resize(std::size_t{255} * static_cast<std::size_t>(r.Factor * r.Factor) + 1);
        for (std::size_t s = 0; s < table_.size(); ++s) {
            table_[s] = ReducedChannel(static_cast<std::int64_t>(s), divisor_);
        }
    }
    std::uint8_t operator()(std::uint64_t sum) const {
        return table_.empty() ? ReducedChannel(static_cast<std::int64_t>(sum), divisor_)
                              : table_[sum];
    }

  private:
    static constexpr std::int32_t kMaxTableFactor = 16;
    std::int32_t divisor_;
    std::vector<std::uint8_t> table_;
};

// One row of target pixels from the column sums of their blocks' rows: bytes 3 * factor * i
// onward of columns belong to pixel i. kFactor is the factor when known at compile time (the
// panel's 3 and the radio's 4), else 0.
template <int kFactor>
void ReduceRowFromColumns(const std::uint32_t* columns, std::uint8_t* out, std::size_t pixels,
                          std::int32_t factor, const Quotients& quotient) {
    const std::size_t f = kFactor > 0 ? kFactor : static_cast<std::size_t>(factor);
    for (std::size_t i = 0; i < pixels; ++i, columns += 3 * f, out += 3) {
        std::uint64_t sums[3] = {0, 0, 0};
        for (std::size_t j = 0; j < 3 * f; j += 3) {
            sums[0] += columns[j];
            sums[1] += columns[j + 1];
            sums[2] += columns[j + 2];
        }
        for (int c = 0; c < 3; ++c) out[c] = quotient(sums[c]);
    }
}

// Reduces the pixels of area (target pixels, inside target) whose blocks lie inside source,
// where source's top-left pixel starts the block of target pixel origin. Each target row first
// adds up its blocks' source rows byte by byte, then each pixel its block's columns.
void ReduceArea(const host::Bitmap& source, host::Point origin, host::Bitmap& target, Reduction r,
                const Quotients& quotient, host::Rect area) {
    const std::int32_t right = std::min(area.Right, origin.X + source.Width() / r.Factor);
    const std::int32_t bottom = std::min(area.Bottom, origin.Y + source.Height() / r.Factor);
    if (right <= area.Left || bottom <= area.Top) return;
    const auto pixels = static_cast<std::size_t>(right - area.Left);
    const std::size_t bytes = 3 * pixels * static_cast<std::size_t>(r.Factor);
    const std::size_t first = 3 * static_cast<std::size_t>(area.Left - origin.X) * r.Factor;
    std::vector<std::uint32_t> columns(bytes);
    for (std::int32_t ty = area.Top; ty < bottom; ++ty) {
        std::fill(columns.begin(), columns.end(), 0);
        const std::int32_t sy = (ty - origin.Y) * r.Factor;
        for (std::int32_t k = 0; k < r.Factor; ++k) {
            const std::uint8_t* row = source.Row(sy + k) + first;
            for (std::size_t i = 0; i < bytes; ++i) columns[i] += row[i];
        }
        std::uint8_t* out = target.Row(ty) + 3 * static_cast<std::size_t>(area.Left);
        switch (r.Factor) {
            case 3:
                ReduceRowFromColumns<3>(columns.data(), out, pixels, r.Factor, quotient);
                break;
            case 4:
                ReduceRowFromColumns<4>(columns.data(), out, pixels, r.Factor, quotient);
                break;
            default:
                ReduceRowFromColumns<0>(columns.data(), out, pixels, r.Factor, quotient);
                break;
        }
    }
}

std::int64_t PixelsOf(const host::Bitmap& bitmap) {
    return std::int64_t{bitmap.Width()} * bitmap.Height();
}

bool CanReduce(const host::Bitmap& target, Reduction r) {
    return !target.IsEmpty() && r.Factor >= 1 && r.Divisor != 0;
}

// The target pixels a border reduction computes (the whole target, or the four sides of its
// band) and the inside it fills instead.
struct BorderBand {
    std::vector<host::Rect> Areas;
    host::Rect Inside;
};

BorderBand BandOf(const host::Bitmap& target, Reduction r, std::int32_t band) {
    const std::int32_t b = (band < 1 ? r.Factor : band) / 2;
    const std::int32_t w = target.Width(), h = target.Height();
    const host::Rect inside{b, b, w - b, h - b};
    if (inside.IsEmpty()) return {{target.Bounds()}, host::Rect{}};
    // Only the band outside the filled inside is averaged: the pixels the fill covers would be
    // overwritten anyway.
    return {{host::Rect{0, 0, w, b}, host::Rect{0, h - b, w, h}, host::Rect{0, b, b, h - b},
             host::Rect{w - b, b, w, h - b}},
            inside};
}

// Fills the inside, before the band is reduced: as one run from its first pixel to its last,
// across the band's pixels between its rows, which the reduction writes afterwards.
host::Rect FillInside(host::Bitmap& target, const BorderBand& band, host::Color fillColor) {
    const host::Rect& inside = band.Inside;
    if (inside.IsEmpty()) return inside;
    std::uint8_t* first = target.Row(inside.Top) + 3 * static_cast<std::size_t>(inside.Left);
    const std::uint8_t* end =
        target.Row(inside.Bottom - 1) + 3 * static_cast<std::size_t>(inside.Right);
    host::FillRun(first, static_cast<std::size_t>(end - first) / 3, host::ResolveColor(fillColor));
    return inside;
}

// Target pixels per side of a tile: its picture stays a few megabytes, and inside the bitmap
// limits for any factor they can hold.
std::int32_t TileSide(std::int32_t factor) {
    constexpr std::int32_t kPictureSide = 1536;
    return std::max(1, kPictureSide / factor);
}

void ReduceTile(const TzSupersampledPicture& picture, host::Bitmap& tile, host::Bitmap& target,
                Reduction r, const Quotients& quotient, host::Rect area) {
    if (tile.Width() != r.Factor * area.Width() || tile.Height() != r.Factor * area.Height()) {
        tile = host::Bitmap(r.Factor * area.Width(), r.Factor * area.Height());
    }
    if (tile.IsEmpty()) return;
    const host::Point origin{area.Left, area.Top};
    picture(tile, host::Point{origin.X * r.Factor, origin.Y * r.Factor});
    ReduceArea(tile, origin, target, r, quotient, area);
}

void ReduceTiles(const TzSupersampledPicture& picture, host::Bitmap& tile, host::Bitmap& target,
                 Reduction r, const Quotients& quotient, host::Rect area) {
    const std::int32_t side = TileSide(r.Factor);
    for (std::int32_t top = area.Top; top < area.Bottom; top += side) {
        for (std::int32_t left = area.Left; left < area.Right; left += side) {
            ReduceTile(picture, tile, target, r, quotient,
                       host::Rect{left, top, std::min(area.Right, left + side),
                                  std::min(area.Bottom, top + side)});
        }
    }
}

// Pixel (x, y) of target copied to columns x + 1 to to - 1 of row y, doubling the copied part
// at each step.
void CopyAlongRow(host::Bitmap& target, std::int32_t x, std::int32_t y, std::int32_t to) {
    std::uint8_t* run = target.Row(y) + 3 * static_cast<std::size_t>(x);
    const auto total = static_cast<std::size_t>(to - x);
    for (std::size_t have = 1; have < total;) {
        const std::size_t more = std::min(have, total - have);
        std::memcpy(run + 3 * have, run, 3 * more);
        have += more;
    }
}

// The columns [left, right) of row y of target copied to rows [from, to).
void CopyAlongColumn(host::Bitmap& target, std::int32_t left, std::int32_t right, std::int32_t y,
                     std::int32_t from, std::int32_t to) {
    const std::size_t offset = 3 * static_cast<std::size_t>(left);
    const std::size_t bytes = 3 * static_cast<std::size_t>(right - left);
    for (std::int32_t i = from; i < to; ++i) {
        std::memcpy(target.Row(i) + offset, target.Row(y) + offset, bytes);
    }
}

// A strip of the band whose columns (across, for the top and bottom strips) or rows are alike
// from first to last - 1: everything outside that run and its first column or row is reduced
// from tiles, the rest copied from that first one.
void ReduceStraightStrip(const TzSupersampledPicture& picture, host::Bitmap& tile,
                         host::Bitmap& target, Reduction r, const Quotients& quotient,
                         host::Rect area, bool across, std::int32_t first, std::int32_t last) {
    const std::int32_t begin = across ? area.Left : area.Top;
    const std::int32_t end = across ? area.Right : area.Bottom;
    first = std::max(first, begin);
    last = std::min(last, end);
    if (last - first < 2) {
        ReduceTiles(picture, tile, target, r, quotient, area);
        return;
    }
    const auto part = [&](std::int32_t from, std::int32_t to) {
        return across ? host::Rect{from, area.Top, to, area.Bottom}
                      : host::Rect{area.Left, from, area.Right, to};
    };
    ReduceTiles(picture, tile, target, r, quotient, part(begin, first + 1));
    ReduceTiles(picture, tile, target, r, quotient, part(last, end));
    if (across) {
        for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
            CopyAlongRow(target, first, y, last);
        }
    } else {
        CopyAlongColumn(target, area.Left, area.Right, first, first + 1, last);
    }
}

}  // namespace

void ReduceSupersampledTiles(const TzSupersampledPicture& picture, host::Bitmap& target,
                             std::int32_t factor, std::int32_t divisor, host::Rect area) {
    const Reduction r{factor, divisor};
    if (!CanReduce(target, r)) return;
    host::Bitmap tile;
    const host::Rect clipped = host::IntersectRect(area, target.Bounds());
    ReduceTiles(picture, tile, target, r, Quotients(r, PixelsOf(target)), clipped);
}

host::Rect ReduceSupersampledBorderTiles(const TzSupersampledPicture& picture, host::Bitmap& target,
                                         std::int32_t factor, std::int32_t divisor,
                                         std::int32_t band, host::Color fillColor) {
    const Reduction r{factor, divisor};
    if (!CanReduce(target, r)) return host::Rect{};
    const BorderBand areas = BandOf(target, r, band);
    const host::Rect filled = FillInside(target, areas, fillColor);
    host::Bitmap tile;
    const Quotients quotient(r, PixelsOf(target));
    for (const host::Rect& area : areas.Areas)
        ReduceTiles(picture, tile, target, r, quotient, area);
    return filled;
}

host::Rect ReduceSupersampledFrameTiles(const TzSupersampledPicture& picture, host::Bitmap& target,
                                        std::int32_t factor, std::int32_t divisor,
                                        std::int32_t band, host::Color fillColor,
                                        host::Size straight) {
    const Reduction r{factor, divisor};
    if (!CanReduce(target, r)) return host::Rect{};
    const BorderBand areas = BandOf(target, r, band);
    const host::Rect filled = FillInside(target, areas, fillColor);
    host::Bitmap tile;
    const Quotients quotient(r, PixelsOf(target));
    const std::int32_t w = target.Width(), h = target.Height();
    for (std::size_t i = 0; i < areas.Areas.size(); ++i) {
        // The four sides in BandOf's order: top, bottom, left, right; or the whole target.
        const bool across = i < 2;
        const std::int32_t first = across ? straight.Width : straight.Height;
        const std::int32_t last = across ? w - straight.Width : h - straight.Height;
        if (areas.Inside.IsEmpty()) {
            ReduceTiles(picture, tile, target, r, quotient, areas.Areas[i]);
        } else {
            ReduceStraightStrip(picture, tile, target, r, quotient, areas.Areas[i], across, first,
                                last);
        }
    }
    return filled;
}

}  // namespace zova

using namespace zova;

void ReduceSupersampled(const host::Bitmap& source, host::Bitmap& target, std::int32_t factor,
                        std::int32_t divisor) {
    const Reduction r{factor, divisor};
    if (!source.IsEmpty() && CanReduce(target, r)) {
        ReduceArea(source, {}, target, r, Quotients(r, PixelsOf(target)), target.Bounds());
    }
}

void ReduceSupersampledBorder(const host::Bitmap& source, host::Bitmap& target, std::int32_t factor,
                              std::int32_t divisor, std::int32_t band, host::Color fillColor) {
    const Reduction r{factor, divisor};
    if (source.IsEmpty() || !CanReduce(target, r)) return;
    const BorderBand areas = BandOf(target, r, band);
    FillInside(target, areas, fillColor);
    const Quotients quotient(r, PixelsOf(target));
    for (const host::Rect& area : areas.Areas) ReduceArea(source, {}, target, r, quotient, area);
}
