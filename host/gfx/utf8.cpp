#include "host/gfx/utf8.h"

#include <cstddef>
#include <cstdint>

namespace host {
namespace {

struct LeadByte {
    int Continuations;  // bytes that must follow; -1 when the byte cannot start a character
    std::uint8_t Low;   // allowed range of the first continuation byte, which rules out
    std::uint8_t High;  // overlong forms, surrogates and values above U+10FFFF
    char32_t Bits;      // the payload bits of the lead byte
};

LeadByte ClassifyLead(std::uint8_t b) {
    if (b < 0x80) return {0, 0, 0, b};
    if (b < 0xC2) return {-1, 0, 0, 0};
    if (b < 0xE0) return {1, 0x80, 0xBF, b & 0x1Fu};
    if (b == 0xE0) return {2, 0xA0, 0xBF, 0};
    if (b == 0xED) return {2, 0x80, 0x9F, 0xD};
    if (b < 0xF0) return {2, 0x80, 0xBF, b & 0x0Fu};
    if (b == 0xF0) return {3, 0x90, 0xBF, 0};
    if (b < 0xF4) return {3, 0x80, 0xBF, b & 0x07u};
    if (b == 0xF4) return {3, 0x80, 0x8F, 4};
    return {-1, 0, 0, 0};
}

bool IsContinuation(std::uint8_t b) {
    return (b & 0xC0) == 0x80;
}

// The character that starts at text[i] and the bytes it takes: a well-formed sequence, or one
// maximal ill-formed part as U+FFFD.
struct DecodedChar {
    char32_t Code;
    std::size_t Length;
};

DecodedChar DecodeAt(std::string_view text, std::size_t i) {
    const std::size_t start = i;
    const LeadByte lead = ClassifyLead(static_cast<std::uint8_t>(text[i++]));
    if (lead.Continuations < 0) return {kReplacementCharacter, 1};
    char32_t code = lead.Bits;
    int taken = 0;
    for (; taken < lead.Continuations && i < text.size(); ++taken, ++i) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        const bool allowed = taken == 0 ? (b >= lead.Low && b <= lead.High) : IsContinuation(b);
        if (!allowed) break;
        code = (code << 6) | (b & 0x3Fu);
    }
    // A sequence cut short leaves the offending byte in place to start the next character.
    return {taken == lead.Continuations ? code : kReplacementCharacter, i - start};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    DecodeUtf8(text, out);
    return out;
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<std::uint8_t>(text[i]) < 0x80) {
            out.push_back(static_cast<char32_t>(text[i++]));
            continue;
        }
        const DecodedChar c = DecodeAt(text, i);
        out.push_back(c.Code);
        i += c.Length;
    }
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + DecodeAt(text, end).Length;
        if (next > maxBytes) break;
        end = next;
    }
    return text.substr(0, end);
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace host
