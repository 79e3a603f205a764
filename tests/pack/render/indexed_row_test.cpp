// The row painter behind the radius gradients: marks of where each index begins, expanded to
// pixels from a palette, on every instruction-set path this processor runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "pack/render/indexed_row.h"
#include "tests/pack/render/render_support.h"

namespace {

struct Mark {
    std::size_t At;
    std::uint16_t Index;
};

// What the row must hold: pixel i has the palette colour of the greatest index marked at or
// before it, the last mark on a pixel standing.
std::vector<std::uint8_t> Expected(std::size_t count, std::uint16_t first,
                                   const std::vector<Mark>& marks,
                                   const std::vector<std::uint32_t>& colours) {
    std::vector<std::uint16_t> on(count, 0);
    on[0] = first;
    for (const Mark& mark : marks) on[mark.At] = mark.Index;
    std::vector<std::uint8_t> pixels;
    std::uint16_t index = 0;
    for (std::size_t i = 0; i < count; ++i) {
        index = std::max(index, on[i]);
        for (int shift = 0; shift < 24; shift += 8) {
            pixels.push_back(static_cast<std::uint8_t>(colours[index] >> shift));
        }
    }
    return pixels;
}

// Marks from pixel 1 on, a gap apart on average (several may fall on one pixel); each raises
// the index by 1 or 2.
std::vector<Mark> RandomMarks(std::mt19937& random, std::size_t count, double gap,
                              std::uint16_t first, std::size_t colours) {
    std::vector<Mark> marks;
    std::exponential_distribution<double> step(1.0 / gap);
    std::uint16_t index = first;
    for (double at = 1 + step(random); at < static_cast<double>(count); at += step(random)) {
        index = static_cast<std::uint16_t>(index + 1 + random() % 2);
        if (index >= colours) break;
        marks.push_back({static_cast<std::size_t>(at), index});
    }
    return marks;
}

// Rows of many lengths, one after another on one row object (so that a row must leave no mark
// behind for the next), with steps from sparse (long runs) to dense (several indexes on one
// pixel, and blocks spanning more indexes than a register of the palette holds), and, for a
// row that promises narrow spans, at most one step a pixel. Each row is written between guard
// bytes that must stay.
class IndexedRow : public render_test::OnEachSimdPath {};

TEST_P(IndexedRow, PaintsTheGreatestIndexMarkedSoFar) {
    std::mt19937 random(7);
    zova::TzIndexedPalette palette;
    std::vector<std::uint32_t> colours;
    for (std::uint32_t i = 0; i < 1500; ++i) {
        const std::uint32_t colour = (i * 2654435761u) & 0xFFFFFFu;
        palette.Add(static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                    static_cast<std::uint8_t>(colour));
        colours.push_back(colour);
    }
    constexpr std::uint8_t kGuard = 0xA5;
    for (const zova::TzIndexedSpan span : {zova::TzIndexedSpan::Any, zova::TzIndexedSpan::Narrow}) {
        SCOPED_TRACE(testing::Message() << "span " << static_cast<int>(span));
        zova::TzIndexedRow row(2000, span);
        for (const std::size_t count :
             {1, 2, 15, 16, 17, 31, 33, 63, 64, 65, 100, 191, 1999, 2000, 47, 3}) {
            for (const double gap : {40.0, 4.0, 1.0, 0.3}) {
                const bool narrow = span == zova::TzIndexedSpan::Narrow;
                const auto first = static_cast<std::uint16_t>(random() % 100);
                std::vector<Mark> marks = RandomMarks(random, count, gap, first, colours.size());
                if (narrow) {  // one step a pixel, each one index up
                    marks.erase(
                        std::unique(marks.begin(), marks.end(),
                                    [](const Mark& a, const Mark& b) { return a.At == b.At; }),
                        marks.end());
                    for (std::size_t i = 0; i < marks.size(); ++i) {
                        marks[i].Index = static_cast<std::uint16_t>(first + 1 + i);
                    }
                }
                row.Start(count, first);
                for (const Mark& mark : marks) row.Mark(mark.At, mark.Index);
                std::vector<std::uint8_t> out(3 * count + 2, kGuard);
                row.Paint(out.data() + 1, palette);
                const std::vector<std::uint8_t> want = Expected(count, first, marks, colours);
                ASSERT_TRUE(std::equal(want.begin(), want.end(), out.begin() + 1))
                    << count << " pixels, gap " << gap;
                ASSERT_EQ(out.front(), kGuard);
                ASSERT_EQ(out.back(), kGuard) << count << " pixels, gap " << gap;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, IndexedRow, render_test::EverySimdPath(),
                         render_test::SimdPathTestName);

TEST(IndexedPalette, ReversedHoldsTheColoursLastFirst) {
    zova::TzIndexedPalette palette;
    palette.Add(1, 2, 3);
    palette.Add(4, 5, 6);
    const zova::TzIndexedPalette reversed = palette.Reversed();
    ASSERT_EQ(reversed.Size(), 2u);
    EXPECT_EQ(*reversed.Window(0), 0x040506u);
    EXPECT_EQ(*reversed.Window(1), 0x010203u);
}

}  // namespace
