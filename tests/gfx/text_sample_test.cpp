// A sheet of captions in the flag combinations and font styles the controls use, written as
// text_sample.png in the test output folder so that a person can look at the rendering.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/gfx/bmp.h"
#include "host/gfx/canvas.h"
#include "host/gfx/text_flags.h"
#include "tests/gfx/pixel_map_support.h"
#include "tests/gfx/text_picture_support.h"

namespace host {
namespace {

using namespace host_test;

constexpr std::int32_t kBoxWidth = 130, kBoxHeight = 40, kGap = 6;
constexpr Color kGapColour = MakeRgb(160, 160, 160);
constexpr Color kFace = MakeRgb(212, 208, 200);

struct Sample {
    std::string Text;
    std::uint32_t Flags;
    Font TextFont;
};

std::vector<Sample> Samples() {
    // DT_VCENTER works only together with DT_SINGLELINE, so the two are kept as one base value.
    const std::uint32_t caption = DT_VCENTER | DT_SINGLELINE;
    Font bold = DejaVu11(), italic = DejaVu11(), lined = DejaVu11(), large = DejaVu11(),
         fallback = DejaVu11(), coloured = DejaVu11();
    bold.Weight = FW_BOLD;
    italic.Italic = true;
    lined.Underline = lined.StrikeOut = true;
    large.Height = -20;
    // No installed font should bear this name, so the lookup has to fall back to another face.
    fallback.Face = "NoSuchFace 123";
    coloured.FontColor = MakeRgb(10, 36, 106);
    return {
        {"Left", caption, DejaVu11()},
        {"Centre", caption | DT_CENTER, DejaVu11()},
        {"Right", caption | DT_RIGHT, DejaVu11()},
        {"Bottom", DT_SINGLELINE | DT_BOTTOM | DT_CENTER, DejaVu11()},
        {"&Underlined prefix && more", caption, DejaVu11()},
        {"A caption far too long for its box", caption | DT_END_ELLIPSIS, DejaVu11()},
        {"Words wrap onto lines in the box", DT_WORDBREAK | DT_CENTER, DejaVu11()},
        {"Bold caption", caption | DT_CENTER, bold},
        {"Italic caption", caption | DT_CENTER, italic},
        {"Underline, strike", caption | DT_CENTER, lined},
        {"Large Ag", caption | DT_CENTER, large},
        {"Fallback \xC3\xA9\xE2\x82\xAC \xFF!", caption | DT_CENTER, fallback},
        {"Highlight colour", caption | DT_CENTER, coloured},
    };
}

// Boxes run left to right in rows of three, with a gap before each. For i = 4, column and row are
// both 1, so left is 6 + 136 = 142, top is 6 + 46 = 52, and the box is {142, 52, 272, 92}.
Rect BoxOf(std::size_t i) {
    constexpr std::int32_t kColumns = 3;
    const std::int32_t column = static_cast<std::int32_t>(i) % kColumns;
    const std::int32_t row = static_cast<std::int32_t>(i) / kColumns;
    const std::int32_t left = kGap + column * (kBoxWidth + kGap);
    const std::int32_t top = kGap + row * (kBoxHeight + kGap);
    return Rect{left, top, left + kBoxWidth, top + kBoxHeight};
}

TEST(TextSample, EveryCaptionLandsInItsBoxAndTheSheetIsWritten) {
    const std::vector<Sample> samples = Samples();
    const Rect last = BoxOf(samples.size() - 1);
    // The factor 3 must match kColumns in BoxOf. With 13 samples the last box is alone in row 4
    // and ends at 230, so the sheet is 414 by 236 and has a gap on every side.
    Bitmap sheet = FilledBitmap(3 * (kBoxWidth + kGap) + kGap, last.Bottom + kGap, kGapColour);
    Canvas canvas(sheet);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        Rect r = BoxOf(i);
        canvas.FillRect(r, kFace);
        canvas.SetFont(samples[i].TextFont);
        canvas.DrawText(samples[i].Text, r, samples[i].Flags);
    }
    // Text that spills out of its box changes a gap pixel. The check is an ASSERT, so the first
    // such pixel ends the test, before the sheet is written, instead of reporting each one.
    for (std::int32_t y = 0; y < sheet.Height(); ++y) {
        for (std::int32_t x = 0; x < sheet.Width(); ++x) {
            bool inBox = false;
            for (std::size_t i = 0; i < samples.size(); ++i) {
                inBox = inBox || BoxOf(i).Contains(x, y);
            }
            if (!inBox) {
                ASSERT_EQ(sheet.GetPixel(x, y), kGapColour) << x << "," << y;
            }
        }
    }
    // The box was filled with kFace before its text was drawn, so one pixel of another colour is
    // enough to show that the caption left ink.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        bool inked = false;
        const Rect box = BoxOf(i);
        for (std::int32_t y = box.Top; y < box.Bottom; ++y) {
            for (std::int32_t x = box.Left; x < box.Right; ++x) {
                inked = inked || sheet.GetPixel(x, y) != kFace;
            }
        }
        EXPECT_TRUE(inked) << samples[i].Text;
    }
    const std::filesystem::path folder = ZOVA_TEST_OUTPUT_DIR;
    // The folder must exist before the picture is written into it.
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(WritePng(sheet, (folder / "text_sample.png").string()));
}

}  // namespace
}  // namespace host
