// Writes the program's bitmap resources into a folder (resources/ of the source tree):
//   CHECK, CIRC          8 x 8 at 4 bits per pixel: the check mark and the radio dot, black on
//                        magenta, in the standard 16-colour palette;
//   TZBUTTON1_BITMAP,    16 x 16 at 24 bits: an open yellow folder on magenta, the key colour
//   TZBUTTON5_BITMAP     the glyph drawing leaves out.
// With a second folder argument it also writes each picture enlarged 16 times as PNG, to look at.
//
//   make_resources RESOURCE_FOLDER [PREVIEW_FOLDER]

#include <array>
#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/gfx/bitmap.h"
#include "host/gfx/bmp.h"
#include "host/gfx/bmp_format.h"
#include "host/gfx/canvas.h"
#include "host/ui/command_line.h"
#include "zova_version.h"

namespace {

const host::ProgramUsage kUsage = {
    "make_resources", "RESOURCE_FOLDER [PREVIEW_FOLDER]",
    "Writes the bitmap resources CHECK, CIRC, TZBUTTON1_BITMAP and TZBUTTON5_BITMAP as .bmp\n"
    "files into RESOURCE_FOLDER, and each enlarged 16 times as PNG into PREVIEW_FOLDER.\n",
    ZOVA_PACKAGE_NAME, ZOVA_VERSION_STRING};
const host::CommandLineRules kRules = {{}, 1, 2};

using host::Bitmap;
using host::Color;
using host::MakeRgb;

constexpr Color kMagenta = MakeRgb(0xFF, 0x00, 0xFF);
constexpr Color kBlack = MakeRgb(0x00, 0x00, 0x00);

// The 16 colours of the standard VGA palette, in their customary order.
constexpr std::array<Color, 16> kPalette16 = {
    MakeRgb(0x00, 0x00, 0x00), MakeRgb(0x80, 0x00, 0x00), MakeRgb(0x00, 0x80, 0x00),
    MakeRgb(0x80, 0x80, 0x00), MakeRgb(0x00, 0x00, 0x80), MakeRgb(0x80, 0x00, 0x80),
    MakeRgb(0x00, 0x80, 0x80), MakeRgb(0x80, 0x80, 0x80), MakeRgb(0xC0, 0xC0, 0xC0),
    MakeRgb(0xFF, 0x00, 0x00), MakeRgb(0x00, 0xFF, 0x00), MakeRgb(0xFF, 0xFF, 0x00),
    MakeRgb(0x00, 0x00, 0xFF), MakeRgb(0xFF, 0x00, 0xFF), MakeRgb(0x00, 0xFF, 0xFF),
    MakeRgb(0xFF, 0xFF, 0xFF),
};

struct Ink {
    char Symbol;
    Color Value;
};

// The pictures read best one row per line.
// clang-format off
// '#' marks a black pixel; everything else is the magenta background.
constexpr std::array<std::string_view, 8> kCheck = {
    "........",
    ".......#",
    "......##",
    ".#...###",
    ".##.###.",
    ".#####..",
    "..###...",
    "...#....",
};
constexpr std::array<std::string_view, 8> kCirc = {
    "........",
    "..###...",
    ".#####..",
    ".#####..",
    ".#####..",
    "..###...",
    "........",
    "........",
};
constexpr std::array<Ink, 2> kMarkInks = {{{'.', kMagenta}, {'#', kBlack}}};

// The open folder: the back with its tab behind, the front flap swung forward and down.
constexpr std::array<std::string_view, 16> kFolder = {
    "................",
    "................",
    ".oooo...........",
    "oYYYYo..........",
    "oYyyyYooooooo...",
    "oYyyyyyyyyyyYo..",
    "oYyyyyyyyyyyyo..",
    "oYyyoooooooooooo",
    "oYyyohhhhhhhhhho",
    "oYyoLLLLLLLLLLo.",
    "oYyoLLLLLLLLLLo.",
    "oYoLLLLLLLLLLo..",
    "oYoLLLLLLLLLLo..",
    "ooddddddddddo...",
    "ooooooooooooo...",
    "................",
};
// clang-format on
constexpr std::array<Ink, 7> kFolderInks = {{
    {'.', kMagenta},
    {'o', MakeRgb(0x6B, 0x4A, 0x00)},  // outline
    {'Y', MakeRgb(0xF8, 0xD0, 0x48)},  // the back's lit rim
    {'y', MakeRgb(0xE0, 0xA8, 0x20)},  // the back, seen from inside
    {'L', MakeRgb(0xFF, 0xE0, 0x70)},  // front flap
    {'h', MakeRgb(0xFF, 0xF4, 0xB8)},  // the flap's lit upper edge
    {'d', MakeRgb(0xF0, 0xC0, 0x40)},  // the flap's shaded lower edge
}};

Color InkOf(char symbol, std::span<const Ink> inks) {
    for (const Ink& ink : inks) {
        if (ink.Symbol == symbol) return ink.Value;
    }
    return inks.front().Value;
}

Bitmap Paint(std::span<const std::string_view> rows, std::span<const Ink> inks) {
    Bitmap picture(static_cast<std::int32_t>(rows.front().size()),
                   static_cast<std::int32_t>(rows.size()));
    for (std::int32_t y = 0; y < picture.Height(); ++y) {
        for (std::int32_t x = 0; x < picture.Width(); ++x) {
            picture.SetPixel(
                x, y, InkOf(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], inks));
        }
    }
    return picture;
}

std::uint8_t PaletteIndex(Color color) {
    for (std::size_t i = 0; i < kPalette16.size(); ++i) {
        if (kPalette16[i] == color) return static_cast<std::uint8_t>(i);
    }
    return 0;
}

// A 4-bit BMP of a picture whose colours all belong to kPalette16.
std::vector<std::uint8_t> Encode4Bit(const Bitmap& picture) {
    std::vector<std::uint8_t> out;
    host::AppendBmpHeaders(out, picture.Width(), picture.Height(), 4, kPalette16.size());
    for (Color color : kPalette16) {
        out.insert(out.end(), {host::BlueOf(color), host::GreenOf(color), host::RedOf(color), 0});
    }
    const auto rowBytes = static_cast<std::size_t>(host::BmpRowBytes(picture.Width(), 4));
    for (std::int32_t y = picture.Height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (std::int32_t x = 0; x < picture.Width(); ++x) {
            const auto nibble = PaletteIndex(picture.GetPixel(x, y));
            row[static_cast<std::size_t>(x) / 2] |= (x % 2 == 0) ? nibble << 4 : nibble;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (file) return true;
    std::fprintf(stderr, "make_resources: cannot write %s\n", path.c_str());
    return false;
}

bool WritePreview(const Bitmap& picture, const std::string& path) {
    constexpr std::int32_t kZoom = 16;
    Bitmap large(picture.Width() * kZoom, picture.Height() * kZoom);
    host::Canvas(large).StretchDraw(0, 0, large.Width(), large.Height(), picture, 0, 0,
                                    picture.Width(), picture.Height());
    std::string error;
    if (host::WritePng(large, path, &error)) return true;
    std::fprintf(stderr, "make_resources: %s\n", error.c_str());
    return false;
}

struct Resource {
    const char* Name;
    Bitmap Picture;
    std::vector<std::uint8_t> File;
};

}  // namespace

int main(int argc, char** argv) {
    const std::variant<host::CommandLine, int> line =
        host::ReadCommandLine(argc, argv, kUsage, kRules);
    if (const int* status = std::get_if<int>(&line)) return *status;
    const std::vector<std::string>& folders = std::get<host::CommandLine>(line).Operands();
    const Bitmap check = Paint(kCheck, kMarkInks);
    const Bitmap circ = Paint(kCirc, kMarkInks);
    const Bitmap folder = Paint(kFolder, kFolderInks);
    const std::array<Resource, 4> resources = {{
        {"CHECK", check, Encode4Bit(check)},
        {"CIRC", circ, Encode4Bit(circ)},
        {"TZBUTTON1_BITMAP", folder, host::EncodeBmp(folder)},
        {"TZBUTTON5_BITMAP", folder, host::EncodeBmp(folder)},
    }};
    bool ok = true;
    for (const Resource& resource : resources) {
        ok = WriteFile(folders[0] + "/" + resource.Name + ".bmp", resource.File) && ok;
        if (folders.size() == 2) {
            ok = WritePreview(resource.Picture, folders[1] + "/" + resource.Name + ".png") && ok;
        }
    }
    return ok ? 0 : 1;
}
