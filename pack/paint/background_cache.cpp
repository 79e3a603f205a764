// RebuildBackgrounds for the kinds whose cache is gradients (and the check box frame, the radio
// circle and the splitter grip on top); the panel's frame picture is in panel_background.cpp.
#include "pack/paint/background_cache.h"

#include <memory>
#include <optional>
#include <utility>

#include "host/gfx/canvas.h"
#include "host/gfx/region.h"
#include "pack/core/control_data.h"
#include "pack/render/gradient.h"
#include "pack/render/ornaments.h"

namespace zova {

namespace {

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
host::Bitmap& Renew(std::unique_ptr<host::Bitmap>& slot, std::int32_t width, std::int32_t height) {
    if (slot == nullptr) slot = std::make_unique<host::Bitmap>();
    slot->Resize(width, height);
    return *slot;
}

void FillGradient(host::Bitmap& bitmap, GradientPair pair, std::uint8_t kind,
                  const host::Region* region = nullptr) {
    DrawGradient(bitmap, bitmap.Bounds(), pair.Start, pair.End, kind, region);
}

// The grip sits in the middle of the bar, centred across it (a dot is 3 pixels wide).
void DrawSplitterGrip(const TzControlData& data, host::Bitmap& bitmap) {
    if (data.ShowGrip == 0) return;
    const bool horizontal = data.GripHorizontal != 0;
    const std::int32_t x = horizontal ? bitmap.Width() / 2 : (bitmap.Width() - 3) / 2;
    const std::int32_t y = horizontal ? (bitmap.Height() - 3) / 2 : bitmap.Height() / 2;
    host::Canvas canvas(bitmap);
    DrawGrip(canvas, x, y, horizontal);
}

void RebuildSplitter(TzControlData& data, std::int32_t width, std::int32_t height) {
    if (data.BackNormal == nullptr || data.BackHot == nullptr) return;
    host::Bitmap& normal = Renew(data.BackNormal, width, height);
    FillGradient(normal, NormalPair(*data.Scheme), data.GradientKind);
    DrawSplitterGrip(data, normal);
    host::Bitmap& hot = Renew(data.BackHot, width, height);
    FillGradient(hot, HotPair(*data.Scheme), data.GradientKind);
    DrawSplitterGrip(data, hot);
}

void RebuildButton(TzControlData& data, std::int32_t width, std::int32_t height) {
    const TzColorScheme& scheme = *data.Scheme;
    FillGradient(Renew(data.BackNormal, width, height), NormalPair(scheme), data.GradientKind);
    FillGradient(Renew(data.BackHot, width, height), HotPair(scheme), data.GradientKind);
    FillGradient(Renew(data.BackDown, width, height), DownPair(scheme), data.GradientKind);
}

// The check box's three pictures are redrawn in place, at the size they were made with; the
// normal and hot ones get a one-pixel frame along their outermost ring.
void RedrawCheckBoxPicture(host::Bitmap* bitmap, GradientPair pair,
                           std::optional<host::Color> frame) {
    if (bitmap == nullptr) return;
    FillGradient(*bitmap, pair, gkDiagonalTopLeft);
    if (!frame) return;
    host::Canvas canvas(*bitmap);
    canvas.SetBrushStyle(host::BrushStyle::Clear);
    canvas.SetPenColor(*frame);
    canvas.SetPenWidth(1);
    canvas.Rectangle(bitmap->Bounds());
}

void RebuildCheckBox(TzControlData& data) {
    const TzColorScheme& scheme = *data.Scheme;
    RedrawCheckBoxPicture(data.BackNormal.get(), NormalPair(scheme), scheme.BorderColor);
    RedrawCheckBoxPicture(data.BackHot.get(), HotPair(scheme), scheme.BorderColor);
    RedrawCheckBoxPicture(data.BackDown.get(), DownPair(scheme), std::nullopt);
}

// Each picture is the host colour with the gradient inside the inscribed circle and the
// anti-aliased outline on top.
void RebuildRadioButton(host::Control& control, TzControlData& data) {
    const TzColorScheme& scheme = *data.Scheme;
    const std::pair<std::unique_ptr<host::Bitmap>*, GradientPair> pictures[] = {
        {&data.BackNormal, NormalPair(scheme)},
        {&data.BackHot, HotPair(scheme)},
        {&data.BackDown, DownPair(scheme)},
    };
    for (const auto& picture : pictures) Renew(*picture.first, data.CircleSize, data.CircleSize);
    // From the bitmap made, which is empty for a circle size no bitmap can have.
    const host::Region circle = host::Region::Ellipse(data.BackNormal->Bounds());
    for (const auto& [slot, pair] : pictures) {
        host::Bitmap& bitmap = **slot;
        bitmap.Fill(control.GetColor());
        FillGradient(bitmap, pair, gkDiagonalTopLeft, &circle);
        DrawSmoothShape(control, bitmap);
    }
}

}  // namespace

}  // namespace zova

using namespace zova;

void RebuildBackgrounds(host::Control& control) {
    TzControlData* data = GetControlData(control);
    const std::int32_t width = control.Width();
    const std::int32_t height = control.Height();
    if (data == nullptr || data->Scheme == nullptr || width <= 0 || height <= 0) return;
    switch (data->Kind) {
        case ckPanel:
            BuildPanelBackground(control);
            break;
        case ckSplitter:
            RebuildSplitter(*data, width, height);
            break;
        case ckProgressBar:
            FillGradient(Renew(data->BackNormal, width, height), NormalPair(*data->Scheme),
                         data->GradientKind);
            break;
        case ckButton:
            RebuildButton(*data, width, height);
            break;
        case ckCheckBox:
            RebuildCheckBox(*data);
            break;
        case ckRadioButton:
            RebuildRadioButton(control, *data);
            break;
    }
}
