#pragma once
// The layout of the style file: one table of its fields in file order, which drives the writer,
// the reader and the tzstyle tool.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/gfx/public_api.h"
#include "pack/style/style.h"

ZOVA_PUBLIC_BEGIN

namespace zova {

// How a field's value is written in the style file.
enum class TzStyleEncoding : std::uint8_t {
    Color,   // 8 hex digits of a colour value
    Flag,    // one character, "0" or "1"
    Byte,    // 8 hex digits of a byte's value; the reader keeps the low 8 bits
    Signed,  // 8 hex digits of a signed 32-bit value in two's complement
    Face,    // the face name: plain characters from its position to the end of the text
};

// One field of the style file: where it lies, how it is written, and how the style reads and sets
// it.
struct TzStyleField {
    std::string_view Name;   // the style's field, as tzstyle names it
    std::uint32_t Position;  // first character
    std::uint32_t Width;     // characters; 0 for the face name, which runs to the end
    // How the value is written.
    TzStyleEncoding Encoding;
    // The value, as the unsigned 32-bit number the file holds; null for the face name.
    std::uint32_t (*Get)(const TzStyle& style);
    void (*Set)(TzStyle& style, std::uint32_t value);
};

// The fields in file order; the fixed part ends at kStyleFixedLength, where the face name
// begins.
std::span<const TzStyleField> StyleFileFields();
constexpr std::uint32_t kStyleFixedLength = 132;
constexpr std::uint32_t kHexFieldWidth = 8;

// Eight upper-case hex digits, leading zeros kept.
std::string FormatHexField(std::uint32_t value);
// The lenient parse: an optional leading "$", then hex digits of either case up to the first
// other character, keeping the low 32 bits; 0 when there are none.
std::uint32_t ParseHexField(std::string_view field);

// The face name as the writer stores it: up to the first NUL, at most 32 bytes, cut between two
// UTF-8 characters (an ill-formed byte counts as one).
std::string_view StoredFaceName(const std::string& face);

}  // namespace zova

ZOVA_PUBLIC_END
