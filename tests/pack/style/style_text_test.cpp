// The text form of a style: the writer's exact output, the lenient reader, and texts too
// short to be one.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pack/style/style.h"
#include "pack/style/style_file.h"
#include "pack/style/style_file_fields.h"

namespace {

// Pins the text form from both sides: StyleToText must give exact characters, while TextToStyle
// takes sloppy hex digits, odd flags and long face names but refuses texts under 132 characters.
// The tests edit this sample by position, so its layout matters: nine colours of 8 hex digits fill
// 0 to 71, four one-character flags 72 to 75, seven more 8-digit fields 76 to 131, and the face
// name starts at 132. StoredFields turns a style into a tuple, so that one comparison covers the
// stored fields together.
const std::string kDefaultText =
    "00FFFFFF00D1BEAF00FFFFFF00BE947600C6CFD600EBF3F700FF00000080808000FFFFFF"
    "1011"
    "000080000000000100808080"
    "8000000F"
    "0000000180000008"
    "00000000"
    "MS Sans Serif";

// Every stored field of a style, as one comparable value.
auto StoredFields(const TzStyle& style) {
    const TzColorScheme& s = *style.ControlScheme;
    // make_tuple copies the values, so a tuple taken before a read still holds the old state
    // afterwards. A stored field left out of this list would escape the round-trip and short-text
    // tests.
    return std::make_tuple(s.NormalStartColor, s.NormalEndColor, s.HotStartColor, s.HotEndColor,
                           s.DownStartColor, s.DownEndColor, s.HotTextColor, s.BorderColor,
                           s.ShadowColor, style.ShowFocusRect, style.HotTrack, style.PressInset,
                           style.TextShadow, style.MarkColor, style.AnimSpeed,
                           style.PanelFrameColor, style.PanelOuterColor, style.Font.CharSet,
                           style.Font.FontColor, style.Font.Height, style.Font.Face);
}

TEST(StyleTextTest, DefaultStyleIsWrittenByteForByte) {
    const auto style = NewTzStyle();
    // 9 * 8 + 4 + 7 * 8 = 132 characters of fixed part, plus the 13 of the face name.
    EXPECT_EQ(kDefaultText.size(), 145u);
    EXPECT_EQ(StyleToText(*style), kDefaultText);
}

TEST(StyleTextTest, EveryStoredFieldSurvivesARoundTrip) {
    auto written = NewTzStyle();
    TzColorScheme& s = *written->ControlScheme;
    // Each value set here differs from the default, so a field skipped by the writer or the reader
    // fails the comparison. 0, 0x7FFFFFFF and 0xFFFFFFFF cover the whole 32-bit range.
    zova::SetNormalStartColor(s, 0x8000000F);
    zova::SetNormalEndColor(s, 0x80000005);
    zova::SetHotStartColor(s, 0x00010203);
    zova::SetHotEndColor(s, 0x00ABCDEF);
    zova::SetDownStartColor(s, 0xFFFFFFFF);
    zova::SetDownEndColor(s, 0);
    zova::SetHotTextColor(s, 0x80000008);
    zova::SetBorderColor(s, 0x00000001);
    zova::SetShadowColor(s, 0x7FFFFFFF);
    written->ShowFocusRect = 0;
    written->HotTrack = 1;
    written->PressInset = 0;
    written->TextShadow = 0;
    written->MarkColor = 0x80000010;
    written->AnimSpeed = 255;
    written->PanelFrameColor = 0x00FEDCBA;
    written->PanelOuterColor = 0x80000014;
    written->Font.CharSet = 204;
    written->Font.FontColor = 0x000000FF;
    written->Font.Height = -11;
    written->Font.Face = "DejaVu Sans Mono";

    const std::string text = StyleToText(*written);
    // A negative height is written as two's complement: 0x100000000 - 11 = 0xFFFFFFF5.
    EXPECT_EQ(text.substr(124, 8), "FFFFFFF5");
    auto read = NewTzStyle();
    // The text has no place for these two colours, so the markers must outlive the read; a reader
    // that first reset the style to its defaults would lose them.
    read->PanelColor = 0x00111111;
    zova::SetNormalStartColor(*read->SplitterScheme, 0x00222222);
    TextToStyle(*read, text);
    EXPECT_EQ(StoredFields(*read), StoredFields(*written));
    EXPECT_EQ(read->PanelColor, 0x00111111u) << "not stored in the file";
    EXPECT_EQ(read->SplitterScheme->NormalStartColor, 0x00222222u) << "not stored in the file";
}

TEST(StyleTextTest, FontPropertiesOutsideTheFileStayAsTheyWere) {
    auto style = NewTzStyle();
    style->Font.Weight = 700;
    style->Font.Italic = true;
    TextToStyle(*style, kDefaultText);
    EXPECT_EQ(style->Font.Weight, 700);
    EXPECT_TRUE(style->Font.Italic);
}

TEST(StyleTextTest, HexFieldsParseLeniently) {
    struct Case {
        const char* Field;  // the first field of the text
        std::uint32_t Value;
    };
    // Digits before the stop keep their plain value and are not padded: "1-000000" gives 1, not
    // 0x10000000.
    const Case cases[] = {
        {"00ffffff", 0x00FFFFFF},                            // lower case
        {"00AbCdEf", 0x00ABCDEF}, {"$0000FF0", 0x00000FF0},  // "$" takes a place of the field
        {"00FF00xx", 0x0000FF00},                            // stops at the first other character
        {"GGGGGGGG", 0},          {" 0000001", 0},           // a leading blank is not a digit
        {"1-000000", 1},          {"$$000001", 0},           // only one "$"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field);
        auto style = NewTzStyle();
        // Each Field is 8 characters long, so it replaces the first colour without shifting the
        // rest.
        TextToStyle(*style, c.Field + kDefaultText.substr(8));
        EXPECT_EQ(style->ControlScheme->NormalStartColor, c.Value);
        EXPECT_EQ(style->ControlScheme->NormalEndColor, 0x00D1BEAFu) << "the next field is whole";
    }
}

TEST(StyleTextTest, FlagsAreTrueOnlyForOne) {
    auto style = NewTzStyle();
    std::string text = kDefaultText;
    // The default flags are 1, 0, 1, 1. The last two must drop to 0, which shows that an
    // unaccepted character clears a flag instead of leaving it alone. Only the digit '1' counts,
    // not the byte value 1.
    text.replace(72, 4,
                 "1x2"
                 "\x01");
    TextToStyle(*style, text);
    EXPECT_EQ(std::make_tuple(style->ShowFocusRect, style->HotTrack, style->PressInset,
                              style->TextShadow),
              std::make_tuple(1, 0, 0, 0));
}

TEST(StyleTextTest, ByteFieldsKeepTheirLowByteAndTheHeightIsSigned) {
    auto style = NewTzStyle();
    std::string text = kDefaultText;
    // 0x104 is 260, whose low byte is 4.
    text.replace(84, 8, "00000104");   // AnimSpeed
    text.replace(108, 8, "123456CC");  // character set
    text.replace(124, 8, "80000000");  // height
    TextToStyle(*style, text);
    EXPECT_EQ(style->AnimSpeed, 4) << "loaded unchecked";
    EXPECT_EQ(style->Font.CharSet, 0xCC);
    EXPECT_EQ(style->Font.Height, INT32_MIN);
}

TEST(StyleTextTest, TheFaceNameRunsToTheEndOfTheText) {
    auto style = NewTzStyle();
    TextToStyle(*style, kDefaultText.substr(0, 132) + "Face With Spaces\r\n");
    EXPECT_EQ(style->Font.Face, "Face With Spaces\r\n") << "a trailing line break is kept";
    // Exactly 132 characters is still a valid text; its empty name replaces the one read just
    // before.
    TextToStyle(*style, kDefaultText.substr(0, 132));
    EXPECT_EQ(style->Font.Face, "");
}

TEST(StyleTextTest, LongFaceNamesAreReadWholeAndWrittenToTheirFirst32Characters) {
    const std::string longName(40, 'F');
    auto style = NewTzStyle();
    TextToStyle(*style, kDefaultText.substr(0, 132) + longName);
    EXPECT_EQ(style->Font.Face, longName);
    // The 32-byte limit is the writer's alone, so loading and saving a style can shorten its name.
    EXPECT_EQ(StyleToText(*style), kDefaultText.substr(0, 132) + std::string(32, 'F'));

    // The explicit length keeps the NUL and the 6 characters behind it; without it the string
    // would end at "Short".
    style->Font.Face = std::string("Short\0Hidden", 12);
    EXPECT_EQ(StyleToText(*style).substr(132), "Short") << "up to the first NUL";
}

// A text cut after n characters: shorter than the fixed part, it is no style and changes
// nothing; from the fixed part on, every field is read and the face name is what follows.
TEST(StyleTextTest, TextsShorterThanTheFixedPartChangeNothing) {
    auto written = NewTzStyle();
    // These differ from the defaults, so a partial read of a short text would show up in the
    // comparison.
    zova::SetHotTextColor(*written->ControlScheme, 0x00123456);
    written->HotTrack = 1;
    written->Font.Height = -13;
    const std::string full = StyleToText(*written);
    for (std::size_t length = 0; length <= full.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string text = full.substr(0, length);
        auto style = NewTzStyle();
        style->Font.Face = "Previous";
        const auto before = StoredFields(*style);
        const bool read = TextToStyle(*style, text);
        EXPECT_EQ(read, length >= 132);
        if (!read) {
            EXPECT_EQ(StoredFields(*style), before);
            continue;
        }
        // The expected name shrinks with the cut: empty at 132, one character at 133, whole at
        // 145.
        written->Font.Face = text.substr(132);
        EXPECT_EQ(StoredFields(*style), StoredFields(*written));
    }
}

TEST(StyleTextTest, ALongFaceNameIsCutBetweenCharacters) {
    auto style = NewTzStyle();
    style->Font.Face = std::string(30, 'a') + "\u20AC\u20AC";  // 30 + 3 + 3 bytes
    EXPECT_EQ(StyleToText(*style).substr(132), std::string(30, 'a'));
    style->Font.Face = std::string(29, 'a') + "\u20AC\u20AC";
    // 29 + 3 = 32 bytes just fits, so one euro sign stays; in the case above 30 + 3 = 33 does not,
    // and the sign is dropped whole.
    EXPECT_EQ(StyleToText(*style).substr(132), std::string(29, 'a') + "\u20AC");
}

}  // namespace
