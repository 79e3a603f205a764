// Shows, creates and edits style files (.tzs) from the command line.
//
//   tzstyle show FILE                 every field on its own line, in file order
//   tzstyle new FILE [--force]        writes the default style; an existing FILE only with
//                                     --force
//   tzstyle set FILE Name=value ... [--force]
//                                     changes fields and saves
//   tzstyle check FILE                what makes the style hard to read or use, one finding a
//                                     line; exit 1 when there is any
//   tzstyle preview FILE              every control in every look, styled by FILE, in a window
//                                     that follows FILE as it is saved
//   tzstyle preview FILE --png OUT    the same sheet drawn headless into OUT (a PNG)
//
// Values for set: colours as R,G,B in decimal (255,0,0 is red), as #RRGGBB in HTML order (#FF0000
// is red), as the file's own value, "$" and up to 8 hex digits in blue-green-red order
// ($000000FF is red; bare hex digits mean the same), or as a system colour's name
// (COLOR_BTNFACE); "0x" is refused, since 0xFF0000 reads as red but would be the file's blue.
// Flags 0 or 1; AnimSpeed 0 to 3 and FontHeight -1000 to 1000 (what check calls sound; wider,
// up to a byte and 32 bits, only with --force); FontCharSet 0 to 255; FontFace any text of at
// most 32 bytes. A missing file, a file too short to be a style file (its length is named), an
// unknown name or a bad value (with the forms the field takes) is reported on stderr with a
// non-zero exit, and the file is left as it was. set rewrites only a file in the writer's form
// (hex digits and "$" in the hex fields, 0 or 1 in the flags), so that a file given by mistake
// is not destroyed; --force rewrites any file that reads as a style. A face name the file holds
// longer than the writer keeps (32 bytes, cut between two UTF-8 characters) is saved
// shortened, with a warning on stderr.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/gfx/font.h"
#include "host/gfx/system_colors.h"
#include "host/ui/command_line.h"
#include "pack/style/style.h"
#include "pack/style/style_check.h"
#include "pack/style/style_file.h"
#include "pack/style/style_file_fields.h"
#include "tools/tzstyle_preview.h"
#include "zova_version.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;

struct SystemColorName {
    int Index;
    std::string_view Name;
};

constexpr std::array<SystemColorName, 17> kSystemColorNames = {{
    {host::COLOR_BACKGROUND, "COLOR_BACKGROUND"},
    {host::COLOR_MENU, "COLOR_MENU"},
    {host::COLOR_WINDOW, "COLOR_WINDOW"},
    {host::COLOR_WINDOWFRAME, "COLOR_WINDOWFRAME"},
    {host::COLOR_MENUTEXT, "COLOR_MENUTEXT"},
    {host::COLOR_WINDOWTEXT, "COLOR_WINDOWTEXT"},
    {host::COLOR_HIGHLIGHT, "COLOR_HIGHLIGHT"},
    {host::COLOR_HIGHLIGHTTEXT, "COLOR_HIGHLIGHTTEXT"},
    {host::COLOR_BTNFACE, "COLOR_BTNFACE"},
    {host::COLOR_BTNSHADOW, "COLOR_BTNSHADOW"},
    {host::COLOR_GRAYTEXT, "COLOR_GRAYTEXT"},
    {host::COLOR_BTNTEXT, "COLOR_BTNTEXT"},
    {host::COLOR_BTNHIGHLIGHT, "COLOR_BTNHIGHLIGHT"},
    {host::COLOR_3DDKSHADOW, "COLOR_3DDKSHADOW"},
    {host::COLOR_3DLIGHT, "COLOR_3DLIGHT"},
    {host::COLOR_INFOTEXT, "COLOR_INFOTEXT"},
    {host::COLOR_INFOBK, "COLOR_INFOBK"},
}};

void Fail(const std::string& message) {
    std::fprintf(stderr, "tzstyle: %s\n", message.c_str());
}

// "rgb(r, g, b)" for an RGB colour, the name (or "system colour N") for a system colour.
std::string ReadableColor(host::Color color) {
    if (!host::IsSystemColor(color)) {
        return "rgb(" + std::to_string(host::RedOf(color)) + ", " +
               std::to_string(host::GreenOf(color)) + ", " + std::to_string(host::BlueOf(color)) +
               ")";
    }
    const auto index = static_cast<int>(color & ~host::kSystemColorFlag);
    for (const SystemColorName& entry : kSystemColorNames) {
        if (entry.Index == index) return std::string(entry.Name);
    }
    return "system colour " + std::to_string(index);
}

// The face name in double quotes, with quotes, backslashes and control characters escaped so
// that the line stays one line.
std::string QuotedText(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            quoted += "\\x";
            quoted += kDigits[byte >> 4];
            quoted += kDigits[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string ShownValue(const TzStyle& style, const zova::TzStyleField& field) {
    switch (field.Encoding) {
        case zova::TzStyleEncoding::Color: {
            const std::uint32_t value = field.Get(style);
            return zova::FormatHexField(value) + " " + ReadableColor(value);
        }
        case zova::TzStyleEncoding::Flag:
            return field.Get(style) != 0 ? "1" : "0";
        case zova::TzStyleEncoding::Byte:
            return std::to_string(field.Get(style));
        case zova::TzStyleEncoding::Signed:
            return std::to_string(static_cast<std::int32_t>(field.Get(style)));
        case zova::TzStyleEncoding::Face:
            return QuotedText(style.Font.Face);
    }
    return {};
}

template <class T>
std::optional<T> ParseNumber(std::string_view text, int base = 10) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// "r,g,b" with each of r, g and b a decimal from 0 to 255.
std::optional<host::Color> ParseRgb(std::string_view text) {
    std::array<std::uint8_t, 3> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t comma = i + 1 < parts.size() ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const auto part = ParseNumber<std::uint8_t>(text.substr(0, comma));
        if (!part) return std::nullopt;
        parts[i] = *part;
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return host::MakeRgb(parts[0], parts[1], parts[2]);
}

// "#RRGGBB", in the HTML order of red, green and blue.
std::optional<host::Color> ParseHtmlColor(std::string_view text) {
    if (text.size() != 6) return std::nullopt;
    const auto value = ParseNumber<std::uint32_t>(text, 16);
    if (!value) return std::nullopt;
    return host::MakeRgb(static_cast<std::uint8_t>(*value >> 16),
                         static_cast<std::uint8_t>(*value >> 8), static_cast<std::uint8_t>(*value));
}

std::optional<host::Color> ParseColor(std::string_view text) {
    for (const SystemColorName& entry : kSystemColorNames) {
        if (entry.Name == text) return host::SystemColor(entry.Index);
    }
    if (text.find(',') != std::string_view::npos) return ParseRgb(text);
    if (text.starts_with("#")) return ParseHtmlColor(text.substr(1));
    if (text.starts_with("$")) text.remove_prefix(1);
    if (text.size() > zova::kHexFieldWidth) return std::nullopt;
    return ParseNumber<std::uint32_t>(text, 16);
}

// The forms a field's value takes, for an error message.
std::string AcceptedForms(const zova::TzStyleField& field) {
    switch (field.Encoding) {
        case zova::TzStyleEncoding::Color:
            return "a colour is R,G,B in decimal (255,0,0 is red), #RRGGBB (#FF0000 is red), "
                   "the file's blue-green-red value as $ and up to 8 hex digits ($000000FF is "
                   "red), or a system colour's name (COLOR_BTNFACE)";
        case zova::TzStyleEncoding::Flag:
            return "a flag is 0 or 1";
        case zova::TzStyleEncoding::Byte:
            return "a number from 0 to 255";
        case zova::TzStyleEncoding::Signed:
            return "a whole number from -2147483648 to 2147483647";
        case zova::TzStyleEncoding::Face:
            break;
    }
    return {};
}

// Why value is beyond what check calls sound for the field, or nothing.
std::optional<std::string> Absurdity(const zova::TzStyleField& field, std::uint32_t value) {
    if (field.Name == "AnimSpeed" && value > zova::kMaxAnimSpeed) {
        return "AnimSpeed " + std::to_string(value) + " is outside the fade speeds 0 to " +
               std::to_string(zova::kMaxAnimSpeed);
    }
    const auto height = static_cast<std::int32_t>(value);
    if (field.Name == "FontHeight" &&
        (height < -zova::kMaxFontHeight || height > zova::kMaxFontHeight)) {
        return "FontHeight " + std::to_string(height) + " is no font size (beyond " +
               std::to_string(zova::kMaxFontHeight) + " pixels either way)";
    }
    return std::nullopt;
}

std::optional<std::uint32_t> ParseValue(const zova::TzStyleField& field, std::string_view text) {
    switch (field.Encoding) {
        case zova::TzStyleEncoding::Color:
            return ParseColor(text);
        case zova::TzStyleEncoding::Flag:
            if (text == "0" || text == "1") return text == "1" ? 1 : 0;
            return std::nullopt;
        case zova::TzStyleEncoding::Byte:
            return ParseNumber<std::uint8_t>(text);
        case zova::TzStyleEncoding::Signed:
            if (const auto value = ParseNumber<std::int32_t>(text)) {
                return static_cast<std::uint32_t>(*value);
            }
            return std::nullopt;
        case zova::TzStyleEncoding::Face:
            break;
    }
    return std::nullopt;
}

const zova::TzStyleField* FindField(std::string_view name) {
    for (const zova::TzStyleField& field : zova::StyleFileFields()) {
        if (field.Name == name) return &field;
    }
    return nullptr;
}

std::string FieldNames() {
    std::string names;
    for (const zova::TzStyleField& field : zova::StyleFileFields()) {
        names += names.empty() ? "" : ", ";
        names += field.Name;
    }
    return names;
}

// Applies one "Name=value" to the style; false (with a message) when it cannot.
bool Assign(TzStyle& style, std::string_view assignment, bool force) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        Fail("expected Name=value, got '" + std::string(assignment) + "'");
        return false;
    }
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view text = assignment.substr(equals + 1);
    const zova::TzStyleField* field = FindField(name);
    if (field == nullptr) {
        Fail("unknown field '" + std::string(name) + "' (fields: " + FieldNames() + ")");
        return false;
    }
    if (field->Encoding == zova::TzStyleEncoding::Face) {
        if (text.size() > host::Font::kFaceNameCapacity) {
            Fail("FontFace holds at most " + std::to_string(host::Font::kFaceNameCapacity) +
                 " bytes");
            return false;
        }
        style.Font.Face = std::string(text);
        return true;
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        Fail(std::string("'").append(text) + "' for " + std::string(name) +
             " is ambiguous: write #RRGGBB for an HTML colour or $ and hex digits for the "
             "file's blue-green-red value; " +
             AcceptedForms(*field));
        return false;
    }
    const std::optional<std::uint32_t> value = ParseValue(*field, text);
    if (!value) {
        Fail("bad value '" + std::string(text) + "' for " + std::string(name) + ": " +
             AcceptedForms(*field));
        return false;
    }
    if (const std::optional<std::string> absurd = Absurdity(*field, *value); absurd && !force) {
        Fail(*absurd + "; not set (--force sets it all the same)");
        return false;
    }
    field->Set(style, *value);
    return true;
}

void ReportUnreadable(const std::string& fileName) {
    std::error_code error;
    if (!std::filesystem::exists(fileName, error)) {
        Fail("no such file: '" + fileName + "'");
    } else {
        Fail("'" + fileName + "' is not a style file (not a readable regular file of at most " +
             std::to_string(zova::kMaxStyleFileBytes) + " bytes)");
    }
}

// Reads fileName into style; with strictForm, only a file in the writer's form, as a file that
// is to be written over may be anything given by mistake.
bool Load(TzStyle& style, const std::string& fileName, bool strictForm = false) {
    const std::optional<std::string> text = zova::ReadStyleFileText(fileName);
    if (!text) {
        ReportUnreadable(fileName);
        return false;
    }
    if (strictForm && text->size() >= zova::kStyleFixedLength) {
        if (const std::optional<std::string> flaw = zova::StyleTextFlaw(*text)) {
            Fail("'" + fileName + "' does not look like a style file: " + *flaw +
                 "; not changed (--force rewrites it all the same)");
            return false;
        }
    }
    if (TextToStyle(style, *text)) return true;
    Fail("'" + fileName + "' is not a style file: it holds " + std::to_string(text->size()) +
         " characters, fewer than the " + std::to_string(zova::kStyleFixedLength) +
         " of the fixed fields");
    return false;
}

// The writer keeps at most 32 bytes of the face name; say so rather than shorten it silently.
void WarnOfAShortenedFace(const TzStyle& style) {
    const std::string_view stored = zova::StoredFaceName(style.Font.Face);
    if (stored.size() == style.Font.Face.size()) return;
    Fail("warning: FontFace " + QuotedText(style.Font.Face) + " is saved shortened to " +
         QuotedText(stored) + " (at most " + std::to_string(host::Font::kFaceNameCapacity) +
         " bytes, up to the first NUL)");
}

bool Save(TzStyle& style, const std::string& fileName) {
    WarnOfAShortenedFace(style);
    if (SaveLoadStyle(style, fileName, true)) return true;
    Fail("cannot write style file '" + fileName + "'");
    return false;
}

int Show(const std::string& fileName) {
    auto style = NewTzStyle();
    if (!Load(*style, fileName)) return kExitFailure;
    for (const zova::TzStyleField& field : zova::StyleFileFields()) {
        std::printf("%.*s %s\n", static_cast<int>(field.Name.size()), field.Name.data(),
                    ShownValue(*style, field).c_str());
    }
    return kExitOk;
}

int New(const std::string& fileName, bool force) {
    std::error_code error;
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(fileName, error))) {
        Fail("'" + fileName + "' exists; not replaced (--force replaces it)");
        return kExitFailure;
    }
    auto style = NewTzStyle();
    return Save(*style, fileName) ? kExitOk : kExitFailure;
}

int Set(const std::string& fileName, const std::vector<std::string_view>& assignments, bool force) {
    auto style = NewTzStyle();
    if (!Load(*style, fileName, !force)) return kExitFailure;
    for (std::string_view assignment : assignments) {
        if (!Assign(*style, assignment, force)) return kExitFailure;
    }
    return Save(*style, fileName) ? kExitOk : kExitFailure;
}

// "Field, Field: sentence".
std::string FindingLine(const zova::TzStyleFinding& finding) {
    std::string line;
    for (std::string_view field : finding.Fields) {
        line += line.empty() ? "" : ", ";
        line += field;
    }
    return line + ": " + finding.Text;
}

int Check(const std::string& fileName) {
    auto style = NewTzStyle();
    if (!Load(*style, fileName)) return kExitFailure;
    const std::vector<zova::TzStyleFinding> findings = zova::CheckStyle(*style);
    for (const zova::TzStyleFinding& finding : findings)
        std::printf("%s\n", FindingLine(finding).c_str());
    return findings.empty() ? kExitOk : kExitFailure;
}

int Preview(const std::string& fileName, const std::optional<std::string>& pngName) {
    auto style = NewTzStyle();
    if (!Load(*style, fileName)) return kExitFailure;
    if (!pngName) return PreviewInWindow(*style, fileName);
    return PreviewToPng(*style, *pngName);
}

const host::ProgramUsage kUsage = {
    "tzstyle",
    "show FILE\n"
    "new FILE [--force]\n"
    "set FILE Name=value ... [--force]\n"
    "check FILE\n"
    "preview FILE [--png OUT.png]",
    "Shows, creates, changes and checks style files (.tzs), and previews every control in a\n"
    "style: in a window that follows FILE as it is saved, or drawn into OUT.png with --png.\n"
    "check prints what makes the style hard to read or use and exits 1 when it finds anything.\n"
    "\n"
    "new refuses a FILE that exists, and set one that is not a style file, unless --force.\n"
    "\n"
    "Values for set: colours as R,G,B in decimal (255,0,0 is red), as #RRGGBB (#FF0000 is red),\n"
    "as the file's blue-green-red value, $ and up to 8 hex digits ($000000FF is red), or as a\n"
    "system colour's name (COLOR_BTNFACE); flags 0 or 1; AnimSpeed 0 to 3 and FontHeight -1000\n"
    "to 1000 (wider only with --force); FontCharSet 0 to 255; FontFace any text of at most 32\n"
    "bytes.\n",
    ZOVA_PACKAGE_NAME,
    ZOVA_VERSION_STRING,
};
const host::CommandLineRules kRules = {{{"--png", true}, {"--force", false}}, 2, SIZE_MAX};

constexpr std::array<std::string_view, 5> kCommands = {"show", "new", "set", "check", "preview"};

// The command and its file, then what the command takes beyond them.
int Run(const host::CommandLine& line) {
    const std::vector<std::string>& operands = line.Operands();
    const std::string_view command = operands[0];
    const std::string& fileName = operands[1];
    const bool plain = operands.size() == 2;
    if (std::find(kCommands.begin(), kCommands.end(), command) == kCommands.end()) {
        return host::ReportUsageMistake(kUsage, "unknown command " + operands[0]);
    }
    if (line.Has("--png") && command != "preview") {
        return host::ReportUsageMistake(kUsage, "--png is for preview only");
    }
    const bool force = line.Has("--force");
    if (force && command != "new" && command != "set") {
        return host::ReportUsageMistake(kUsage, "--force is for new and set only");
    }
    if (command == "set") {
        if (plain) return host::ReportUsageMistake(kUsage, "set needs Name=value");
        return Set(fileName, {operands.begin() + 2, operands.end()}, force);
    }
    if (!plain) return host::ReportUsageMistake(kUsage, "unexpected argument " + operands[2]);
    if (command == "show") return Show(fileName);
    if (command == "new") return New(fileName, force);
    if (command == "check") return Check(fileName);
    return Preview(fileName, line.Value("--png"));
}

}  // namespace

int main(int argc, char** argv) {
    const std::variant<host::CommandLine, int> line =
        host::ReadCommandLine(argc, argv, kUsage, kRules);
    if (const int* status = std::get_if<int>(&line)) return *status;
    return Run(std::get<host::CommandLine>(line));
}
