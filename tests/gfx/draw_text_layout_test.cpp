// What DrawText shows: prefix characters, end ellipses, word breaks and line breaks.
#include <gtest/gtest.h>

#include <string>

#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "tests/gfx/pixel_map_support.h"
#include "tests/gfx/text_picture_support.h"

namespace host {
namespace {

using namespace host_test;

// Each test compares two pictures or checks a measured size. ShowsAs draws the text under test and
// a plainer text that should look the same, then compares the pixels, so the expected side leans
// on simpler DrawText behaviour that other tests pin down. CalcWidth goes through DT_CALCRECT, and
// Shortened works out the ellipsis text independently from measured widths. The box is as large as
// the default bitmap, so the rectangle and the picture edge coincide unless a test passes its own
// sizes.
const Rect kBox{0, 0, 75, 25};
constexpr std::uint32_t kCaption = DT_VCENTER | DT_SINGLELINE;

// Both drawings use the same rectangle and bitmap size, so alignment and clipping affect them
// equally and only the text and flags can make a difference.
testing::AssertionResult ShowsAs(std::string_view text, Rect r, std::uint32_t flags,
                                 std::string_view shown, std::uint32_t shownFlags,
                                 Size size = {75, 25}) {
    const DrawnText drawn = DrawText(text, r, flags, size);
    const DrawnText expected = DrawText(shown, r, shownFlags, size);
    return SamePicture(drawn.Picture, expected.Picture, kInkLegend, "draw_text_layout");
}

// The rectangle starts at x = 0, so the right edge that DT_CALCRECT writes back is the width
// itself.
std::int32_t CalcWidth(std::string_view text, std::uint32_t flags, std::int32_t width = 75) {
    return DrawText(text, Rect{0, 0, width, 25}, flags | DT_CALCRECT).R.Right;
}

TEST(DrawTextPrefix, AmpersandsAreRemovedEscapedOrKeptAsGdiDoes) {
    // The left text goes through prefix handling, the right one is the literal text whose width it
    // must have. A pair gives one '&', so "&&&&" measures like "&&".
    const std::pair<std::string_view, std::string_view> measuredLike[] = {
        {"A&&bc", "A&bc"}, {"&Abc", "Abc"}, {"Abc&", "Abc&"}, {"&&&&", "&&"}, {"&", "&"}};
    for (const auto& [text, literal] : measuredLike) {
        EXPECT_EQ(CalcWidth(text, kCaption), TextWidth(literal)) << text;
    }
    // Pins the number itself, so the loop above cannot pass on two equally wrong widths: A 8, & 9,
    // b 7 and c 6 make 30.
    EXPECT_EQ(CalcWidth("A&&bc", kCaption), 30);
    EXPECT_EQ(CalcWidth("A&&bc", kCaption | DT_NOPREFIX), TextWidth("A&&bc"));
    // "&&" is one '&' that is not underlined; a lone trailing '&' is drawn.
    EXPECT_TRUE(ShowsAs("A&&bc", kBox, kCaption, "A&bc", kCaption | DT_NOPREFIX));
    // The trailing '&' has no character after it to underline, so it must look just like the
    // unprocessed text.
    EXPECT_TRUE(ShowsAs("Abc&", kBox, kCaption, "Abc&", kCaption | DT_NOPREFIX));
    EXPECT_TRUE(ShowsAs("A&&b&c", kBox, kCaption | DT_NOPREFIX, "A&&b&c", kCaption | DT_NOPREFIX));
}

TEST(DrawTextPrefix, UnderlinesTheNextCharacterOneRowBelowTheBaseline) {
    // The cell is at y = 6 and the ascent is 10: the underline is row 17, from the character's
    // left edge for its advance less one pixel.
    struct Case {
        std::string_view Text;
        std::string_view Plain;
        std::int32_t From;
        std::int32_t Length;
    };
    // With advances A 8, b 7 and c 6, the underlines cover x = 0 to 6, 8 to 13 and 15 to 19.
    const Case cases[] = {
        {"&Abc", "Abc", 0, TextWidth("A") - 1},
        {"A&bc", "Abc", TextWidth("A"), TextWidth("b") - 1},
        {"Ab&c", "Abc", TextWidth("Ab"), TextWidth("c") - 1},
    };
    // These two pin the derived columns to fixed numbers, so an error in the measuring helper does
    // not silently move the expected underline.
    ASSERT_EQ(cases[1].From, 8);
    ASSERT_EQ(cases[1].Length, 6);
    for (const Case& c : cases) {
        Bitmap expected = DrawText(c.Plain, kBox, kCaption).Picture;
        // The expected picture is the text without its '&' plus a hand-drawn line, which also
        // proves that the prefix shifts no glyph.
        for (std::int32_t x = c.From; x < c.From + c.Length; ++x) expected.SetPixel(x, 17, kInk);
        EXPECT_TRUE(SamePicture(DrawText(c.Text, kBox, kCaption).Picture, expected, kInkLegend,
                                "draw_text_prefix_underline"))
            << c.Text;
    }
}

// The ellipsis rule worked from measured widths: the whole text when it fits, else the longest
// leading part p with width(p + "...") <= width, followed by "...".
std::string Shortened(const std::string& text, std::int32_t width) {
    // A text exactly as wide as the space counts as fitting and gets no dots.
    if (TextWidth(text) <= width) return text;
    std::string kept;
    for (char c : text) {
        // The dots are counted before a character is accepted. "Abcdefghijkl" at 40 keeps "Abcd",
        // since 28 + 12 is exactly 40, and stops at 'e'. If not even the first character fits, the
        // result is "..." alone, which may be wider than the width.
        if (TextWidth(kept + c + "...") > width) break;
        kept += c;
    }
    return kept + "...";
}

TEST(DrawTextEllipsis, ReproducesGdisExamples) {
    struct Case {
        std::string_view Text;
        std::int32_t Width;
        std::string_view Shown;
    };
    // The widths sit on the boundaries: "Abcd..." needs 40, so 39 drops the 'd'; "Abc" needs 21,
    // so 20 leaves only "A...", which is 8 + 12. In the last case the '&' takes no width and its
    // underline must survive the shortening.
    const Case cases[] = {
        {"Abcdefghijkl", 40, "Abcd..."},
        {"Abcdefghijkl", 39, "Abc..."},
        {"Abc", 21, "Abc"},
        {"Abc", 20, "A..."},
        {"Abcdef", 10, "..."},
        {"&Abcdefghijkl", 40, "&Abcd..."},
    };
    for (const Case& c : cases) {
        const Rect r{0, 0, c.Width, 25};
        EXPECT_TRUE(ShowsAs(c.Text, r, kCaption | DT_END_ELLIPSIS, c.Shown, kCaption))
            << c.Text << " W=" << c.Width;
    }
    // Measuring reports the shortened text, not the full one.
    EXPECT_EQ(CalcWidth("Abcdefghijkl", kCaption | DT_END_ELLIPSIS, 40), 40);
    EXPECT_EQ(CalcWidth("Abcdef", kCaption | DT_END_ELLIPSIS, 10), 12);  // "..." alone, clipped
    // Zero width still counts as a space to fit into and gives the dots, unlike the inverted
    // rectangle below.
    EXPECT_EQ(CalcWidth("Abcdef", kCaption | DT_END_ELLIPSIS, 0), 12);
    // With R < L there is nothing to fit into, and the text is drawn and measured whole.
    const Rect inverted{10, 0, 5, 30};
    EXPECT_EQ(DrawText("abcdef", inverted, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT).R,
              (Rect{10, 0, 48, 13}));
    // DT_NOCLIP is set on both sides because the rectangle has a negative width and so offers no
    // area to clip to.
    EXPECT_TRUE(ShowsAs("abcdef", inverted, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP, "abcdef",
                        DT_SINGLELINE | DT_NOCLIP));
}

TEST(DrawTextEllipsis, ShortensToFitEveryWidthKeepingSpacesAndAligningTheResult) {
    for (const std::string text : {"Abcdefghijkl", "Abc defgh ij", "Wm i"}) {
        // Runs from far too narrow to one pixel wider than the text, so it crosses each point
        // where one more character fits as well as the exact fit.
        for (std::int32_t width = 1; width <= TextWidth(text) + 1; ++width) {
            const std::string shown = Shortened(text, width);
            for (const std::uint32_t align : {DT_LEFT, DT_CENTER, DT_RIGHT}) {
                // The left edge of 4 keeps the text off x = 0, so a position computed without the
                // rectangle's left edge would show.
                const Rect r{4, 0, 4 + width, 25};
                const std::uint32_t flags = kCaption | align;
                // Both sides share the alignment, so centred and right-aligned text must be placed
                // by its shortened width, not by the full one.
                ASSERT_TRUE(ShowsAs(text, r, flags | DT_END_ELLIPSIS, shown, flags | DT_NOPREFIX))
                    << text << " W=" << width << " align=" << align << " shown=" << shown;
            }
            const std::int32_t measured = CalcWidth(text, kCaption | DT_END_ELLIPSIS, width);
            EXPECT_EQ(measured, TextWidth(shown));
            // Only the bare dots may be wider than the space.
            EXPECT_TRUE(measured <= width || shown == "...") << text << " W=" << width;
        }
    }
    // Checks the helper itself: a space before the dots is kept when it fits, not trimmed.
    EXPECT_EQ(Shortened("Abc defgh ij", TextWidth("Abc ...")), "Abc ...");
}

TEST(DrawTextWordBreak, BreaksAtSpacesIntoLinesStackedByTheLineHeight) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    const std::int32_t width = 60;
    // The height of 200 leaves room for all the lines, so the returned height gives the line count
    // at 13 rows each.
    const DrawnText measured = DrawText(text, Rect{0, 0, width, 200}, DT_WORDBREAK | DT_CALCRECT);
    const std::int32_t lines = measured.Result / 13;
    EXPECT_EQ(measured.Result % 13, 0);
    EXPECT_GE(lines, 4);
    EXPECT_LE(measured.R.Right, width);
    // The bitmap is 20 pixels wider than the rectangle, which leaves room for ink past the wrap
    // width to show up.
    const DrawnText drawn = DrawText(text, Rect{0, 0, width, 200}, DT_WORDBREAK, {80, 200});
    EXPECT_TRUE(Inside(InkBox(drawn.Picture), Rect{0, 0, width, lines * 13}));
    // Every line holds ink: no line is empty and none is left out.
    for (std::int32_t line = 0; line < lines; ++line) {
        bool inked = false;
        for (std::int32_t y = line * 13; y < line * 13 + 13; ++y) {
            for (std::int32_t x = 0; x < width; ++x)
                inked = inked || drawn.Picture.GetPixel(x, y) != kWhite;
        }
        EXPECT_TRUE(inked) << "line " << line;
    }
}

TEST(DrawTextLines, LineBreaksStartNewLinesUnlessSingleLine) {
    const Rect r{0, 0, 75, 60};
    // Two lines of 13. Below, "\r\n" counts as one break and a lone '\r' as another, which makes
    // three lines and 39.
    EXPECT_EQ(DrawText("Abc\nAbc", r, DT_CALCRECT).Result, 26);
    EXPECT_EQ(DrawText("Abc\r\nAbc\rAbc", r, DT_CALCRECT).Result, 39);
    // A break at the very end opens no further line, yet in "\n\n" each break ends an empty line
    // that still takes its 13 rows.
    EXPECT_EQ(DrawText("Abc\n", r, DT_CALCRECT).Result, 13);
    EXPECT_EQ(DrawText("\n\n", r, DT_CALCRECT).Result, 26);
    // Empty text has no line, but the result is still one line's height; a single line is there
    // even when empty.
    EXPECT_EQ(DrawText("", r, DT_CALCRECT).R, (Rect{0, 0, 0, 0}));
    EXPECT_EQ(DrawText("", r, DT_CALCRECT).Result, 13);
    EXPECT_EQ(DrawText("", r, DT_CALCRECT | DT_SINGLELINE).R, (Rect{0, 0, 0, 13}));
    // The second line is the first one moved down by the line height.
    Bitmap twice = DrawText("Abc", r, DT_TOP, {75, 60}).Picture;
    const Bitmap lower = DrawText("Abc", Rect{0, 13, 75, 60}, DT_TOP, {75, 60}).Picture;
    for (std::int32_t y = 13; y < 60; ++y) {
        for (std::int32_t x = 0; x < 75; ++x) {
            // Only inked pixels are copied, so the white around the second line cannot erase
            // anything already in the picture.
            if (lower.GetPixel(x, y) != kWhite) twice.SetPixel(x, y, lower.GetPixel(x, y));
        }
    }
    EXPECT_TRUE(SamePicture(DrawText("Abc\r\nAbc", r, DT_TOP, {75, 60}).Picture, twice, kInkLegend,
                            "draw_text_two_lines"));
    // On a single line, breaks show nothing and take no room.
    EXPECT_EQ(CalcWidth("Abc\nAbc", DT_SINGLELINE), 2 * 21);
    EXPECT_TRUE(ShowsAs("Abc\r\nAbc", kBox, kCaption, "AbcAbc", kCaption));
}

TEST(DrawTextUtf8, IllFormedTextIsDrawnWithReplacementsAndNothingElse) {
    // In turn: a two-byte sequence cut short, a code point above U+10FFFF, an encoded surrogate
    // followed by 'b', and two bytes that never occur in UTF-8. The 'b' is a separate literal
    // because it is a hex digit and would otherwise become part of the "\x80" escape.
    for (const std::string text : {"A\xC3", "\xF4\x90\x80\x80",
                                   "\xED\xA0\x80"
                                   "b",
                                   "\xFF\xFE"}) {
        EXPECT_EQ(CalcWidth(text, kCaption), TextWidth(text));
        EXPECT_FALSE(InkBox(DrawText(text, kBox, kCaption).Picture).IsEmpty());
    }
    // The cut-off lead byte becomes exactly one U+FFFD, whose UTF-8 form is EF BF BD.
    EXPECT_TRUE(ShowsAs("A\xC3", kBox, kCaption, "A\xEF\xBF\xBD", kCaption));
}

}  // namespace
}  // namespace host
