// ApplyStyle on a splitter: the host's splitter adopted by the pack keeps its font.

#include "tests/pack/style/style_apply_fixture.h"

namespace {

TEST_F(StyleApplyTest, SplitterTakesTheSplitterSchemeAndSpeedOnly) {
    host::Control& splitter = NewTzSplitter(form, 0, 0, 2);
    const host::Font before = splitter.GetFont();
    const TzControlData& data = ApplyTo(splitter);
    EXPECT_EQ(splitter.GetFont(), before);
    EXPECT_EQ(data.Scheme->NormalStartColor, 0x00000033u);
    EXPECT_EQ(data.Scheme->Owner, splitter.GetHandle());
    EXPECT_EQ(data.AnimSpeed, 3);
    EXPECT_EQ(data.Dirty, 1);
}

}  // namespace
