// The splitter painter: the hover mix of its two cached looks, the rebuild when only its height
// changed, and the opaque copy.

#include <cstdint>

#include "tests/pack/paint/paint_support.h"

namespace {

using render_test::SamePicture;

class SplitterPainterTest : public paint_test::PaintFixture {
  protected:
    SplitterPainterTest() : splitter(NewTzSplitter(form, 0, 0, 2)) {
        splitter.SetBounds({20, 0, 25, 226});
        Paint(splitter);  // builds the cache
    }

    host::Control& splitter;
};

// Halves go to the even neighbour.
std::uint8_t Mean(std::uint8_t a, std::uint8_t b) {
    const int sum = a + b;
    return static_cast<std::uint8_t>(sum / 2 + (sum % 2 != 0 && (sum / 2) % 2 != 0 ? 1 : 0));
}

TEST_F(SplitterPainterTest, HoverLevelMixesTheHotLookIntoTheNormalOne) {
    TzControlData& data = Record(splitter);
    data.HoverLevel = 0;
    EXPECT_TRUE(SamePicture(Paint(splitter), *data.BackNormal, "splitter_hover0"));
    data.HoverLevel = 100;
    EXPECT_TRUE(SamePicture(Paint(splitter), *data.BackHot, "splitter_hover100"));
    data.HoverLevel = 50;
    host::Bitmap half(5, 226);
    for (std::int32_t y = 0; y < 226; ++y) {
        for (std::int32_t x = 0; x < 5; ++x) {
            const host::Color n = data.BackNormal->GetPixel(x, y);
            const host::Color h = data.BackHot->GetPixel(x, y);
            half.SetPixel(x, y,
                          host::MakeRgb(Mean(host::RedOf(n), host::RedOf(h)),
                                        Mean(host::GreenOf(n), host::GreenOf(h)),
                                        Mean(host::BlueOf(n), host::BlueOf(h))));
        }
    }
    EXPECT_TRUE(SamePicture(Paint(splitter), half, "splitter_hover50"));
}

TEST_F(SplitterPainterTest, ANewHeightRebuildsTheCacheEvenWhenTheRecordIsNotDirty) {
    // Bounds stored without a size message, so nothing marks the record.
    splitter.SetBoundsDirect({20, 0, 25, 100});
    ASSERT_EQ(Record(splitter).Dirty, 0);
    Paint(splitter);
    EXPECT_EQ(Record(splitter).BackNormal->Height(), 100);
    splitter.SetBoundsDirect({20, 0, 28, 100});
    Paint(splitter);
    EXPECT_EQ(Record(splitter).BackNormal->Width(), 5);
}

TEST_F(SplitterPainterTest, IsCopiedOpaquelyEvenWhenTransparent) {
    splitter.SetTransparent(true);
    EXPECT_TRUE(SamePicture(Shown(splitter), *Record(splitter).BackNormal, "splitter_opaque"));
}

}  // namespace
