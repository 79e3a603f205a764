#include "pack/style/style_file.h"
#include "pack/style/style_file_fields.h"

namespace zova {

namespace {

std::string FieldText(const TzStyle& style, const TzStyleField& field) {
    switch (field.Encoding) {
        case TzStyleEncoding::Flag:
            return field.Get(style) != 0 ? "1" : "0";
        case TzStyleEncoding::Face:
            return std::string(StoredFaceName(style.Font.Face));
        default:
            return FormatHexField(field.Get(style));
    }
}

// The field's characters; the text holds the whole fixed part.
std::string_view FieldChars(std::string_view text, const TzStyleField& field) {
    const std::size_t width = field.Width == 0 ? std::string_view::npos : field.Width;
    return text.substr(field.Position, width);
}

void ReadField(TzStyle& style, const TzStyleField& field, std::string_view chars) {
    switch (field.Encoding) {
        case TzStyleEncoding::Flag:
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

}  // namespace

}  // namespace zova

using namespace zova;

std::string StyleToText(const TzStyle& style) {
    std::string text;
    for (const TzStyleField& field : StyleFileFields()) text += FieldText(style, field);
    return text;
}

bool TextToStyle(TzStyle& style, std::string_view text) {
    if (text.size() < kStyleFixedLength) return false;
    for (const TzStyleField& field : StyleFileFields()) {
        ReadField(style, field, FieldChars(text, field));
    }
    return true;
}
