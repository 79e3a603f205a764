/*
 * Lays out a style's text as a compile-time table in which each row pairs a field's position and
 * width with functions that read and write it in a TzStyle. The helper templates build rows from
 * pointers to members, so code that walks the table handles numeric fields alike and needs a
 * special case only for the face name. Scheme colours are reached by dereferencing ControlScheme,
 * so a style must have a scheme before their accessors run. The functions at the end convert
 * single values: FormatHexField and ParseHexField undo each other for every 32-bit number.
 */
#include "pack/style/style_file_fields.h"

#include <array>

#include "host/gfx/utf8.h"

namespace zova {

namespace {

using Encoding = TzStyleEncoding;

// Accessors of one scheme colour: read directly, written through the scheme's setter.
template <host::Color TzColorScheme::*Field, void (*Setter)(TzColorScheme&, host::Color)>
constexpr TzStyleField SchemeColor(std::string_view name, std::uint32_t position) {
    // The member and the setter are template arguments, so the lambdas capture nothing and convert
    // to the plain function pointers a row holds, which lets the table be constexpr.
    return {name,
            position,
            kHexFieldWidth,
            Encoding::Color,
            [](const TzStyle& style) -> std::uint32_t { return (*style.ControlScheme).*Field; },
            [](TzStyle& style, std::uint32_t value) { Setter(*style.ControlScheme, value); }};
}

// Accessors of a plain field of the style.
template <class T, T TzStyle::*Field>
constexpr TzStyleField StyleValue(std::string_view name, std::uint32_t position,
                                  std::uint32_t width, Encoding encoding) {
    // The cast in the setter narrows to the member's type: for a one-byte field, 0x1FF from the
    // text is stored as 0xFF.
    return {name,
            position,
            width,
            encoding,
            [](const TzStyle& style) -> std::uint32_t { return style.*Field; },
            [](TzStyle& style, std::uint32_t value) { style.*Field = static_cast<T>(value); }};
}

// The setter stores whatever number it is given, so reducing the character to 0 or 1 is up to the
// caller.
template <std::uint8_t TzStyle::*Field>
constexpr TzStyleField Flag(std::string_view name, std::uint32_t position) {
    return StyleValue<std::uint8_t, Field>(name, position, 1, Encoding::Flag);
}

template <host::Color TzStyle::*Field>
constexpr TzStyleField Color(std::string_view name, std::uint32_t position) {
    return StyleValue<host::Color, Field>(name, position, kHexFieldWidth, Encoding::Color);
}

// Accessors of a property of the style's font.
template <class T, T host::Font::*Field>
constexpr TzStyleField FontValue(std::string_view name, std::uint32_t position, Encoding encoding) {
    return {name,
            position,
            kHexFieldWidth,
            encoding,
            [](const TzStyle& style) -> std::uint32_t {
                // A negative number wraps modulo 2^32 here and the setter's cast turns it back: a
                // height of -13 is written as FFFFFFF3 and read as -13 again.
                return static_cast<std::uint32_t>(style.Font.*Field);
            },
            [](TzStyle& style, std::uint32_t value) { style.Font.*Field = static_cast<T>(value); }};
}

// clang-format off
constexpr std::array kFields = {
    SchemeColor<&TzColorScheme::NormalStartColor, SetNormalStartColor>("NormalStartColor", 0),
    SchemeColor<&TzColorScheme::NormalEndColor, SetNormalEndColor>("NormalEndColor", 8),
    SchemeColor<&TzColorScheme::HotStartColor, SetHotStartColor>("HotStartColor", 16),
    SchemeColor<&TzColorScheme::HotEndColor, SetHotEndColor>("HotEndColor", 24),
    SchemeColor<&TzColorScheme::DownStartColor, SetDownStartColor>("DownStartColor", 32),
    SchemeColor<&TzColorScheme::DownEndColor, SetDownEndColor>("DownEndColor", 40),
    SchemeColor<&TzColorScheme::HotTextColor, SetHotTextColor>("HotTextColor", 48),
    SchemeColor<&TzColorScheme::BorderColor, SetBorderColor>("BorderColor", 56),
    SchemeColor<&TzColorScheme::ShadowColor, SetShadowColor>("ShadowColor", 64),
    Flag<&TzStyle::ShowFocusRect>("ShowFocusRect", 72),
    Flag<&TzStyle::HotTrack>("HotTrack", 73),
    Flag<&TzStyle::PressInset>("PressInset", 74),
    Flag<&TzStyle::TextShadow>("TextShadow", 75),
    Color<&TzStyle::MarkColor>("MarkColor", 76),
    StyleValue<std::uint8_t, &TzStyle::AnimSpeed>("AnimSpeed", 84, kHexFieldWidth, Encoding::Byte),
    Color<&TzStyle::PanelFrameColor>("PanelFrameColor", 92),
    Color<&TzStyle::PanelOuterColor>("PanelOuterColor", 100),
    FontValue<std::uint8_t, &host::Font::CharSet>("FontCharSet", 108, Encoding::Byte),
    FontValue<host::Color, &host::Font::FontColor>("FontColor", 116, Encoding::Color),
    FontValue<std::int32_t, &host::Font::Height>("FontHeight", 124, Encoding::Signed),
    TzStyleField{"FontFace", kStyleFixedLength, 0, Encoding::Face, nullptr, nullptr},
};
// clang-format on

// Every field starts where the one before it ends, and the face name where the fixed part does.
constexpr bool FieldsAreContiguous() {
    std::uint32_t position = 0;
    for (const TzStyleField& field : kFields) {
        // The writer appends values without looking at Position while the reader slices by it, so
        // a gap or an overlap would make every later field read the wrong characters.
        if (field.Position != position) return false;
        position += field.Width;
    }
    // The face row has width 0 and adds nothing to the sum: FontHeight ends at 124 + 8 = 132. It
    // must come last because its text has no end mark.
    return position == kStyleFixedLength && kFields.back().Encoding == Encoding::Face;
}
static_assert(FieldsAreContiguous());

// Returns -1 for a character that is no hex digit, which ParseHexField takes as the end of the
// number.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::span<const TzStyleField> StyleFileFields() {
    return kFields;
}

std::string FormatHexField(std::uint32_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(kHexFieldWidth, '0');
    // Fills from the last digit backwards, low four bits first: 0x1A puts A at index 7 and 1 at
    // index 6, giving 0000001A. Testing i before it is decremented ends the loop at zero, although
    // i is unsigned.
    for (std::uint32_t i = kHexFieldWidth; i-- > 0; value >>= 4) text[i] = kDigits[value & 0xF];
    return text;
}

std::uint32_t ParseHexField(std::string_view field) {
    // Only one "$" is dropped; a second one is no digit and ends the parse with 0.
    if (!field.empty() && field.front() == '$') field.remove_prefix(1);
    std::uint32_t value = 0;
    for (char c : field) {
        const int digit = HexDigitValue(c);
        if (digit < 0) break;
        // Older digits are shifted out at the top, so 123456789 yields 0x23456789.
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// The result is a view into face, so it must not outlive that string or a change to it.
std::string_view StoredFaceName(const std::string& face) {
    std::string_view name(face);
    name = name.substr(0, name.find('\0'));
    return host::Utf8Prefix(name, host::Font::kFaceNameCapacity);
}

}  // namespace zova
