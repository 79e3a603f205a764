// Colour schemes: the presets, which setters mark the owner Dirty, and CopyScheme.

#include <cstdint>

#include "pack/controls/controls.h"
#include "pack/core/color_scheme.h"
#include "pack/core/control_data.h"
#include "tests/pack/pack_fixture.h"

namespace {

// Pairs a setter with a pointer to the member it writes, so that one loop can write and read back
// any colour by the same row.
struct SetterCase {
    const char* Name;
    void (*Set)(TzColorScheme& scheme, host::Color value);
    host::Color TzColorScheme::*Field;
    bool MarksOwner;
};

const SetterCase kSetters[] = {
    {"DownStartColor", zova::SetDownStartColor, &TzColorScheme::DownStartColor, true},
    {"DownEndColor", zova::SetDownEndColor, &TzColorScheme::DownEndColor, true},
    {"HotTextColor", zova::SetHotTextColor, &TzColorScheme::HotTextColor, false},
    {"BorderColor", zova::SetBorderColor, &TzColorScheme::BorderColor, true},
    {"ShadowColor", zova::SetShadowColor, &TzColorScheme::ShadowColor, false},
    {"NormalStartColor", zova::SetNormalStartColor, &TzColorScheme::NormalStartColor, true},
    {"NormalEndColor", zova::SetNormalEndColor, &TzColorScheme::NormalEndColor, true},
    {"HotStartColor", zova::SetHotStartColor, &TzColorScheme::HotStartColor, true},
    {"HotEndColor", zova::SetHotEndColor, &TzColorScheme::HotEndColor, true},
};

TEST(ColorSchemeTest, PresetsHoldTheDefaultColours) {
    const auto scheme = NewTzColorScheme(0);
    EXPECT_EQ(scheme->DownStartColor, 0x00C6CFD6u);
    EXPECT_EQ(scheme->DownEndColor, 0x00EBF3F7u);
    EXPECT_EQ(scheme->HotTextColor, 0x00FF0000u);
    EXPECT_EQ(scheme->BorderColor, 0x00808080u);
    EXPECT_EQ(scheme->ShadowColor, 0x00FFFFFFu);
    EXPECT_EQ(scheme->NormalStartColor, 0x00FFFFFFu);
    EXPECT_EQ(scheme->NormalEndColor, 0x00D1BEAFu);
    EXPECT_EQ(scheme->HotStartColor, 0x00FFFFFFu);
    EXPECT_EQ(scheme->HotEndColor, 0x00BE9476u);
    EXPECT_EQ(scheme->Owner, 0u);

    const auto splitter = NewTzSplitterColorScheme(42);
    // The splitter preset is described as the plain preset with three changes, so a difference in
    // any other colour fails the loop below.
    TzColorScheme expected = *scheme;
    expected.NormalStartColor = 0x8000000F;
    expected.NormalEndColor = 0x8000000F;
    expected.Owner = 42;
    for (const SetterCase& c : kSetters) EXPECT_EQ((*splitter).*c.Field, expected.*c.Field);
    EXPECT_EQ(splitter->Owner, 42u);
}

using OwnedSchemeTest = PackFixture;

TEST_F(OwnedSchemeTest, SettersStoreChangesAndMarkTheOwnerForBackgroundColoursOnly) {
    host::Control& button = NewTzButton(form, "OK");
    TzControlData& data = Record(button);
    TzColorScheme& scheme = *data.Scheme;
    for (const SetterCase& c : kSetters) {
        SCOPED_TRACE(c.Name);
        const host::Color old = scheme.*c.Field;
        // Reset for every row, because the setter of the previous row may have left it at 1.
        data.Dirty = 0;
        c.Set(scheme, old);
        EXPECT_EQ(data.Dirty, 0) << "the same value changes nothing";
        // This value differs from the preset colours, so the write is a real change; the write
        // before it repeated the stored value and had to leave Dirty at 0.
        c.Set(scheme, 0x00123456);
        EXPECT_EQ(scheme.*c.Field, 0x00123456u);
        EXPECT_EQ(data.Dirty, c.MarksOwner ? 1 : 0);
    }
}

TEST_F(OwnedSchemeTest, MarkingDoesNotInvalidate) {
    host::Control& button = NewTzButton(form, "OK");
    app.ProcessPending();
    ASSERT_FALSE(button.NeedsPaint());
    zova::SetNormalEndColor(*Record(button).Scheme, 0x00010203);
    EXPECT_EQ(Record(button).Dirty, 1);
    EXPECT_FALSE(button.NeedsPaint());
}

TEST_F(OwnedSchemeTest, SchemesWithoutALiveOwnerMarkNothing) {
    auto unowned = NewTzColorScheme(0);
    for (const SetterCase& c : kSetters) c.Set(*unowned, 0x00ABCDEF);
    EXPECT_EQ(unowned->BorderColor, 0x00ABCDEFu);

    // Owned by a control that has gone, or by one that is not a pack control.
    host::Control& gone = NewTzButton(form, "gone");
    auto orphan = NewTzColorScheme(gone.GetHandle());
    gone.Destroy();
    app.ProcessPending();
    zova::SetBorderColor(*orphan, 0x00010101);
    host::Control& plain = host::NewControl(form, "STATIC", host::WS_CHILD);
    auto foreign = NewTzColorScheme(plain.GetHandle());
    zova::SetBorderColor(*foreign, 0x00010101);
    EXPECT_EQ(zova::GetControlData(plain), nullptr);
}

TEST_F(OwnedSchemeTest, CopySchemeCopiesColoursOnlyAndKeepsTheTargetsOwner) {
    host::Control& button = NewTzButton(form, "OK");
    TzControlData& data = Record(button);
    auto source = NewTzSplitterColorScheme(0);
    for (const SetterCase& c : kSetters) c.Set(*source, 0x00100000 + (c.MarksOwner ? 1 : 2));
    data.Dirty = 0;
    CopyScheme(*source, *data.Scheme);
    for (const SetterCase& c : kSetters) EXPECT_EQ((*data.Scheme).*c.Field, (*source).*c.Field);
    EXPECT_EQ(data.Scheme->Owner, button.GetHandle());
    EXPECT_EQ(data.Dirty, 0);
    zova::SetHotEndColor(*data.Scheme, 0x00000001);
    EXPECT_EQ(data.Dirty, 1) << "the owner is still marked after a copy";
}

}  // namespace
