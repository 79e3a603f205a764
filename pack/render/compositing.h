#pragma once
// Operations on 24-bit bitmaps that the painters combine into a control's picture: mixing two
// cached looks by a percentage (the visible part of every fade), greying and colouring a small
// bitmap, averaging a supersampled picture back down (the second half of the anti-aliasing), and
// putting a finished picture on the window in one step.
//
// Every operation does nothing when a bitmap it needs is empty, and clips whatever rectangle,
// size, factor or divisor it is given: nothing is read or written outside a bitmap, nothing
// divides by zero, and channels that would run past 0..255 are clamped.

#include <cstdint>
#include <functional>
#include <memory>

#include "host/gfx/bitmap.h"
#include "host/gfx/canvas.h"
#include "host/gfx/color.h"
#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

// Copies the whole of base into target with base's top-left pixel at rect's top-left corner
// (nothing when base is target itself), then, when percent > 0, blends overlay over rect by
// min(percent, 100). Nothing happens when any of the three bitmaps is empty.
void ComposeBackground(host::Bitmap& target, const host::Bitmap& base, const host::Bitmap& overlay,
                       host::Rect rect, std::int32_t percent);

// Mixes overlay into rect of target, overlay's top-left pixel on rect's top-left corner: every
// channel becomes Round(target * a + overlay * b) with a = (100 - percent) / 100 and b = 1 - a
// in double precision, halves rounding to even. 0 leaves target as it was, 100 gives the
// overlay exactly; values outside 0..100 extrapolate, clamped to 0..255. Only pixels inside
// rect, target and overlay change; overlay may be target itself.
void BlendBitmap(host::Bitmap& target, const host::Bitmap& overlay, host::Rect rect,
                 std::int32_t percent);

// Every pixel becomes its grey g = (R + G + B) div 3 lifted by the tint, channel by channel,
// at most 255: black becomes the tint, white stays white.
void TintGrayBitmap(host::Bitmap& bitmap, host::Color tint);

// Each target pixel becomes, per channel, the sum of its factor x factor block of source
// (columns tx * factor onward, rows ty * factor onward) div divisor. With divisor =
// factor * factor that is the block's mean, rounded down. Target pixels whose block does not
// lie wholly inside source keep their colour; a factor below 1 or a divisor of 0 does nothing.
void ReduceSupersampled(const host::Bitmap& source, host::Bitmap& target, std::int32_t factor,
                        std::int32_t divisor);

// The same for the edge band of target only, with its inside filled with fillColor: band below
// 1 becomes factor, then band is halved (B); pixels with B <= tx < width - B and
// B <= ty < height - B get fillColor, every other pixel the block value. When 2 * B reaches the
// width or the height, every pixel is reduced.
void ReduceSupersampledBorder(const host::Bitmap& source, host::Bitmap& target, std::int32_t factor,
                              std::int32_t divisor, std::int32_t band, host::Color fillColor);

namespace zova {

// A supersampled picture drawn piece by piece instead of held whole: given a tile and the
// picture's pixel that the tile's top-left pixel stands for, it paints every pixel of the tile
// as the whole picture has it there. The tile holds whatever an earlier piece left in it.
using TzSupersampledPicture = std::function<void(host::Bitmap& tile, host::Point origin)>;

// ReduceSupersampled of a picture factor times target's size that is never made whole: area
// (target pixels, clipped to target) is reduced from tiles of a bounded size, so that a target
// of any size can be built; each pixel gets the same value as from the whole picture.
void ReduceSupersampledTiles(const TzSupersampledPicture& picture, host::Bitmap& target,
                             std::int32_t factor, std::int32_t divisor, host::Rect area);

// ReduceSupersampledBorder in the same way: only the edge band of the picture is ever drawn.
// Returns the inside it filled with fillColor (target pixels; empty when none).
host::Rect ReduceSupersampledBorderTiles(const TzSupersampledPicture& picture, host::Bitmap& target,
                                         std::int32_t factor, std::int32_t divisor,
                                         std::int32_t band, host::Color fillColor);

// ReduceSupersampledBorderTiles of a picture whose sides are straight: its factor-wide columns
// are all alike from column straight.Width to width - straight.Width - 1 within the band's top
// and bottom rows, and its factor-high rows all alike from row straight.Height to height -
// straight.Height - 1 within the band's left and right columns (target pixels). The tiles
// cover only the parts outside those runs and one column or row of each run, which is copied
// along it; each pixel gets the same value as from ReduceSupersampledBorderTiles, and the
// inside filled with fillColor comes back the same.
host::Rect ReduceSupersampledFrameTiles(const TzSupersampledPicture& picture, host::Bitmap& target,
                                        std::int32_t factor, std::int32_t divisor,
                                        std::int32_t band, host::Color fillColor,
                                        host::Size straight);

}  // namespace zova

// Copies bitmap onto destination with its top-left pixel at logical (0, 0) — opaquely, or
// leaving out the pixels equal to transparentColor (resolved) — then frees it: bitmap is null
// afterwards. A null bitmap draws nothing. A bitmap of the destination's density is taken as
// device pixels and copied one for one from the device pixel of logical (0, 0); another is
// placed by its logical size.
void OutputAndFreeBitmap(std::unique_ptr<host::Bitmap>& bitmap, host::Canvas& destination,
                         bool transparent, host::Color transparentColor);

ZOVA_PUBLIC_END
