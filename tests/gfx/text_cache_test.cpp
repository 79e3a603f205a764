// The text caches stay within their bounds however many sizes and faces are asked for, forget
// what was used longest ago, and never free a face a caller still holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "host/gfx/bitmap.h"
#include "host/gfx/font_lookup.h"
#include "host/gfx/glyph_cache.h"
#include "host/gfx/scaled_font.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"

namespace host {
namespace {

Font SansAt(std::int32_t characterHeight) {
    Font font;
    font.Face = "DejaVu Sans";
    font.Height = -characterHeight;
    return font;
}

// Draws a little text, which measures and rasterises its glyphs.
void Draw(const Font& font) {
    Bitmap bitmap(16, 16);
    Rect r{0, 0, 16, 16};
    DrawTextOnBitmap(bitmap, bitmap.Bounds(), font, "Ag", r, DT_SINGLELINE);
}

class TextCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (ResolvedFontFile(SansAt(11)).empty()) GTEST_SKIP() << "no font installed";
    }
};

// A thousand sizes of 1 to 1,000 pixels, each drawn once: the cache holds a few MiB at any time
// (the budget, and at most the images and FreeType slot of the one size being drawn past it),
// where keeping every size would take hundreds.
TEST_F(TextCacheTest, MemoryStaysBoundedAcrossAThousandSizes) {
    std::size_t most = 0;
    for (std::int32_t height = 1; height <= 1000; ++height) {
        Draw(SansAt(height));
        most = std::max(most, CurrentGlyphCacheUse().Bytes);
    }
    EXPECT_LE(most, 2 * kGlyphCacheBudgetBytes);
    EXPECT_LE(ScaledFontCacheSize(), kScaledFontCacheEntries);
    RecordProperty("most bytes", std::to_string(most));

    // Small sizes again: the big ones go, and the cache is back within its budget.
    for (std::int32_t height = 8; height <= 24; ++height) Draw(SansAt(height));
    EXPECT_LE(CurrentGlyphCacheUse().Bytes, kGlyphCacheBudgetBytes);
}

TEST_F(TextCacheTest, ASizeInUseStaysAndOneHeldOutsideLivesUntilLetGo) {
    const Font everyDay = SansAt(13);
    Draw(everyDay);
    const std::weak_ptr<SizedFace> everyDayFace = ScaleFont(everyDay).Face;
    ScaledFont held = ScaleFont(SansAt(17));
    const std::int32_t heldAdvance = held.Advance(U'W');
    std::weak_ptr<SizedFace> heldFace = held.Face;

    const auto drawMany = [&everyDay](std::int32_t from) {
        for (std::int32_t height = from; height < from + 300; ++height) {
            Draw(SansAt(height));
            Draw(everyDay);
        }
    };
    drawMany(100);
    EXPECT_FALSE(everyDayFace.expired()) << "the size used all along is never the oldest";
    EXPECT_EQ(held.Advance(U'W'), heldAdvance);
    EXPECT_GE(held.Face->Glyph(U'W').Width, 1) << "a held face still draws";
    held = ScaledFont{};
    drawMany(400);
    EXPECT_TRUE(heldFace.expired()) << "once let go, it is forgotten in its turn";
}

// Characters that share a slot of the remembered glyph indices each get their own answer, in
// either order and asked again.
TEST_F(TextCacheTest, CharactersSharingARememberedSlotKeepTheirOwnGlyphs) {
    const std::shared_ptr<SizedFace> face = ScaleFont(SansAt(11)).Face;
    ASSERT_TRUE(face);
    // A, L with stroke and a CJK ideograph are 256 code points apart: DejaVu has the first two.
    const char32_t codes[] = {U'A', 0x141, 0x4E41, 0x141, U'A', 0x4E41};
    for (const char32_t c : codes) {
        const FT_UInt expected = FT_Get_Char_Index(face->File().Face(), c);
        EXPECT_EQ(face->File().GlyphIndex(c), expected) << std::hex << std::uint32_t{c};
        EXPECT_EQ(face->HasGlyphFor(c), expected != 0) << std::hex << std::uint32_t{c};
    }
}

TEST_F(TextCacheTest, ManyFaceNamesKeepTheLookupsBounded) {
    for (int i = 0; i < 1000; ++i) {
        Font font = SansAt(11);
        font.Face = "No Such Face " + std::to_string(i);
        EXPECT_EQ(MeasureText(font, "A").Height, MeasureText(SansAt(11), "A").Height);
    }
    EXPECT_LE(FaceLookupCacheSize(), kFaceLookupCacheEntries);
    EXPECT_LE(ScaledFontCacheSize(), kScaledFontCacheEntries);
}

}  // namespace
}  // namespace host
