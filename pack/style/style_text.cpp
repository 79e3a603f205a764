/*
 * Turns a style into one string and back by walking the field table, so both directions share one
 * layout. StyleToText joins the fields' characters in table order; TextToStyle cuts the same
 * pieces out by position and stores them through each row's setter. StyleTextFlaw is a stricter
 * check that changes no style: TextToStyle does not call it, and loads text with bad digits that
 * it would report.
 */
#include <algorithm>

#include "pack/style/style_file.h"
#include "pack/style/style_file_fields.h"

namespace zova {

namespace {

std::string FieldText(const TzStyle& style, const TzStyleField& field) {
    switch (field.Encoding) {
        case TzStyleEncoding::Flag:
            return field.Get(style) != 0 ? "1" : "0";
        // The face row has null accessors, so it has to be handled before the default branch calls
        // Get.
        case TzStyleEncoding::Face:
            return std::string(StoredFaceName(style.Font.Face));
        default:
            return FormatHexField(field.Get(style));
    }
}

// The field's characters; the text holds the whole fixed part.
std::string_view FieldChars(std::string_view text, const TzStyleField& field) {
    // Width 0 means up to the end. A text of exactly 132 characters gives an empty face name,
    // since substr accepts a position equal to the size.
    const std::size_t width = field.Width == 0 ? std::string_view::npos : field.Width;
    return text.substr(field.Position, width);
}

void ReadField(TzStyle& style, const TzStyleField& field, std::string_view chars) {
    switch (field.Encoding) {
        case TzStyleEncoding::Flag:
            // Any character other than "1" reads as 0, so a stray "x" switches the flag off
            // instead of failing the load.
            field.Set(style, !chars.empty() && chars.front() == '1' ? 1 : 0);
            break;
        case TzStyleEncoding::Face:
            if (style.Font.Face != chars) style.Font.Face = std::string(chars);
            break;
        default:
            field.Set(style, ParseHexField(chars));
            break;
    }
}

bool IsHexFieldChar(char c) {
    return c == '$' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool FieldIsWellFormed(const TzStyleField& field, std::string_view chars) {
    switch (field.Encoding) {
        case TzStyleEncoding::Face:
            return true;
        case TzStyleEncoding::Flag:
            return chars == "0" || chars == "1";
        default:
            return std::all_of(chars.begin(), chars.end(), IsHexFieldChar);
    }
}

}  // namespace

std::optional<std::string> StyleTextFlaw(std::string_view text) {
    if (text.size() < kStyleFixedLength) {
        return "it holds " + std::to_string(text.size()) + " characters, fewer than the " +
               std::to_string(kStyleFixedLength) + " of the fixed fields";
    }
    for (const TzStyleField& field : StyleFileFields()) {
        if (FieldIsWellFormed(field, FieldChars(text, field))) continue;
        const std::string what =
            field.Encoding == TzStyleEncoding::Flag ? "0 or 1" : "hex digits and \"$\"";
        // Positions are reported counting from 1: MarkColor, at 76 with width 8, is named as
        // characters 77 to 84.
        const std::string where = field.Width == 1
                                      ? "character " + std::to_string(field.Position + 1)
                                      : "characters " + std::to_string(field.Position + 1) +
                                            " to " + std::to_string(field.Position + field.Width);
        return where + " (" + std::string(field.Name) + ") hold something other than " + what;
    }
    return std::nullopt;
}

}  // namespace zova

using namespace zova;

std::string StyleToText(const TzStyle& style) {
    std::string text;
    // No separators are written, so each fixed field must yield exactly Width characters for the
    // next one to land on its Position.
    for (const TzStyleField& field : StyleFileFields()) text += FieldText(style, field);
    return text;
}

bool TextToStyle(TzStyle& style, std::string_view text) {
    // Checked before any field is set, so a text that is too short leaves the style untouched and
    // no slice starts past the end.
    if (text.size() < kStyleFixedLength) return false;
    for (const TzStyleField& field : StyleFileFields()) {
        ReadField(style, field, FieldChars(text, field));
    }
    return true;
}
