/*
 * Draws what a check box and a radio button have in common into the picture in p. PaintCheckBox
 * calls DrawCheckedMark once the box is drawn, then FinishBoxPicture, which ends the paint by
 * putting the picture on the window.
 */
#include "pack/paint/box_painting.h"

#include "host/gfx/resources.h"
#include "pack/paint/caption_font.h"
#include "pack/paint/keyed_stretch.h"
#include "pack/render/caption.h"
#include "pack/render/compositing.h"
#include "pack/render/ornaments.h"

namespace zova {

namespace {

constexpr host::Color kDisabledMarkTint = 0x808080;

}  // namespace

void DrawCheckedMark(TzPicture& p, const host::Control& control, std::string_view resource,
                     host::Point at) {
    if (!control.Checked()) return;
    host::Bitmap mark = host::LoadBitmapResource(resource);
    if (mark.IsEmpty()) return;
    TintGrayBitmap(mark, control.Enabled() ? p.Data.MarkColor : kDisabledMarkTint);
    const host::Rect place{at.X, at.Y, at.X + p.Frame.Fixed(mark.Width()),
                           at.Y + p.Frame.Fixed(mark.Height())};
    // The key is read after tinting because the tint recolours the background as well; a colour
    // taken earlier might no longer match, and the background would be drawn with the mark.
    DrawKeyedScaled(p, mark, mark.GetPixel(0, 0), place);
}

void FinishBoxPicture(TzPicture& p, const host::Control& control, std::int32_t captionLeft) {
    const TzControlData& data = p.Data;
    const host::Rect client = control.ClientRect();
    host::Rect text = client;
    text.Left += captionLeft;
    p.Canvas.SetFont(CaptionFont(control, data));
    if (data.ShowCaption != 0) {
        DrawCaptionTextOffset(p.Canvas, control.Caption(), text,
                              CaptionDrawFlags(kCaptionAlignLeft, false), control.Enabled(),
                              data.TextShadow != 0, data.Scheme->ShadowColor, p.Frame.Unit);
    }
    DrawBorderLinesOfUnit(p.Canvas, client, data.BorderLines, data.BorderLineColor, p.Frame.Unit);
    OutputAndFreeBitmap(p.Picture, p.Window, control.Transparent(), control.GetColor());
    // Drawn straight on the window, so it has to follow the copy, which would cover it. It frames
    // the caption's area even when ShowCaption is 0.
    if (control.Focused() && data.ShowFocusRect != 0) p.Window.DrawFocusRect(text);
}

}  // namespace zova
