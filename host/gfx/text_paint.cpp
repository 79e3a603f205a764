/*
 * Paints one laid-out line: glyphs first, then the bars over them. Each glyph's image comes from
 * the face its index names in the shaped text, is placed from the line's origin and baseline, and
 * is blended as a colour bitmap, a stack of layers or plain coverage. Positions stay 64-bit until
 * each box is clipped to the area, and the blending loops walk only the clipped box.
 */
#include "host/gfx/text_paint.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "host/gfx/canvas_clip.h"
#include "host/gfx/pixel_fill.h"

namespace host {
namespace {

// Weighted average, rounded to nearest by the 127: under 200, over 0, coverage 128 gives (25400 +
// 127) / 255 = 100. Coverage must not exceed 255, or the unsigned 255 - coverage wraps.
std::uint8_t Mix(std::uint8_t under, std::uint8_t over, std::uint32_t coverage) {
    return static_cast<std::uint8_t>((over * coverage + under * (255 - coverage) + 127) / 255);
}

// Coverage in rgb, at alpha (0..255) of its strength.
void BlendGlyph(Bitmap& bitmap, Rect area, const GlyphImage& glyph, std::int64_t left,
                std::int64_t top, Color rgb, std::uint32_t alpha = 255) {
    const Rect box = ClipBox(left, top, left + glyph.Width, top + glyph.Height, area);
    // Blue first, matching the byte order of the bitmap's three-byte pixels.
    const std::uint8_t colour[3] = {BlueOf(rgb), GreenOf(rgb), RedOf(rgb)};
    for (std::int32_t y = box.Top; y < box.Bottom; ++y) {
        // Points at the glyph's column 0, not the first visible one, hence the x - left index
        // below: with left = -3 and box.Left = 0, reading starts at column 3.
        const std::uint8_t* coverage =
            glyph.Coverage.data() + static_cast<std::size_t>(y - top) * glyph.Width;
        std::uint8_t* pixel = bitmap.Row(y) + 3 * static_cast<std::size_t>(box.Left);
        for (std::int32_t x = box.Left; x < box.Right; ++x, pixel += 3) {
            std::uint32_t a = coverage[x - left];
            if (alpha != 255) a = (a * alpha + 127) / 255;
            if (a == 0) continue;
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = Mix(pixel[channel], colour[channel], a);
            }
        }
    }
}

// A colour glyph keeps its own colours: premultiplied pixels over what is there.
void BlendColourGlyph(Bitmap& bitmap, Rect area, const GlyphImage& glyph, std::int64_t left,
                      std::int64_t top) {
    const Rect box = ClipBox(left, top, left + glyph.Width, top + glyph.Height, area);
    for (std::int32_t y = box.Top; y < box.Bottom; ++y) {
        // Unlike in BlendGlyph, this starts at the first visible column and advances with x.
        const std::uint8_t* source =
            glyph.Colour.data() +
            4 * (static_cast<std::size_t>(y - top) * glyph.Width + (box.Left - left));
        std::uint8_t* pixel = bitmap.Row(y) + 3 * static_cast<std::size_t>(box.Left);
        for (std::int32_t x = box.Left; x < box.Right; ++x, pixel += 3, source += 4) {
            const std::uint32_t keep = 255 - source[3];
            for (int channel = 0; channel < 3; ++channel) {
                // The source already includes its alpha, so only the pixel beneath is scaled. The
                // cap matters only where a channel exceeds its own alpha.
                pixel[channel] = static_cast<std::uint8_t>(std::min<std::uint32_t>(
                    255, source[channel] + (pixel[channel] * keep + 127) / 255));
            }
        }
    }
}

void FillBar(Bitmap& bitmap, Rect area, std::int64_t x0, std::int64_t x1, std::int64_t baseline,
             LineDecoration bar, Color rgb) {
    const std::int64_t top = baseline + bar.Offset;
    FillBox(bitmap, ClipBox(x0, top, x1, top + bar.Thickness, area), rgb);
}

}  // namespace

void PaintShapedLine(Bitmap& bitmap, Rect area, const ScaledFont& font, const ShapedText& text,
                     const ShapedLine& line, std::int64_t x, std::int64_t y,
                     const LineStyle& style) {
    if (!font.Face) return;
    const std::int64_t baseline = y + font.Metrics.Ascent;
    std::shared_ptr<SizedFace> face;
    // An index no valid glyph has, so the first glyph looks its face up. Later lookups happen only
    // when the index changes, since Get() may have to reopen the font file.
    std::size_t faceIndex = text.Faces.size();
    for (const PlacedGlyph& g : line.Glyphs) {
        if (g.Face != faceIndex) {
            faceIndex = g.Face;
            face = faceIndex < text.Faces.size() ? text.Faces[faceIndex].Get() : nullptr;
        }
        if (!face) continue;
        const GlyphImage& glyph = face->GlyphAt(g.Index);
        // Screen rows grow downward while g.Y and Top count upward: baseline 20, g.Y 0, Top 12
        // starts at row 8.
        const std::int64_t left = x + g.X + glyph.Left, top = baseline - g.Y - glyph.Top;
        if (!glyph.Colour.empty()) {
            BlendColourGlyph(bitmap, area, glyph, left, top);
        } else if (!glyph.Layers.empty()) {
            // Later layers cover earlier ones, and each is placed by its own Left and Top.
            for (const GlyphLayer& layer : glyph.Layers) {
                BlendGlyph(bitmap, area, layer.Image, x + g.X + layer.Image.Left,
                           baseline - g.Y - layer.Image.Top,
                           layer.TextColour ? style.Rgb : layer.Rgb, layer.Alpha);
            }
        } else {
            BlendGlyph(bitmap, area, glyph, left, top, style.Rgb);
        }
    }
    for (const UnderlineSpan& u : line.Underlines) {
        FillBar(bitmap, area, x + u.Left, x + u.Right, baseline, font.Underline, style.Rgb);
    }
    const std::int64_t end = x + line.Width;
    if (style.Underline) FillBar(bitmap, area, x, end, baseline, font.Underline, style.Rgb);
    if (style.StrikeOut) FillBar(bitmap, area, x, end, baseline, font.StrikeOut, style.Rgb);
}

}  // namespace host
