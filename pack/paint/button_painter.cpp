// The button: the normal, hot and pressed backgrounds mixed by the fade levels, a rounded
// frame, the caption and an optional glyph beside, above or below it, then the focus rectangle
// around the caption's area, off the glyph, on the window.
#include <algorithm>
#include <optional>

#include "host/gfx/canvas.h"
#include "pack/paint/caption_font.h"
#include "pack/paint/keyed_stretch.h"
#include "pack/paint/painters.h"
#include "pack/paint/picture.h"
#include "pack/render/caption.h"
#include "pack/render/compositing.h"

namespace zova {

namespace {

constexpr std::int32_t kPressInset = 3;
constexpr std::int32_t kCornerSize = 5;
// The glyph keeps this far from the side it sits on when the caption crowds it.
constexpr std::int32_t kGlyphMargin = 3;
// What a disabled glyph is lifted by after greying.
constexpr host::Color kDisabledGlyphTint = 0x404040;
constexpr std::int32_t kFocusInset = 2;

enum GlyphLayout : std::uint8_t {
    kGlyphLeft = 0,
    kGlyphRight = 1,
    kGlyphAbove = 2,
    kGlyphBelow = 3
};

void DrawLooks(TzPicture& p, host::Rect client) {
    const TzControlData& data = p.Data;
    ComposeHoverLook(p, client);
    if (data.PressLevel <= 0) return;
    const std::int32_t inset = data.PressInset != 0 ? p.Frame.Fixed(kPressInset) : 0;
    BlendBitmap(*p.Picture, CachedOrEmpty(data.BackDown),
                p.Frame.Pixels(host::InflateRect(client, -inset, -inset)), data.PressLevel);
}

// The outermost ring in the host colour, then the rounded outline over it: the ring's corner
// pixels outside the curve keep the host colour, which a transparent button lets through.
void DrawFrame(TzPicture& p, const host::Control& control, host::Rect client) {
    host::Canvas& canvas = p.Canvas;
    canvas.SetBrushStyle(host::BrushStyle::Clear);
    canvas.SetPenWidth(p.Frame.Unit);
    // Inside the button whatever the pen's width at the device.
    canvas.GetPen().Style = host::PenStyle::InsideFrame;
    canvas.SetPenColor(control.GetColor());
    canvas.Rectangle(client);
    canvas.SetPenColor(p.Data.Scheme->BorderColor);
    const std::int32_t corner = p.Frame.Fixed(kCornerSize);
    canvas.RoundRect(host::RectOfSize(control.Width(), control.Height()), corner, corner);
}

// The logical size of a glyph: its pixels at its own density (a program may give one drawn
// for a dense screen), in length units.
host::Size GlyphSize(const TzDeviceFrame& frame, const host::Bitmap& glyph) {
    const host::DeviceScale density(glyph.Density());
    return host::Size{frame.Fixed(density.ToLogicalLength(glyph.Width())),
                      frame.Fixed(density.ToLogicalLength(glyph.Height()))};
}

// The caption's rectangle, moved away from the glyph's side by the glyph and the gap, so that
// glyph, gap and centred caption are centred together.
host::Rect TextRect(host::Rect r, std::optional<host::Size> glyph, std::uint8_t layout,
                    std::int32_t spacing) {
    if (!glyph) return r;
    switch (layout) {
        case kGlyphLeft:
            r.Left += glyph->Width + spacing;
            break;
        case kGlyphRight:
            r.Left -= glyph->Width + spacing;
            break;
        case kGlyphAbove:
            r.Top += glyph->Height + spacing;
            break;
        case kGlyphBelow:
            r.Top -= glyph->Height + spacing;
            break;
        default:
            break;
    }
    return r;
}

// The glyph's top-left corner beside the centred caption (caption: its measured size), or
// around the middle of t without one; none for a layout other than 0 to 3.
std::optional<host::Point> GlyphPosition(const TzDeviceFrame& frame, host::Size control,
                                         host::Rect t, host::Size glyph,
                                         std::optional<host::Size> caption, std::uint8_t layout,
                                         std::int32_t s) {
    const auto half = [&frame](std::int32_t length) { return frame.HalfOf(length); };
    const std::int32_t centredX = half(control.Width - glyph.Width);
    const std::int32_t centredY = half(control.Height - glyph.Height);
    const std::int32_t tw = caption ? caption->Width : 0;
    const std::int32_t th = caption ? caption->Height : 0;
    const std::int32_t margin = frame.Fixed(kGlyphMargin);
    switch (layout) {
        case kGlyphLeft:
            if (!caption) return host::Point{half(t.Left + t.Right - s) - glyph.Width, centredY};
            return host::Point{std::max(half(t.Left + t.Right - tw) - s - glyph.Width, margin),
                               centredY};
        case kGlyphRight:
            if (!caption) return host::Point{half(t.Left + t.Right) + s, centredY};
            return host::Point{
                std::min(half(t.Left + t.Right + tw) + s, t.Right - margin - glyph.Width),
                centredY};
        case kGlyphAbove:
            return host::Point{centredX, half(t.Top + t.Bottom - th) - s - glyph.Height};
        case kGlyphBelow:
            return host::Point{centredX, half(t.Top + t.Bottom + th) + s};
        default:
            return std::nullopt;
    }
}

// The colour the glyph's key colour turns into when the glyph is greyed with it, found by
// greying one pixel the same way.
host::Color DisabledKey(host::Color key) {
    host::Bitmap pixel(1, 1);
    pixel.Fill(key);
    TintGrayBitmap(pixel, kDisabledGlyphTint);
    return pixel.GetPixel(0, 0);
}

// The glyph's rectangle beside the caption as P's font measures it; none when the button has
// no glyph or the layout is unknown.
std::optional<host::Rect> GlyphPlace(TzPicture& p, const host::Control& control, host::Rect t) {
    const TzControlData& data = p.Data;
    const host::Bitmap& glyph = CachedOrEmpty(data.Glyph);
    if (glyph.IsEmpty()) return std::nullopt;
    std::optional<host::Size> caption;
    if (data.ShowCaption != 0 && !control.Caption().empty()) {
        caption = p.Canvas.TextExtent(control.Caption());
    }
    const host::Size size = GlyphSize(p.Frame, glyph);
    const std::optional<host::Point> at =
        GlyphPosition(p.Frame, {control.Width(), control.Height()}, t, size, caption,
                      data.GlyphLayout, BoundedLength(data.GlyphSpacing));
    if (!at) return std::nullopt;
    return host::Rect{at->X, at->Y, at->X + size.Width, at->Y + size.Height};
}

void DrawGlyph(TzPicture& p, const host::Control& control, host::Rect place) {
    const TzControlData& data = p.Data;
    host::Bitmap glyph = *data.Glyph;
    host::Color key = data.GlyphTransparentColor;
    if (!control.Enabled()) {
        TintGrayBitmap(glyph, kDisabledGlyphTint);
        key = DisabledKey(key);
    }
    DrawKeyedScaled(p, glyph, key, place);
}

// The focus rectangle frames the caption's area: the text rectangle less 2 pixels on every
// side, kept 2 pixels inside the button and, with a glyph, on the caption's side of it, so
// that it neither leaves the button nor crosses the glyph. Empty (or inverted) when no such
// room is left.
host::Rect FocusRect(const TzDeviceFrame& frame, host::Size control, host::Rect t,
                     std::optional<host::Rect> glyph, std::uint8_t layout) {
    const std::int32_t inset = frame.Fixed(kFocusInset);
    host::Rect r = host::InflateRect(t, -inset, -inset);
    r.Left = std::max(r.Left, inset);
    r.Top = std::max(r.Top, inset);
    r.Right = std::min(r.Right, control.Width - inset);
    r.Bottom = std::min(r.Bottom, control.Height - inset);
    if (glyph) {
        switch (layout) {
            case kGlyphLeft:
                r.Left = std::max(r.Left, glyph->Right);
                break;
            case kGlyphRight:
                r.Right = std::min(r.Right, glyph->Left);
                break;
            case kGlyphAbove:
                r.Top = std::max(r.Top, glyph->Bottom);
                break;
            case kGlyphBelow:
                r.Bottom = std::min(r.Bottom, glyph->Top);
                break;
            default:
                break;
        }
    }
    return r;
}

}  // namespace

}  // namespace zova

using namespace zova;

void PaintButton(host::Control& control, std::uint32_t dc) {
    std::optional<TzPicture> p = BeginPicture(control, dc);
    if (!p) return;
    const TzControlData& data = p->Data;
    const host::Rect client = control.ClientRect();
    DrawLooks(*p, client);
    DrawFrame(*p, control, client);
    const host::Bitmap& glyph = CachedOrEmpty(data.Glyph);
    std::optional<host::Size> glyphSize;
    if (!glyph.IsEmpty()) glyphSize = GlyphSize(p->Frame, glyph);
    const host::Rect t =
        TextRect(client, glyphSize, data.GlyphLayout, BoundedLength(data.GlyphSpacing));
    if (data.ShowCaption != 0) {
        p->Canvas.SetFont(CaptionFont(control, data));
        DrawCaptionTextOffset(p->Canvas, control.Caption(), t,
                              CaptionDrawFlags(kCaptionAlignCenter, false), control.Enabled(),
                              data.TextShadow != 0, data.Scheme->ShadowColor, p->Frame.Unit);
    }
    const std::optional<host::Rect> glyphPlace = GlyphPlace(*p, control, t);
    if (glyphPlace) DrawGlyph(*p, control, *glyphPlace);
    OutputAndFreeBitmap(p->Picture, p->Window, control.Transparent(), control.GetColor());
    if (control.Focused() && data.ShowFocusRect != 0) {
        const host::Rect focus = FocusRect(p->Frame, {control.Width(), control.Height()}, t,
                                           glyphPlace, data.GlyphLayout);
        if (!focus.IsEmpty()) p->Window.DrawFocusRect(focus);
    }
}
