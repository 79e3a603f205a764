// Every caption of both forms, and the edit box's first text, fits the room its control gives
// it in the default face: measured no wider than the room, and drawn there without an ellipsis.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "pack/core/control_data.h"
#include "pack/render/caption.h"
#include "pack/style/style.h"
#include "pack/style/style_file.h"
#include "tests/demo/demo_fixture_support.h"

namespace demo::test {
namespace {

// Pixels kept free between a button's frame and its caption on either side.
constexpr std::int32_t kButtonMargin = 2;
// Pixels between an edit box's edge and its text.
constexpr std::int32_t kEditMargin = 1;
// Where a check box's and a radio button's caption start beyond the box (see the painters).
constexpr std::int32_t kCheckBoxSize = 13;
constexpr std::int32_t kCheckBoxGap = 3;
constexpr std::int32_t kRadioGap = 2;
// A panel's frame caption keeps clear of the rounded corner at each end.
constexpr std::int32_t kPanelCaptionIndent = 5;

struct CaptionRoom {
    std::string Name;  // the caption, for the failure message
    std::int32_t Room = 0;
    bool Ellipsis = false;  // whether the control draws a cut caption with "..."
};

// The width the control's painter leaves its caption; nullopt for a control without one.
std::optional<CaptionRoom> RoomOf(host::Control& control) {
    if (control.Caption().empty()) return std::nullopt;
    const std::int32_t width = control.ClientRect().Width();
    if (control.ClassName() == "EDIT") {
        return CaptionRoom{control.Caption(), width - kEditMargin, false};
    }
    const TzControlData* data = zova::GetControlData(control);
    if (!data) return std::nullopt;
    switch (data->Kind) {
        case ckButton:
            return CaptionRoom{control.Caption(), width - 2 * kButtonMargin, true};
        case ckCheckBox:
            return CaptionRoom{control.Caption(),
                               width - kCheckBoxSize - data->GlyphSpacing - kCheckBoxGap, true};
        case ckRadioButton:
            return CaptionRoom{control.Caption(),
                               width - data->CircleSize - data->GlyphSpacing - kRadioGap, true};
        case ckPanel:
            return CaptionRoom{control.Caption(),
                               width - data->CornerSize - data->BorderWidth - kPanelCaptionIndent,
                               true};
        default:
            return std::nullopt;
    }
}

// The caption drawn in a box of exactly its room, with and without the ellipsis rule.
host::Bitmap DrawnInRoom(const std::string& text, const host::Font& font, std::int32_t room,
                         bool ellipsis) {
    const std::int32_t height = host::GetTextMetrics(font).Height + 4;
    host::Bitmap bitmap(room, height);
    bitmap.Fill(0xFFFFFF);
    host::Rect r{0, 0, room, height};
    std::uint32_t flags = CaptionDrawFlags(zova::kCaptionAlignLeft, false);
    if (!ellipsis) flags &= ~host::DT_END_ELLIPSIS;
    host::DrawTextOnBitmap(bitmap, r, font, text, r, flags);
    return bitmap;
}

class DemoCaptionTest : public DemoTest {
  protected:
    // Checks every caption of both forms as they stand.
    void ExpectEveryCaptionFits() {
        std::vector<host::Control*> controls(main.Controls.begin(), main.Controls.end());
        controls.push_back(second.GlyphButton);
        std::int32_t checked = 0;
        for (host::Control* control : controls) {
            const std::optional<CaptionRoom> room = RoomOf(*control);
            if (!room) continue;
            ++checked;
            const host::Font& font = control->GetFont();
            EXPECT_EQ(font.Face, host::Font{}.Face) << room->Name;
            const std::int32_t width = host::MeasureText(font, room->Name).Width;
            EXPECT_LE(width, room->Room) << '"' << room->Name << "\" is " << width
                                         << " pixels wide in a room of " << room->Room;
            if (room->Ellipsis) {
                EXPECT_EQ(DrawnInRoom(room->Name, font, room->Room, true),
                          DrawnInRoom(room->Name, font, room->Room, false))
                    << '"' << room->Name << "\" is drawn cut";
            }
        }
        // The panels, buttons, check boxes, radio buttons and the edit box of both forms.
        EXPECT_EQ(checked, 21);
    }
};

TEST_F(DemoCaptionTest, EveryCaptionOfBothFormsFitsItsRoomInTheDefaultFace) {
    ExpectEveryCaptionFits();
}

TEST_F(DemoCaptionTest, EveryCaptionStillFitsInEachSampleStyle) {
    for (const char* name : {"blue", "warm", "steel"}) {
        SCOPED_TRACE(name);
        const std::string file = std::string(ZOVA_SOURCE_DIR) + "/styles/" + name + ".tzs";
        ASSERT_TRUE(SaveLoadStyle(*main.Style, file, false));
        ApplyStyle(*main.Style);
        Settle();
        ExpectEveryCaptionFits();
    }
}

}  // namespace
}  // namespace demo::test
