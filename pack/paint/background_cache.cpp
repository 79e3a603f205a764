// RebuildBackgrounds for the kinds whose cache is gradients (and the check box frame, the radio
// circle and the splitter grip on top); the panel's frame picture is in panel_background.cpp.
// Every picture is made at the device pixels of what it shows (device_frame.h).
#include "pack/paint/background_cache.h"

#include <memory>
#include <optional>
#include <utility>

#include "host/gfx/canvas.h"
#include "host/gfx/region.h"
#include "pack/core/control_data.h"
#include "pack/paint/cache_fit.h"
#include "pack/paint/picture.h"
#include "pack/render/gradient.h"
#include "pack/render/ornaments.h"

namespace zova {

namespace {

constexpr std::int32_t kBoxSize = 13;
constexpr std::int32_t kBoxLeft = 2;
constexpr std::int32_t kCircleLeft = 2;

struct GradientPair {
    host::Color Start;
    host::Color End;
};

GradientPair NormalPair(const TzColorScheme& s) {
    return {s.NormalStartColor, s.NormalEndColor};
}
GradientPair HotPair(const TzColorScheme& s) {
    return {s.HotStartColor, s.HotEndColor};
}
GradientPair DownPair(const TzColorScheme& s) {
    return {s.DownStartColor, s.DownEndColor};
}

// The picture made anew, all black, in the old one's storage where that fits (a resize by a few
// pixels), so that a rebuild never holds two.
host::Bitmap& Renew(std::unique_ptr<host::Bitmap>& slot, host::Size size) {
    if (slot == nullptr) slot = std::make_unique<host::Bitmap>();
    slot->Resize(size.Width, size.Height);
    return *slot;
}

host::Size SizeOf(host::Rect r) {
    return host::Size{r.Width(), r.Height()};
}

void FillGradient(host::Bitmap& bitmap, GradientPair pair, std::uint8_t kind,
                  const host::Region* region = nullptr) {
    DrawGradient(bitmap, bitmap.Bounds(), pair.Start, pair.End, kind, region);
}

// The grip sits in the middle of the bar, centred across it (a dot is 3 pixels wide).
void DrawSplitterGrip(const TzControlData& data, const TzDeviceFrame& frame, host::Size size,
                      host::Bitmap& bitmap) {
    if (data.ShowGrip == 0) return;
    const bool horizontal = data.GripHorizontal != 0;
    const std::int32_t dot = frame.Fixed(3);
    const std::int32_t x = horizontal ? frame.HalfOf(size.Width) : frame.HalfOf(size.Width - dot);
    const std::int32_t y = horizontal ? frame.HalfOf(size.Height - dot) : frame.HalfOf(size.Height);
    host::Canvas canvas = frame.CanvasOver(bitmap, host::Point{});
    DrawGripOfUnit(canvas, x, y, horizontal, frame.Unit);
}

void RebuildSplitter(TzControlData& data, const TzDeviceFrame& frame, host::Size size) {
    if (data.BackNormal == nullptr || data.BackHot == nullptr) return;
    const host::Size pixels = SizeOf(frame.Pixels(host::RectOfSize(size.Width, size.Height)));
    host::Bitmap& normal = Renew(data.BackNormal, pixels);
    FillGradient(normal, NormalPair(*data.Scheme), data.GradientKind);
    DrawSplitterGrip(data, frame, size, normal);
    host::Bitmap& hot = Renew(data.BackHot, pixels);
    FillGradient(hot, HotPair(*data.Scheme), data.GradientKind);
    DrawSplitterGrip(data, frame, size, hot);
}

void RebuildButton(TzControlData& data, host::Size pixels) {
    const TzColorScheme& scheme = *data.Scheme;
    FillGradient(Renew(data.BackNormal, pixels), NormalPair(scheme), data.GradientKind);
    FillGradient(Renew(data.BackHot, pixels), HotPair(scheme), data.GradientKind);
    FillGradient(Renew(data.BackDown, pixels), DownPair(scheme), data.GradientKind);
}

// The check box's three pictures are redrawn in place, at the size they were made with (the
// box's device size); the normal and hot ones get a one-pixel frame along their outermost ring.
void RedrawCheckBoxPicture(host::Bitmap* bitmap, GradientPair pair,
                           std::optional<host::Color> frameColor, const TzDeviceFrame& frame,
                           host::Rect box) {
    if (bitmap == nullptr) return;
    FillGradient(*bitmap, pair, gkDiagonalTopLeft);
    if (!frameColor) return;
    host::Canvas canvas = frame.CanvasOver(*bitmap, host::Point{box.Left, box.Top});
    canvas.SetBrushStyle(host::BrushStyle::Clear);
    canvas.SetPenColor(*frameColor);
    canvas.SetPenWidth(frame.Unit);
    // Inside the box whatever the pen's width at the device.
    canvas.GetPen().Style = host::PenStyle::InsideFrame;
    canvas.Rectangle(host::RectOfSize(box.Width(), box.Height()));
}

void RebuildCheckBox(host::Control& control, TzControlData& data, const TzDeviceFrame& frame) {
    const TzColorScheme& scheme = *data.Scheme;
    const host::Rect box = CheckBoxRect(frame, control.Height());
    // The box's device size, whatever the control's: 13 x 13 at factor 1, as they were made.
    const host::Size pixels = SizeOf(frame.Pixels(box));
    for (auto* slot : {&data.BackNormal, &data.BackHot, &data.BackDown}) {
        if (*slot != nullptr &&
            ((*slot)->Width() != pixels.Width || (*slot)->Height() != pixels.Height)) {
            Renew(*slot, pixels);
        }
    }
    RedrawCheckBoxPicture(data.BackNormal.get(), NormalPair(scheme), scheme.BorderColor, frame,
                          box);
    RedrawCheckBoxPicture(data.BackHot.get(), HotPair(scheme), scheme.BorderColor, frame, box);
    RedrawCheckBoxPicture(data.BackDown.get(), DownPair(scheme), std::nullopt, frame, box);
}

// Each picture is the host colour with the gradient inside the inscribed circle and the
// anti-aliased outline on top.
void RebuildRadioButton(host::Control& control, TzControlData& data, const TzDeviceFrame& frame) {
    const TzColorScheme& scheme = *data.Scheme;
    const std::pair<std::unique_ptr<host::Bitmap>*, GradientPair> pictures[] = {
        {&data.BackNormal, NormalPair(scheme)},
        {&data.BackHot, HotPair(scheme)},
        {&data.BackDown, DownPair(scheme)},
    };
    const host::Size pixels = SizeOf(
        frame.Pixels(RadioCircleRect(frame, control.Height(), BoundedLength(data.CircleSize))));
    for (const auto& picture : pictures) Renew(*picture.first, pixels);
    // From the bitmap made, which is empty for a circle size no bitmap can have.
    const host::Region circle = host::Region::Ellipse(data.BackNormal->Bounds());
    for (const auto& [slot, pair] : pictures) {
        host::Bitmap& bitmap = **slot;
        bitmap.SetDensity(frame.Scale.Factor());
        bitmap.Fill(control.GetColor());
        FillGradient(bitmap, pair, gkDiagonalTopLeft, &circle);
        DrawSmoothShape(control, bitmap);
    }
}

// The device size the kind's pictures have in frame (the panel's and the splitter's too).
host::Size FittingSize(host::Control& control, const TzControlData& data,
                       const TzDeviceFrame& frame) {
    switch (data.Kind) {
        case ckCheckBox:
            return SizeOf(frame.Pixels(CheckBoxRect(frame, control.Height())));
        case ckRadioButton:
            return SizeOf(frame.Pixels(
                RadioCircleRect(frame, control.Height(), BoundedLength(data.CircleSize))));
        default:
            return SizeOf(frame.Pixels(host::RectOfSize(control.Width(), control.Height())));
    }
}

}  // namespace

void RebuildBackgroundsIn(host::Control& control, const TzDeviceFrame& frame) {
    TzControlData* data = GetControlData(control);
    const host::Size size{control.Width(), control.Height()};
    if (data == nullptr || data->Scheme == nullptr || size.Width <= 0 || size.Height <= 0) return;
    const host::Size pixels = SizeOf(frame.Pixels(host::RectOfSize(size.Width, size.Height)));
    switch (data->Kind) {
        case ckPanel:
            BuildPanelBackgroundIn(control, frame);
            break;
        case ckSplitter:
            RebuildSplitter(*data, frame, size);
            break;
        case ckProgressBar:
            FillGradient(Renew(data->BackNormal, pixels), NormalPair(*data->Scheme),
                         data->GradientKind);
            break;
        case ckButton:
            RebuildButton(*data, pixels);
            break;
        case ckCheckBox:
            RebuildCheckBox(control, *data, frame);
            break;
        case ckRadioButton:
            RebuildRadioButton(control, *data, frame);
            break;
    }
}

void RefitBackgrounds(host::Control& control, const TzDeviceFrame& frame) {
    if (frame.Scale.IsOne() && FormFrame(control).Scale.IsOne()) return;
    TzControlData* data = GetControlData(control);
    if (data == nullptr || data->Scheme == nullptr) return;
    const host::Bitmap* picture =
        data->Kind == ckPanel ? data->PanelBack.get() : data->BackNormal.get();
    if (picture == nullptr) return;
    const host::Size wanted = FittingSize(control, *data, frame);
    if (picture->Width() != wanted.Width || picture->Height() != wanted.Height) {
        RebuildBackgroundsIn(control, frame);
    }
}

host::Rect CheckBoxRect(const TzDeviceFrame& frame, std::int32_t height) {
    const std::int32_t size = frame.Fixed(kBoxSize);
    // (height - 13) div 2 taken down to an even number (as 2 * ((height - 13) div 4)), so boxes
    // of neighbouring heights line up.
    const std::int32_t top = frame.Fixed(2) * ((height - size) / frame.Fixed(4));
    const std::int32_t left = frame.Fixed(kBoxLeft);
    return host::Rect{left, top, left + size, top + size};
}

host::Rect RadioCircleRect(const TzDeviceFrame& frame, std::int32_t height, std::int32_t size) {
    const std::int32_t top = frame.HalfOf(height - size);
    const std::int32_t left = frame.Fixed(kCircleLeft);
    return host::Rect{left, top, left + size, top + size};
}

}  // namespace zova

using namespace zova;

void RebuildBackgrounds(host::Control& control) {
    RebuildBackgroundsIn(control, FormFrame(control));
}
