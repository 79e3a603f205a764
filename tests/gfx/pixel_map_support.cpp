/*
 * Turns bitmaps into text pictures, compares them, and builds or scans bitmaps with known
 * contents. MatchesMap compares the text, while SamePicture compares the bitmaps and makes text
 * only once they differ. Both end in Mismatch, which saves the actual bitmap as a PNG and puts the
 * two maps into the failure message. The scanning helpers read pixels row by row and report a
 * bounding box or a list of positions.
 */
#include "tests/gfx/pixel_map_support.h"

#include <filesystem>

#include "host/gfx/bmp.h"

namespace host_test {

// A vector filled at run time, so initialisers of globals in other source files must not rely on
// it; test bodies run late enough.
const Legend kInkLegend{{kWhite, '.'}, {kInk, '#'}, {kGuard, 'g'}};

std::string PixelMap(const host::Bitmap& bitmap, const Legend& legend) {
    std::string map;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        if (y > 0) map += '\n';
        for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
            char c = '?';
            for (const auto& [color, symbol] : legend) {
                // The search does not stop at a match, so if a legend lists a colour twice, the
                // later symbol wins.
                if (bitmap.GetPixel(x, y) == color) c = symbol;
            }
            map += c;
        }
    }
    return map;
}

namespace {

// The name becomes the file name, so it must be valid as one, and checks that share a name share a
// picture file.
testing::AssertionResult Mismatch(const host::Bitmap& actual, const std::string& actualMap,
                                  const std::string& expectedMap, std::string_view name) {
    const std::filesystem::path folder = ZOVA_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (std::string(name) + ".png")).string();
    host::WritePng(actual, path);
    return testing::AssertionFailure()
           << name << " differs (actual picture: " << path << ")\nactual:\n"
           << actualMap << "\nexpected:\n"
           << expectedMap;
}

}  // namespace

// Since text is compared, a '?' in expected matches any colour the legend lacks.
testing::AssertionResult MatchesMap(const host::Bitmap& bitmap, const std::string& expected,
                                    const Legend& legend, std::string_view name) {
    const std::string actual = PixelMap(bitmap, legend);
    if (actual == expected) return testing::AssertionSuccess();
    return Mismatch(bitmap, actual, expected, name);
}

// The legend affects only the message, not the verdict: with an empty legend, differing bitmaps
// still fail, though both maps show nothing but '?'.
testing::AssertionResult SamePicture(const host::Bitmap& actual, const host::Bitmap& expected,
                                     const Legend& legend, std::string_view name) {
    if (actual == expected) return testing::AssertionSuccess();
    return Mismatch(actual, PixelMap(actual, legend), PixelMap(expected, legend), name);
}

// Puts no newline after the last row, just as PixelMap does; "ab" and "cd" give "ab\ncd".
std::string Rows(std::initializer_list<std::string_view> rows) {
    std::string map;
    for (const std::string_view row : rows) {
        if (!map.empty()) map += '\n';
        map += row;
    }
    return map;
}

host::Bitmap FilledBitmap(std::int32_t width, std::int32_t height, host::Color color) {
    host::Bitmap bitmap(width, height);
    bitmap.Fill(color);
    return bitmap;
}

host::Bitmap NumberedBitmap(std::int32_t width, std::int32_t height) {
    host::Bitmap bitmap(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) bitmap.SetPixel(x, y, NumberedColor(x, y));
    }
    return bitmap;
}

// Appended piece by piece: GCC 12 misreads "(" + std::string, inlined, as an overlapping copy
// (-Wrestrict) in optimised builds.
std::string PixelName(std::int32_t x, std::int32_t y) {
    std::string name = "(";
    name += std::to_string(x);
    name += ',';
    name += std::to_string(y);
    name += ')';
    return name;
}

std::string BrokenGuard(const host::Bitmap& bitmap, host::Rect inner, host::Color guard) {
    std::string broken;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
            // Pixels inside inner are passed over whatever their colour. Outside it, damage at (0,
            // 0) and (9, 0) reads "(0,0)(9,0)", in row order.
            if (inner.Contains(x, y) || bitmap.GetPixel(x, y) == guard) continue;
            broken += PixelName(x, y);
        }
    }
    return broken;
}

// One differing pixel at (4, 2) gives {4, 2, 5, 3}; with none, the default Rect is returned
// untouched.
host::Rect InkBox(const host::Bitmap& bitmap, host::Color background) {
    host::Rect box;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.GetPixel(x, y) != background) {
                box = host::UnionRect(box, host::Rect{x, y, x + 1, y + 1});
            }
        }
    }
    return box;
}

}  // namespace host_test
