// Font lookup, sizes and metrics, and text extents.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>

#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "tests/gfx/pixel_map_support.h"
#include "tests/gfx/text_picture_support.h"

namespace host {
namespace {

using namespace host_test;

// Checks which font file a requested face resolves to, and the metrics and text widths that follow
// from it. Many expectations are exact pixel numbers or file names, so they hold only where the
// DejaVu and Liberation fonts are installed. Files are compared by the end of their path, which
// leaves the font directory open; the leading slash in the tails keeps a longer file name with the
// same ending from matching. Tests start from DejaVu11 or a plain Font and change one property at
// a time, so a difference can be traced to that property.
bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The face is a std::string rather than a C string, so names with an embedded NUL arrive whole.
Font WithFace(std::string face) {
    Font font = DejaVu11();
    font.Face = std::move(face);
    return font;
}

TEST(TextMetrics, DejaVuSansAtCharacterHeight11HasGdisRecordedMetricsAndWidths) {
    const Font font = DejaVu11();
    // An assertion, not an expectation: the numbers below mean nothing for another font, so the
    // test stops here if the lookup gives one.
    ASSERT_TRUE(EndsWith(ResolvedFontFile(font), "/DejaVuSans.ttf")) << ResolvedFontFile(font);
    const TextMetrics m = GetTextMetrics(font);
    EXPECT_EQ(m.Height, 13);
    EXPECT_EQ(m.Ascent, 10);
    EXPECT_EQ(m.Descent, 3);
    EXPECT_EQ(m.InternalLeading, 2);
    EXPECT_EQ(m.AverageCharWidth, 6);
    // The differences give single advances: b is 15 - 8 = 7 and c is 21 - 15 = 6. "A&bc" is 30 -
    // 21 = 9 wider than "Abc", so the ampersand is measured as a character and not dropped as a
    // mnemonic prefix.
    const std::pair<std::string_view, int> widths[] = {
        {"Abc", 21}, {"A", 8}, {"Ab", 15}, {"...", 12}, {"A&bc", 30}};
    for (const auto& [text, width] : widths) {
        EXPECT_EQ(MeasureText(font, text), (Size{width, 13})) << text;
    }
}

TEST(FontLookup, AFaceNoFontHasGivesTheSansSerifDefault) {
    const Font sans = WithFace("sans-serif");
    // The last two names extend faces that the next test maps to the condensed font. Landing on
    // the default instead shows that a name has to match as a whole, not by its beginning.
    for (const char* face : {"NoSuchFace 123", "MS Sans Serif Bold", "Tahoma2"}) {
        const Font font = WithFace(face);
        EXPECT_EQ(ResolvedFontFile(font), ResolvedFontFile(sans)) << face;
        const TextMetrics a = GetTextMetrics(font), b = GetTextMetrics(sans);
        EXPECT_EQ(std::tie(a.Height, a.Ascent, a.Descent, a.InternalLeading, a.AverageCharWidth),
                  std::tie(b.Height, b.Ascent, b.Descent, b.InternalLeading, b.AverageCharWidth))
            << face;
        EXPECT_EQ(TextWidth("Quick brown fox", font), TextWidth("Quick brown fox", sans)) << face;
    }
    // Pins the default itself; the comparisons above would also pass if both sides resolved to the
    // same wrong file.
    EXPECT_TRUE(EndsWith(ResolvedFontFile(sans), "/DejaVuSans.ttf"));
}

TEST(FontLookup, TheWindowsUiFacesAndTheDefaultFontAreDejaVuSansCondensedInTheSameCell) {
    // The two spellings of MS Sans Serif differ only in case and must give the same file.
    for (const char* face : {"MS Sans Serif", "ms sans serif", "Microsoft Sans Serif",
                             "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma", "System", ""}) {
        Font font;
        font.Face = face;
        EXPECT_TRUE(EndsWith(ResolvedFontFile(font), "/DejaVuSansCondensed.ttf"))
            << face << ": " << ResolvedFontFile(font);
        font.Weight = FW_BOLD;
        EXPECT_TRUE(EndsWith(ResolvedFontFile(font), "/DejaVuSansCondensed-Bold.ttf")) << face;
        // The weight goes back to normal first, otherwise the italic request would ask for a bold
        // oblique face.
        font.Weight = FW_NORMAL;
        font.Italic = true;
        EXPECT_TRUE(EndsWith(ResolvedFontFile(font), "/DejaVuSansCondensed-Oblique.ttf")) << face;
    }
    // The default font keeps the 13-pixel cell the forms are laid out for, and is narrower than
    // DejaVu Sans.
    const TextMetrics m = GetTextMetrics(Font{});
    // A cell of 13 less 2 of internal leading is a character height of 11, the same as DejaVu11
    // gives.
    EXPECT_EQ(std::tie(m.Height, m.Ascent, m.Descent, m.InternalLeading), std::tuple(13, 10, 3, 2));
    EXPECT_EQ(TextWidth("TzCheckBox1 Transparent", Font{}), 128);
    EXPECT_EQ(TextWidth("TzCheckBox1 Transparent"), 149);
}

TEST(FontLookup, TheCommonWindowsTextFacesAreTheirLiberationCounterparts) {
    const std::pair<const char*, const char*> faces[] = {
        {"Arial", "/LiberationSans-Regular.ttf"},
        {"Helvetica", "/LiberationSans-Regular.ttf"},
        {"Times New Roman", "/LiberationSerif-Regular.ttf"},
        {"Courier New", "/LiberationMono-Regular.ttf"},
    };
    for (const auto& [face, file] : faces) {
        EXPECT_TRUE(EndsWith(ResolvedFontFile(WithFace(face)), file))
            << face << ": " << ResolvedFontFile(WithFace(face));
    }
    // A free face named by its own name stays that face.
    EXPECT_TRUE(EndsWith(ResolvedFontFile(WithFace("DejaVu Sans")), "/DejaVuSans.ttf"));
    EXPECT_TRUE(
        EndsWith(ResolvedFontFile(WithFace("Liberation Sans")), "/LiberationSans-Regular.ttf"));
}

// The explicit length of 17 counts 12 letters and spaces, the NUL and "Sans"; without it the
// string constructor would stop at the NUL and the test would lose its point.
TEST(FontLookup, FaceNamesAreReadAsLogfontHoldsThem) {
    // Up to the first NUL: what follows it is not part of the name.
    EXPECT_TRUE(EndsWith(ResolvedFontFile(WithFace(std::string("DejaVu Serif\0Sans", 17))),
                         "/DejaVuSerif.ttf"));
    // Names longer than LOGFONT's field, or not UTF-8, still find a face.
    for (const std::string& face :
         {std::string(300, 'x'), std::string("DejaVu Serif") + std::string(40, ' '),
          std::string("\xFF\xFE\xC3"), std::string(31, '\xE2')}) {
        // Which face comes back is left open for these names; only a usable file and a positive
        // width are required. LOGFONT's field holds 31 characters and a NUL, so the string of 31
        // bytes just fits, but each byte starts a UTF-8 sequence that is never completed.
        EXPECT_FALSE(ResolvedFontFile(WithFace(face)).empty());
        EXPECT_GT(TextWidth("Abc", WithFace(face)), 0);
    }
}

TEST(FontLookup, BoldAndItalicUseTheFacesOfTheFamily) {
    Font bold = DejaVu11(), italic = DejaVu11();
    bold.Weight = FW_BOLD;
    italic.Italic = true;
    EXPECT_TRUE(EndsWith(ResolvedFontFile(bold), "/DejaVuSans-Bold.ttf"));
    EXPECT_TRUE(EndsWith(ResolvedFontFile(italic), "/DejaVuSans-Oblique.ttf"));
    EXPECT_GT(TextWidth("Quick brown fox", bold), TextWidth("Quick brown fox"));
}

// The ink of "I" drawn in font: leftmost ink column of its top and bottom rows.
std::pair<std::int32_t, std::int32_t> StemEdges(const Font& font) {
    const DrawnText drawn = DrawText("I", Rect{2, 0, 40, 25}, DT_SINGLELINE, {40, 25}, font);
    const Rect ink = InkBox(drawn.Picture);
    std::pair<std::int32_t, std::int32_t> edges{-1, -1};
    // Scanning from right to left lets the last match win, which leaves the leftmost ink column in
    // each edge. Any colour other than white counts, so partly covered pixels are ink too.
    for (std::int32_t x = ink.Right - 1; x >= ink.Left; --x) {
        if (drawn.Picture.GetPixel(x, ink.Top) != 0xFFFFFF) edges.first = x;
        if (drawn.Picture.GetPixel(x, ink.Bottom - 1) != 0xFFFFFF) edges.second = x;
    }
    return edges;
}

TEST(FontLookup, AFamilyWithoutBoldOrItalicGetsThemSynthesised) {
    Font regular = WithFace("Noto Mono");
    regular.Height = -20;
    // If the family is missing, the lookup falls back to another file, whose real bold or italic
    // would defeat the checks below.
    if (!EndsWith(ResolvedFontFile(regular), "/NotoMono-Regular.ttf")) {
        GTEST_SKIP() << "Noto Mono, a family with one upright face, is not installed";
    }
    Font bold = regular, italic = regular;
    bold.Weight = FW_BOLD;
    italic.Italic = true;
    // The same file for all three styles means that the differences measured below come from
    // synthesis and not from another face.
    EXPECT_EQ(ResolvedFontFile(bold), ResolvedFontFile(regular));
    EXPECT_EQ(ResolvedFontFile(italic), ResolvedFontFile(regular));
    // Emboldening widens every glyph by a whole pixel at this size and the advance with it.
    EXPECT_EQ(TextWidth("MMMM", bold), TextWidth("MMMM", regular) + 4);
    // The width above covers measuring; this compares drawn ink, so the glyph itself must be wider
    // and not just its advance.
    EXPECT_GT(
        InkBox(DrawText("M", Rect{0, 0, 40, 25}, DT_SINGLELINE, {40, 25}, bold).Picture).Width(),
        InkBox(DrawText("M", Rect{0, 0, 40, 25}, DT_SINGLELINE, {40, 25}, regular).Picture)
            .Width());
    // The slanted stem leans right: its top starts further right than its foot.
    const auto upright = StemEdges(regular), slanted = StemEdges(italic);
    EXPECT_EQ(upright.first, upright.second);
    // The top has to start at least two pixels further right; a difference of one pixel does not
    // count as a slant.
    EXPECT_GT(slanted.first, slanted.second + 1);
}

TEST(FontSize, HeightFollowsTheLogfontConvention) {
    // A negative height asks for the character height, which is the cell without its internal
    // leading: -11 gives 13 - 2 = 11.
    for (const std::int32_t h : {-6, -8, -11, -13, -16, -24, -40}) {
        const TextMetrics m = GetTextMetrics(Font{.Face = "DejaVu Sans", .Height = h});
        EXPECT_EQ(m.Height - m.InternalLeading, -h) << h;
        EXPECT_EQ(m.Ascent + m.Descent, m.Height) << h;
    }
    // A positive height asks for the whole cell, so 13 gives a Height of 13, leading included.
    for (const std::int32_t h : {6, 9, 13, 16, 20, 31, 50}) {
        const TextMetrics m = GetTextMetrics(Font{.Face = "DejaVu Sans", .Height = h});
        EXPECT_EQ(m.Height, h);
        EXPECT_EQ(m.Ascent + m.Descent, m.Height) << h;
    }
    // Zero selects the default size, which gives the same 13-pixel cell and the same 21 pixels for
    // "Abc" as a height of -11.
    const Font byDefault{.Face = "DejaVu Sans", .Height = 0};
    EXPECT_EQ(GetTextMetrics(byDefault).Height, GetTextMetrics(DejaVu11()).Height);
    EXPECT_EQ(TextWidth("Abc", byDefault), 21);
}

TEST(FontSize, AbsurdHeightsGiveSaneMetricsAndDrawSafely) {
    // INT_MIN cannot be negated in int32, while INT_MIN + 1 can, so both sides of that limit are
    // covered.
    for (const std::int32_t h : {INT_MIN, INT_MIN + 1, -100000, -1, 1, 100000, INT_MAX}) {
        Font font = DejaVu11();
        font.Height = h;
        const TextMetrics m = GetTextMetrics(font);
        EXPECT_GT(m.Height, 0) << h;
        EXPECT_GT(m.Ascent, 0) << h;
        EXPECT_LE(m.Height, 4096) << h;
        // Zero is allowed, as tiny glyphs may round to no advance; a negative sum would point to
        // overflow.
        EXPECT_GE(TextWidth("Abc", font), 0) << h;
        // Nothing is asserted about the picture: the call only has to return for each height.
        DrawText("Abc", Rect{0, 0, 30, 20}, DT_SINGLELINE | DT_VCENTER, {30, 20}, font);
    }
}

TEST(MeasureText, SumsAdvancesWithoutKerningAndMeasuresBadBytesAsReplacements) {
    // AV and To are pairs that fonts commonly kern, so applied kerning would make them narrower
    // than the sum of their letters.
    EXPECT_EQ(TextWidth("AV"), TextWidth("A") + TextWidth("V"));
    EXPECT_EQ(TextWidth("To"), TextWidth("T") + TextWidth("o"));
    // Empty text has no width but keeps the full line height.
    EXPECT_EQ(MeasureText(DejaVu11(), ""), (Size{0, 13}));
    // The tab and the control character add no width.
    EXPECT_EQ(TextWidth("A\tb\x01"), TextWidth("Ab"));
    // These three bytes are U+FFFD in UTF-8, the width expected for each malformed sequence below.
    const std::int32_t replacement = TextWidth("\xEF\xBF\xBD");
    EXPECT_GT(replacement, 0);
    EXPECT_EQ(TextWidth("\xFF"), replacement);
    EXPECT_EQ(TextWidth("A\xC3"), TextWidth("A") + replacement);
    // The literal is split because A is a hex digit and would otherwise join the \x82 escape. The
    // two bytes of the cut-off sequence count as one replacement together, and the A after them is
    // still measured.
    EXPECT_EQ(TextWidth("\xE2\x82"
                        "A"),
              replacement + TextWidth("A"));
}

}  // namespace
}  // namespace host
