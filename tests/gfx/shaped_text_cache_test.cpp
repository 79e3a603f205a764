// A layout asked for again comes from the cache and is drawn again without a single allocation,
// the cache keeps a layout apart for every width that changes it, and long texts keep it within
// its bytes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "host/gfx/bitmap.h"
#include "host/gfx/shaped_text.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "tests/gfx/text_picture_support.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every allocation of this test program is counted.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace host {
namespace {

TEST(ShapedTextCache, ACachedLayoutAndItsRepaintAllocateNothing) {
    const Font font = host_test::DejaVu11();
    struct Case {
        const char* Text;
        std::uint32_t Flags;
        std::int64_t Width;
    };
    const Case cases[] = {
        {"&Caption of a button", DT_SINGLELINE | DT_VCENTER | DT_CENTER, 75},
        {"Words wrap onto lines in the box", DT_WORDBREAK | DT_CENTER, 60},
        {"\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 \U0001F44D\U0001F3FD",
         DT_SINGLELINE | DT_END_ELLIPSIS, 40},
    };
    for (const Case& c : cases) {
        const long fresh = allocations.load();
        const std::int64_t first = ShapeText(font, c.Text, c.Flags, c.Width).WidestLine();
        EXPECT_GT(allocations.load(), fresh) << "the count counts: the first layout allocates";
        const long before = allocations.load();
        const std::int64_t again = ShapeText(font, c.Text, c.Flags, c.Width).WidestLine();
        EXPECT_EQ(allocations.load(), before) << c.Text;
        EXPECT_EQ(again, first);
        // A caption drawn again, as a button repaints it, once its glyphs are rasterised.
        Bitmap bitmap(75, 25);
        const auto draw = [&] {
            Rect r{0, 0, static_cast<std::int32_t>(c.Width), 25};
            DrawTextOnBitmap(bitmap, bitmap.Bounds(), font, c.Text, r, c.Flags);
        };
        draw();
        const long beforeRepaint = allocations.load();
        draw();
        EXPECT_EQ(allocations.load(), beforeRepaint) << "repainting " << c.Text;
    }
}

TEST(ShapedTextCache, EachWidthThatChangesTheLinesHasItsOwnLayout) {
    const Font font = host_test::DejaVu11();
    const char* text = "Save as new file";
    const std::size_t wide = ShapeText(font, text, DT_WORDBREAK, 200).Lines.size();
    const std::size_t narrow = ShapeText(font, text, DT_WORDBREAK, 30).Lines.size();
    EXPECT_EQ(wide, 1u);
    EXPECT_GT(narrow, 1u);
    // Without breaking or ellipses the width changes nothing, and one layout serves all.
    EXPECT_EQ(&ShapeText(font, text, DT_SINGLELINE, 10),
              &ShapeText(font, text, DT_SINGLELINE, 500));
}

TEST(ShapedTextCache, LongTextsKeepTheCacheWithinItsBytes) {
    const Font font = host_test::DejaVu11();
    std::string text(20000, 'x');
    for (int i = 0; i < 40; ++i) {
        text[static_cast<std::size_t>(i)] = 'a';  // a new text each time, as typing makes
        const ShapedText& shaped = ShapeText(font, text, DT_SINGLELINE | DT_NOPREFIX);
        EXPECT_EQ(shaped.Advances.size(), text.size());
        EXPECT_LE(ShapedTextCacheBytes(), kShapedTextCacheBytes + 4 * 1024 * 1024);
    }
    // The last one stays, whatever it takes.
    EXPECT_GT(ShapedTextCacheBytes(), 0u);
}

}  // namespace
}  // namespace host
