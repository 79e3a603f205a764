#pragma once
// A style whose every field differs from the defaults and from every control's own values.

#include <memory>

#include "host/gfx/font.h"
#include "pack/core/color_scheme.h"
#include "pack/core/control_data.h"
#include "pack/style/style.h"
#include "tests/pack/pack_fixture.h"

class StyleApplyTest : public PackFixture {
  protected:
    StyleApplyTest() {
        zova::SetNormalStartColor(*style->ControlScheme, 0x00000011);
        zova::SetHotEndColor(*style->ControlScheme, 0x00000022);
        zova::SetNormalStartColor(*style->SplitterScheme, 0x00000033);
        style->ShowFocusRect = 0;
        style->HotTrack = 1;
        style->PressInset = 0;
        style->TextShadow = 0;
        style->MarkColor = 0x00000044;
        style->AnimSpeed = 3;
        style->PanelColor = 0x00000055;
        style->PanelFrameColor = 0x00000066;
        style->PanelOuterColor = 0x00000077;
        style->Font.Face = "DejaVu Sans";
        style->Font.Height = -13;
        style->Font.Weight = host::FW_BOLD;
        style->Font.FontColor = 0x00000088;
    }

    // Applies the style to one freshly registered control, its record clean before.
    TzControlData& ApplyTo(host::Control& control) {
        RegisterControl(*style, control);
        TzControlData& data = Record(control);
        data.Dirty = 0;
        ApplyStyle(*style);
        return data;
    }

    std::unique_ptr<TzStyle> style = NewTzStyle();
};
