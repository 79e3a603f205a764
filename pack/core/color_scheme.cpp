#include "pack/core/color_scheme.h"

#include "host/gfx/system_colors.h"
#include "host/ui/window_api.h"
#include "pack/core/control_data.h"

namespace zova {

namespace {

// Stores value when it differs, and marks the owner Dirty when the colour shapes a background.
void StoreColor(TzColorScheme& scheme, host::Color TzColorScheme::*field, host::Color value,
                bool shapesBackground) {
    // Setting the same colour again must not cost a rebuild of the backgrounds.
    if (scheme.*field == value) return;
    scheme.*field = value;
    if (shapesBackground) MarkOwnerDirty(scheme);
}

}  // namespace

void SetDownStartColor(TzColorScheme& scheme, host::Color value) {
    StoreColor(scheme, &TzColorScheme::DownStartColor, value, true);
}
void SetDownEndColor(TzColorScheme& scheme, host::Color value) {
    StoreColor(scheme, &TzColorScheme::DownEndColor, value, true);
}
void SetHotTextColor(TzColorScheme& scheme, host::Color value) {
    StoreColor(scheme, &TzColorScheme::HotTextColor, value, false);
}
void SetBorderColor(TzColorScheme& scheme, host::Color value) {
    StoreColor(scheme, &TzColorScheme::BorderColor, value, true);
}
void SetShadowColor(TzColorScheme& scheme, host::Color value) {
    StoreColor(scheme, &TzColorScheme::ShadowColor, value, false);
}
void SetNormalStartColor(TzColorScheme& scheme, host::Color value) {
    StoreColor(scheme, &TzColorScheme::NormalStartColor, value, true);
}
void SetNormalEndColor(TzColorScheme& scheme, host::Color value) {
    StoreColor(scheme, &TzColorScheme::NormalEndColor, value, true);
}
void SetHotStartColor(TzColorScheme& scheme, host::Color value) {
    StoreColor(scheme, &TzColorScheme::HotStartColor, value, true);
}
void SetHotEndColor(TzColorScheme& scheme, host::Color value) {
    StoreColor(scheme, &TzColorScheme::HotEndColor, value, true);
}

void MarkOwnerDirty(const TzColorScheme& scheme) {
    // The style's schemes have no owner; they never need the window layer.
    if (scheme.Owner == 0) return;
    host::Control* owner = host::ControlFromHandle(scheme.Owner);
    if (owner == nullptr) return;
    if (TzControlData* data = GetControlData(*owner)) data->Dirty = 1;
}

}  // namespace zova

using namespace zova;

std::unique_ptr<TzColorScheme> NewTzColorScheme(host::Handle owner) {
    auto scheme = std::make_unique<TzColorScheme>();
    scheme->Owner = owner;
    return scheme;
}

std::unique_ptr<TzColorScheme> NewTzSplitterColorScheme(host::Handle owner) {
    auto scheme = NewTzColorScheme(owner);
    // Stored directly: nothing else holds this scheme yet, so there is no record to mark.
    scheme->NormalStartColor = host::SystemColor(host::COLOR_BTNFACE);
    scheme->NormalEndColor = host::SystemColor(host::COLOR_BTNFACE);
    return scheme;
}

void CopyScheme(const TzColorScheme& source, TzColorScheme& target) {
    // The assignment below copies the whole struct, Owner included, so the target's handle is
    // saved first and put back after. Without that, later changes to target would mark the
    // source's control Dirty.
    const host::Handle owner = target.Owner;
    target = source;
    target.Owner = owner;
}
