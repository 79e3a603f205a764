// The style check: a style that breaks one rule gets the findings of that rule, naming the
// style-file fields they are about; a good style and the sample styles get none.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/gfx/color.h"
#include "pack/style/contrast.h"
#include "pack/style/style.h"
#include "pack/style/style_check.h"
#include "pack/style/style_file.h"
#include "pack/style/style_file_fields.h"

namespace {

using host::MakeRgb;
using FieldList = std::vector<std::string_view>;

// Light looks, dark captions and a dark mark: every rule holds.
std::unique_ptr<TzStyle> GoodStyle() {
    // Each case breaks this style in one respect, so it must give no findings itself; the
    // "nothing" case checks that.
    auto style = NewTzStyle();
    TzColorScheme& s = *style->ControlScheme;
    zova::SetNormalStartColor(s, MakeRgb(255, 255, 255));
    zova::SetNormalEndColor(s, MakeRgb(235, 235, 235));
    zova::SetHotStartColor(s, MakeRgb(255, 255, 255));
    zova::SetHotEndColor(s, MakeRgb(215, 228, 250));
    zova::SetDownStartColor(s, MakeRgb(200, 210, 225));
    zova::SetDownEndColor(s, MakeRgb(240, 244, 250));
    // This blue is far enough from the caption colour to tell the hot look apart by itself, which
    // the last of the hot look cases relies on.
    zova::SetHotTextColor(s, MakeRgb(0, 0, 160));
    style->MarkColor = MakeRgb(0, 100, 0);
    // The default is 0, which would leave the hot text colour out of the check.
    style->HotTrack = 1;
    return style;
}

std::vector<FieldList> FindingFields(const TzStyle& style) {
    std::vector<FieldList> fields;
    // The order of the findings is kept, so the cases compare order as well as content. The views
    // are copied out of a list that ends with the loop, so the names they point to must outlive
    // it.
    for (const zova::TzStyleFinding& finding : zova::CheckStyle(style))
        fields.push_back(finding.Fields);
    return fields;
}

struct Case {
    const char* Breaks;
    std::function<void(TzStyle&)> Change;
    std::vector<FieldList> Expected;
};

const FieldList kNormal = {"NormalStartColor", "NormalEndColor"};

// The list is taken by value, so the insert leaves kNormal and the other shared lists as they are.
// The text or mark colour comes first, then the two ends of the look it is drawn on.
FieldList With(std::string_view first, FieldList rest) {
    rest.insert(rest.begin(), first);
    return rest;
}

std::vector<Case> Cases() {
    // A light caption fails on all three looks and once more by itself, hence four findings. A
    // light hot text fails on the hot and pressed looks only, as the normal look shows FontColor.
    // INT_MIN has no positive counterpart in an int, so the smallest height also runs the check
    // where a plain negation would overflow.
    const FieldList hot = {"HotStartColor", "HotEndColor"};
    const FieldList down = {"DownStartColor", "DownEndColor"};
    return {
        {"nothing", [](TzStyle&) {}, {}},
        {"light captions on every look",
         [](TzStyle& s) { s.Font.FontColor = MakeRgb(200, 200, 200); },
         {With("FontColor", kNormal),
          With("FontColor", hot),
          With("FontColor", down),
          {"FontColor"}}},
        {"a light hot-tracked caption",
         [](TzStyle& s) { zova::SetHotTextColor(*s.ControlScheme, MakeRgb(230, 230, 255)); },
         {With("HotTextColor", hot), With("HotTextColor", down)}},
        {"a light hot text that is never shown",
         [](TzStyle& s) {
             zova::SetHotTextColor(*s.ControlScheme, MakeRgb(230, 230, 255));
             // The same colour gave two findings in the case above; with hot tracking off it is
             // not drawn and gives none.
             s.HotTrack = 0;
         },
         {}},
        {"a dark end of the pressed look",
         [](TzStyle& s) { zova::SetDownStartColor(*s.ControlScheme, MakeRgb(20, 20, 60)); },
         {With("FontColor", down), With("HotTextColor", down), With("MarkColor", down)}},
        {"grey disabled captions on a mid-grey normal look",
         [](TzStyle& s) { zova::SetNormalEndColor(*s.ControlScheme, MakeRgb(180, 180, 180)); },
         {kNormal}},
        {"a pale progress fill that starts off-white, lost on a panel",
         [](TzStyle& s) {
             // The start decides here: 246, 247, 249 is lost on the panel, while the next case
             // keeps the white start with the same end and passes.
             zova::SetNormalStartColor(*s.ControlScheme, MakeRgb(246, 247, 249));
             zova::SetNormalEndColor(*s.ControlScheme, MakeRgb(222, 226, 232));
         },
         {kNormal}},
        {"a white progress fill start, seen on a panel",
         [](TzStyle& s) { zova::SetNormalEndColor(*s.ControlScheme, MakeRgb(222, 226, 232)); },
         {}},
        {"a light check mark",
         [](TzStyle& s) { s.MarkColor = MakeRgb(230, 240, 230); },
         {With("MarkColor", kNormal), With("MarkColor", down)}},
        {"a hot look like the normal one",
         [](TzStyle& s) {
             // The ends need not be equal to count as alike: the start is off by 3, 0, 5 and the
             // end by 0, 8, 5.
             zova::SetHotStartColor(*s.ControlScheme, MakeRgb(252, 255, 250));
             zova::SetHotEndColor(*s.ControlScheme, MakeRgb(235, 243, 230));
             // With hot tracking on, the blue hot text would still tell the two looks apart and
             // there would be no finding.
             s.HotTrack = 0;
         },
         {{"HotStartColor", "HotEndColor", "NormalStartColor", "NormalEndColor"}}},
        {"a hot look like the normal one, hot text like the caption",
         [](TzStyle& s) {
             zova::SetHotStartColor(*s.ControlScheme, MakeRgb(255, 255, 255));
             zova::SetHotEndColor(*s.ControlScheme, MakeRgb(235, 235, 235));
             // Hot tracking stays on here, so the finding also names both text colours: changing
             // either of them would cure it.
             zova::SetHotTextColor(*s.ControlScheme, MakeRgb(8, 0, 0));
         },
         {{"HotStartColor", "HotEndColor", "NormalStartColor", "NormalEndColor", "HotTextColor",
           "FontColor"}}},
        {"a hot look told apart by its hot text alone",
         [](TzStyle& s) {
             zova::SetHotStartColor(*s.ControlScheme, MakeRgb(255, 255, 255));
             zova::SetHotEndColor(*s.ControlScheme, MakeRgb(235, 235, 235));
         },
         {}},
        {"a font taller than a check box",
         [](TzStyle& s) { s.Font.Height = -40; },
         {{"FontHeight", "FontFace"}}},
        {"the largest font height",
         [](TzStyle& s) { s.Font.Height = 0x7FFFFFFF; },
         {{"FontHeight"}}},
        {"the smallest font height", [](TzStyle& s) { s.Font.Height = INT_MIN; }, {{"FontHeight"}}},
        {"a fade speed past 3", [](TzStyle& s) { s.AnimSpeed = 4; }, {{"AnimSpeed"}}},
        {"the fastest fade", [](TzStyle& s) { s.AnimSpeed = 3; }, {}},
    };
}

TEST(StyleCheckTest, EachBrokenRuleGivesItsFindingsAndNamesStyleFileFields) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Breaks);
        // A fresh style for each case keeps one change from adding to the next.
        auto style = GoodStyle();
        c.Change(*style);
        EXPECT_EQ(FindingFields(*style), c.Expected);
        for (const zova::TzStyleFinding& finding : zova::CheckStyle(*style)) {
            EXPECT_FALSE(finding.Text.empty());
            for (std::string_view name : finding.Fields) {
                // A finding points the user to fields of the style file, so a misspelt name would
                // lead nowhere even where it matches the expected list.
                const auto fields = zova::StyleFileFields();
                EXPECT_TRUE(
                    std::any_of(fields.begin(), fields.end(),
                                [&](const zova::TzStyleField& f) { return f.Name == name; }))
                    << name;
            }
        }
    }
}

TEST(StyleCheckTest, ContrastFollowsTheWcagFormulaAtTheGradientsWorstPoint) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) of the luminances, so white on black gives
    // 1.05 / 0.05 = 21. Grey 128 has a luminance of about 0.216, and 1.05 / 0.266 gives the 3.95
    // below.
    EXPECT_DOUBLE_EQ(zova::ContrastRatio(MakeRgb(0, 0, 0), MakeRgb(255, 255, 255)), 21.0);
    EXPECT_DOUBLE_EQ(zova::ContrastRatio(MakeRgb(9, 9, 9), MakeRgb(9, 9, 9)), 1.0);
    EXPECT_NEAR(zova::ContrastRatio(MakeRgb(128, 128, 128), MakeRgb(255, 255, 255)), 3.95, 0.01);
    // Red and green of equal luminance meet nowhere else: the worst point lies inside.
    const double ends = std::min(zova::ContrastRatio(MakeRgb(0, 0, 0), MakeRgb(255, 0, 0)),
                                 zova::ContrastRatio(MakeRgb(0, 0, 0), MakeRgb(0, 255, 0)));
    // Against black, red gives about 5.25 and green about 15.3. A mix a quarter of the way, near
    // (187, 68, 0), is darker than both and gives about 3.9, so testing the two ends alone would
    // miss it.
    const double worst =
        zova::WorstContrastOnGradient(MakeRgb(0, 0, 0), MakeRgb(255, 0, 0), MakeRgb(0, 255, 0));
    EXPECT_LT(worst, ends - 0.5);
}

TEST(StyleCheckTest, TheSampleStylesPass) {
    for (const char* name : {"blue", "warm", "steel"}) {
        SCOPED_TRACE(name);
        auto style = NewTzStyle();
        // The false means load. A failed load has to stop the test, or the defaults would be
        // checked in place of the sample.
        ASSERT_TRUE(SaveLoadStyle(*style, std::string(ZOVA_SOURCE_DIR) + "/styles/" + name + ".tzs",
                                  false));
        for (const zova::TzStyleFinding& finding : zova::CheckStyle(*style))
            ADD_FAILURE() << finding.Text;
    }
}

}  // namespace
