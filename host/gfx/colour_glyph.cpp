/*
 * Prepares colour glyphs from two kinds of font data: it resamples a BGRA bitmap to a wanted
 * scale, and it lists the coloured layers that make up a glyph. The two functions share no state.
 */
#include "host/gfx/colour_glyph.h"

#include FT_COLOR_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace host {

void ScaleColourBitmap(const FT_Bitmap& bitmap, double scale, GlyphImage& image) {
    const auto width = static_cast<std::int32_t>(bitmap.width);
    const auto height = static_cast<std::int32_t>(bitmap.rows);
    // An empty bitmap, another pixel format or a scale of 0 or less leaves image exactly as it was
    // passed in.
    if (width <= 0 || height <= 0 || bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || scale <= 0) return;
    image.Width = std::max(1, static_cast<std::int32_t>(std::lround(width * scale)));
    image.Height = std::max(1, static_cast<std::int32_t>(std::lround(height * scale)));
    image.Colour.assign(static_cast<std::size_t>(image.Width) * image.Height * 4, 0);
    const std::size_t pitch = static_cast<std::size_t>(std::abs(bitmap.pitch));
    const auto sourceRow = [&](std::int32_t y) {
        // A negative pitch means the rows are stored bottom-up, so the top row is the last one in
        // the buffer.
        const std::int32_t row = bitmap.pitch < 0 ? height - 1 - y : y;
        return bitmap.buffer + static_cast<std::size_t>(row) * pitch;
    };
    // The source pixels [first, end) under target pixel t of n along a side of size source.
    const auto span = [](std::int32_t t, std::int32_t n, std::int32_t source) {
        // Shrinking 5 pixels to 2 gives [0, 2) and [2, 5), which cover the source without gaps.
        // Enlarging 2 to 5 gives an empty range at t = 1, which the max widens to the single pixel
        // 0, so count below is never zero.
        const std::int32_t first = static_cast<std::int32_t>(std::int64_t{t} * source / n);
        const std::int32_t end = static_cast<std::int32_t>((std::int64_t{t} + 1) * source / n);
        return std::pair(first, std::max(end, first + 1));
    };
    for (std::int32_t y = 0; y < image.Height; ++y) {
        const auto [y0, y1] = span(y, image.Height, height);
        for (std::int32_t x = 0; x < image.Width; ++x) {
            const auto [x0, x1] = span(x, image.Width, width);
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (std::int32_t sy = y0; sy < y1; ++sy) {
                const std::uint8_t* p = sourceRow(sy) + 4 * static_cast<std::size_t>(x0);
                for (std::int32_t sx = x0; sx < x1; ++sx, p += 4) {
                    // The channels can be averaged separately because FreeType's BGRA colours are
                    // premultiplied by alpha, so transparent pixels add no tint.
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            }
            const std::uint32_t count = static_cast<std::uint32_t>((y1 - y0) * (x1 - x0));
            std::uint8_t* out =
                image.Colour.data() + 4 * (static_cast<std::size_t>(y) * image.Width + x);
            for (int c = 0; c < 4; ++c) {
                // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives 2, not
                // 1.
                out[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
            }
        }
    }
}

std::vector<ColourLayer> ColourLayersOf(FT_Face face, std::uint32_t glyphIndex) {
    std::vector<ColourLayer> layers;
    if (!FT_HAS_COLOR(face)) return layers;
    FT_Color* palette = nullptr;
    FT_Palette_Data data;
    const bool hasPalette = FT_Palette_Data_Get(face, &data) == 0 && data.num_palettes > 0 &&
                            FT_Palette_Select(face, 0, &palette) == 0 && palette != nullptr;
    // Without a usable palette this is 0, so the index test in the loop fails for each layer and
    // palette is not read.
    const FT_UShort entries = hasPalette ? data.num_palette_entries : 0;
    // FreeType needs a zeroed iterator to start at the first layer. Layers come bottom to top, and
    // the vector keeps that order.
    FT_LayerIterator iterator{};
    FT_UInt layerGlyph = 0, colourIndex = 0;
    while (FT_Get_Color_Glyph_Layer(face, glyphIndex, &layerGlyph, &colourIndex, &iterator)) {
        ColourLayer layer{layerGlyph, true, 0, 255};
        // FreeType gives index 0xFFFF to a layer meant for the text colour. That value can never
        // be below a 16-bit entry count, so such a layer keeps the default built above, as does
        // one whose index is out of range.
        if (colourIndex < entries) {
            const FT_Color& c = palette[colourIndex];
            layer = ColourLayer{layerGlyph, false, MakeRgb(c.red, c.green, c.blue), c.alpha};
        }
        layers.push_back(layer);
    }
    return layers;
}

}  // namespace host
