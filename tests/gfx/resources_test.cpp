// The embedded bitmap resources: found by exact name, stored at the depth the program expects,
// and holding the pictures the painters rely on.
#include "host/gfx/resources.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "host/gfx/embedded_resources.h"
#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

constexpr Color kMagenta = MakeRgb(0xFF, 0x00, 0xFF);
constexpr Color kBlack = MakeRgb(0, 0, 0);
const host_test::Legend kLegend{{kMagenta, '.'}, {kBlack, '#'}};

using MarkRows = std::array<std::vector<int>, 8>;  // black columns of each row, top first

// The 8 x 8 map of a mark given by its black columns per row.
std::string MarkMap(const MarkRows& rows) {
    // Column numbers must be 0 to 7, as they index the eight-dot row directly. Row 3 of the check,
    // {1, 5, 6, 7}, becomes ".#...###".
    std::string map;
    for (const std::vector<int>& columns : rows) {
        if (!map.empty()) map += '\n';
        std::string row(8, '.');
        for (int x : columns) row[static_cast<std::size_t>(x)] = '#';
        map += row;
    }
    return map;
}

// The comparison is on the whole name and minds case. The result points into the table that
// EmbeddedResources() hands out, or is null when no entry matches.
const EmbeddedResource* FindResource(const std::string& name) {
    for (const EmbeddedResource& resource : EmbeddedResources()) {
        if (name == resource.Name) return &resource;
    }
    return nullptr;
}

int StoredBitsPerPixel(const EmbeddedResource& resource) {
    // In a .bmp file the 14-byte file header is followed by the info header, whose bit count
    // starts at its byte 14, hence 28. The low byte is enough for depths up to 32. Data too short
    // to reach it gives 0, which matches no expected depth.
    return resource.Size > 28 ? resource.Data[28] : 0;
}

TEST(BitmapResources, CheckAndCircAreTheBlackMarksOnMagentaStoredAtFourBits) {
    const MarkRows check = {
        {{}, {7}, {6, 7}, {1, 5, 6, 7}, {1, 2, 4, 5, 6}, {1, 2, 3, 4, 5}, {2, 3, 4}, {3}}};
    const MarkRows circ = {
        {{}, {2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {2, 3, 4}, {}, {}}};
    for (const auto& [name, rows] : {std::pair{"CHECK", check}, std::pair{"CIRC", circ}}) {
        SCOPED_TRACE(name);
        const Bitmap mark = LoadBitmapResource(name);
        ASSERT_EQ(mark.Width(), 8);
        ASSERT_EQ(mark.Height(), 8);
        EXPECT_TRUE(
            host_test::MatchesMap(mark, MarkMap(rows), kLegend, std::string("resource_") + name));
        // A missing entry stops the test here, before the pointer is dereferenced.
        ASSERT_NE(FindResource(name), nullptr);
        EXPECT_EQ(StoredBitsPerPixel(*FindResource(name)), 4);
    }
}

TEST(BitmapResources, FolderGlyphsAreSixteenSquareAt24BitsWithAMagentaKeyAround) {
    const Bitmap first = LoadBitmapResource("TZBUTTON1_BITMAP");
    for (const char* name : {"TZBUTTON1_BITMAP", "TZBUTTON5_BITMAP"}) {
        SCOPED_TRACE(name);
        const Bitmap glyph = LoadBitmapResource(name);
        ASSERT_EQ(glyph.Width(), 16);
        ASSERT_EQ(glyph.Height(), 16);
        for (const auto& [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}}) {
            EXPECT_EQ(glyph.GetPixel(x, y), kMagenta) << "corner " << x << ", " << y;
        }
        EXPECT_NE(glyph.GetPixel(8, 10), kMagenta);  // the folder itself
        // Comparing with the first glyph in both rounds shows that the two names carry the same
        // picture.
        EXPECT_EQ(glyph, first);
        ASSERT_NE(FindResource(name), nullptr);
        EXPECT_EQ(StoredBitsPerPixel(*FindResource(name)), 24);
    }
}

TEST(BitmapResources, AnUnknownOrInexactNameGivesAnEmptyBitmap) {
    // The near misses cover lower case, an added extension, a cut-off name and one letter too
    // many; a lookup by prefix or without case would find a bitmap for some of them.
    for (const char* name : {"", "check", "CHECK.bmp", "CHEC", "CHECKS", "TZBUTTON2_BITMAP"}) {
        EXPECT_TRUE(LoadBitmapResource(name).IsEmpty()) << '"' << name << '"';
    }
}

}  // namespace
}  // namespace host
