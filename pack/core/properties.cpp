#include "pack/core/properties.h"

#include "pack/core/control_data.h"
#include "pack/core/record_field.h"

namespace zova {

namespace {

// Stores value when it differs; true when it stored.
template <class T>
bool StoreWhenDifferent(T& field, T value) {
    // The result tells the caller whether follow-up work, such as setting Dirty, is due.
    if (field == value) return false;
    field = value;
    return true;
}

// The plain "store when different" setter.
template <class T>
void Write(host::Control& control, T TzControlData::*field, T value) {
    if (TzControlData* data = GetControlData(control)) StoreWhenDifferent(data->*field, value);
}

// "When different: store, set Dirty".
template <class T>
void WriteShaping(host::Control& control, T TzControlData::*field, T value) {
    TzControlData* data = GetControlData(control);
    // The null test must come first, since && stops there before data->*field is touched.
    if (data != nullptr && StoreWhenDifferent(data->*field, value)) data->Dirty = 1;
}

// The templates above deduce T from the field and from the value, so a plain bool beside a
// std::uint8_t field would give two different types and not compile.
std::uint8_t Byte(bool value) {
    return value ? 1 : 0;
}

}  // namespace

bool GetShowCaption(host::Control& control) {
    return ReadRecordField(control, &TzControlData::ShowCaption) != 0;
}
void SetShowCaption(host::Control& control, bool value) {
    Write(control, &TzControlData::ShowCaption, Byte(value));
}
bool GetTextShadow(host::Control& control) {
    return ReadRecordField(control, &TzControlData::TextShadow) != 0;
}
void SetGlyphLayout(host::Control& control, std::uint8_t value) {
    Write(control, &TzControlData::GlyphLayout, value);
}
void SetHotTrack(host::Control& control, bool value) {
    Write(control, &TzControlData::HotTrack, Byte(value));
}
void SetShowFocusRect(host::Control& control, bool value) {
    Write(control, &TzControlData::ShowFocusRect, Byte(value));
}

std::uint8_t GetGradientKind(host::Control& control) {
    return ReadRecordField(control, &TzControlData::GradientKind);
}
void SetGradientKind(host::Control& control, std::uint8_t value) {
    WriteShaping(control, &TzControlData::GradientKind, value);
}

// The record keeps ownership, so the pointer is good as long as the record holds that bitmap.
// Changes made through it pass no setter here and leave Dirty as it is.
host::Bitmap* GetGlyph(host::Control& control) {
    TzControlData* data = GetControlData(control);
    return data != nullptr ? data->Glyph.get() : nullptr;
}
TzColorScheme* GetScheme(host::Control& control) {
    TzControlData* data = GetControlData(control);
    return data != nullptr ? data->Scheme.get() : nullptr;
}
bool GetPressInset(host::Control& control) {
    return ReadRecordField(control, &TzControlData::PressInset) != 0;
}

bool GetSmooth(host::Control& control) {
    return ReadRecordField(control, &TzControlData::Smooth) != 0;
}
void SetSmooth(host::Control& control, bool value) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr || !StoreWhenDifferent(data->Smooth, Byte(value))) return;
    // Turning Smooth off later does not bring GradientFill back. A progress bar loses it here too,
    // so to have both there, set Smooth first and GradientFill after.
    if (value) data->GradientFill = 0;
    data->Dirty = 1;
}
void SetGradientFill(host::Control& control, bool value) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr || data->GradientFill == Byte(value)) return;
    // A smooth frame is drawn over a flat inside, so only a progress bar may have both.
    const bool allowed = data->Smooth == 0 || data->Kind == ckProgressBar;
    // On a panel with Smooth 1, a request for true stores 0; with Smooth 0, or on a progress bar,
    // it stores 1.
    data->GradientFill = allowed ? Byte(value) : 0;
    data->Dirty = 1;
}

std::int32_t GetCornerSize(host::Control& control) {
    return ReadRecordField(control, &TzControlData::CornerSize);
}
void SetCornerSize(host::Control& control, std::int32_t value) {
    if (value >= 0) WriteShaping(control, &TzControlData::CornerSize, value);
}

host::Color GetOuterColor(host::Control& control) {
    return ReadRecordField(control, &TzControlData::OuterColor);
}
void SetOuterColor(host::Control& control, host::Color value) {
    WriteShaping(control, &TzControlData::OuterColor, value);
}

std::uint8_t GetCaptionPlacement(host::Control& control) {
    return ReadRecordField(control, &TzControlData::CaptionPlacement);
}
void SetCaptionPlacement(host::Control& control, std::uint8_t value) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr) return;
    // Read before the store overwrites it, because the test needs both ends of the move. From 0 to
    // 5 or from 5 to 0 sets Dirty, from 5 to 7 just stores, and 7 to 7 does neither.
    const std::uint8_t old = data->CaptionPlacement;
    if (StoreWhenDifferent(data->CaptionPlacement, value) && (old == 0 || value == 0)) {
        data->Dirty = 1;
    }
}

host::Color GetFrameColor(host::Control& control) {
    return ReadRecordField(control, &TzControlData::FrameColor);
}
std::int32_t GetBorderWidth(host::Control& control) {
    return ReadRecordField(control, &TzControlData::BorderWidth);
}
host::Color GetCaptionShadowColor(host::Control& control) {
    return ReadRecordField(control, &TzControlData::CaptionShadowColor);
}
void SetGlyphTransparentColor(host::Control& control, host::Color value) {
    Write(control, &TzControlData::GlyphTransparentColor, value);
}

std::uint8_t GetBorderLines(host::Control& control) {
    return ReadRecordField(control, &TzControlData::BorderLines);
}
void SetBorderLines(host::Control& control, std::uint8_t value) {
    // The bits are stored unmasked: 0x03 asks for top and bottom, and bits above kBorderLinesAll
    // are kept as given.
    Write(control, &TzControlData::BorderLines, value);
}
host::Color GetBorderLineColor(host::Control& control) {
    return ReadRecordField(control, &TzControlData::BorderLineColor);
}

bool GetVertical(host::Control& control) {
    return ReadRecordField(control, &TzControlData::Vertical) != 0;
}
void SetVertical(host::Control& control, bool value) {
    Write(control, &TzControlData::Vertical, Byte(value));
}
bool GetShowPercent(host::Control& control) {
    return ReadRecordField(control, &TzControlData::ShowPercent) != 0;
}
void SetShowPercent(host::Control& control, bool value) {
    Write(control, &TzControlData::ShowPercent, Byte(value));
}

bool GetShowGrip(host::Control& control) {
    return ReadRecordField(control, &TzControlData::ShowGrip) != 0;
}
bool GetGripHorizontal(host::Control& control) {
    return ReadRecordField(control, &TzControlData::GripHorizontal) != 0;
}
void SetGripHorizontal(host::Control& control, bool value) {
    // Goes through WriteShaping, unlike SetVertical and SetShowPercent above, so turning the grip
    // marks the cached backgrounds for a rebuild.
    WriteShaping(control, &TzControlData::GripHorizontal, Byte(value));
}

}  // namespace zova
