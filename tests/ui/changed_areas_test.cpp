// The areas a paint round presents: every repainted pixel is in one of them, parts inside or
// beside each other are joined, parts far apart are not, and there are never too many.
#include "host/ui/changed_areas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

bool Covered(const std::vector<Rect>& areas, std::int32_t x, std::int32_t y) {
    for (const Rect& area : areas) {
        if (area.Contains(x, y)) return true;
    }
    return false;
}

std::int64_t Pixels(const std::vector<Rect>& areas) {
    std::int64_t pixels = 0;
    for (const Rect& area : areas) pixels += std::int64_t{area.Width()} * area.Height();
    return pixels;
}

TEST(ChangedAreas, CoverEveryPartJoiningOnlyWhatCostsNoPixels) {
    struct Case {
        const char* Name;
        std::vector<Rect> Parts;
        std::vector<Rect> Areas;
    };
    const Case cases[] = {
        {"nothing", {{}, {5, 5, 5, 9}}, {}},
        {"a child inside its parent", {{0, 0, 100, 80}, {10, 10, 30, 20}}, {{0, 0, 100, 80}}},
        {"the child first", {{10, 10, 30, 20}, {0, 0, 100, 80}}, {{0, 0, 100, 80}}},
        {"two halves of a box", {{0, 0, 50, 40}, {50, 0, 100, 40}}, {{0, 0, 100, 40}}},
        {"far apart",
         {{0, 0, 10, 10}, {900, 700, 910, 710}},
         {{0, 0, 10, 10}, {900, 700, 910, 710}}},
        {"overlapping corners", {{0, 0, 10, 10}, {5, 5, 15, 15}}, {{0, 0, 10, 10}, {5, 5, 15, 15}}},
        {"a third one joins the two",
         {{0, 0, 10, 10}, {20, 0, 30, 10}, {0, 0, 30, 10}},
         {{0, 0, 30, 10}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangedAreas(c.Parts), c.Areas) << c.Name;
    }
}

TEST(ChangedAreas, ManyScatteredPartsBecomeAFewAreasThatStillCoverThem) {
    std::vector<Rect> parts;
    for (std::int32_t i = 0; i < 30; ++i) {
        const std::int32_t x = (i * 37) % 300, y = (i * 53) % 200;
        parts.push_back(Rect{x, y, x + 4, y + 3});
    }
    const std::vector<Rect> areas = ChangedAreas(parts);
    EXPECT_LE(areas.size(), kMaxChangedAreas);
    for (const Rect& part : parts) {
        for (std::int32_t y = part.Top; y < part.Bottom; ++y) {
            for (std::int32_t x = part.Left; x < part.Right; ++x) {
                ASSERT_TRUE(Covered(areas, x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_LT(Pixels(areas), 300 * 200 / 2);  // far less than the box around them all
}

}  // namespace
}  // namespace host::test
