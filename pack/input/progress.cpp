#include "pack/input/progress.h"

#include <cmath>

#include "host/ui/accessible.h"
#include "host/ui/window_api.h"
#include "pack/core/control_data.h"
#include "pack/core/live_record.h"
#include "pack/core/record_field.h"
#include "pack/render/rounding.h"

namespace zova {

namespace {

std::int32_t PercentOf(const TzControlData& data) {
    if (data.Min == data.Max) return 0;
    // 64-bit differences: exact for any 32-bit range.
    const double offset = static_cast<double>(std::int64_t{data.Position} - data.Min);
    const double span = static_cast<double>(std::int64_t{data.Max} - data.Min);
    return RoundHalfEven(std::fabs(offset / span) * 100.0);
}

// Every call, the clamping ones included, sends the notification and repaints, so a value
// outside the range notifies twice. The clamping calls clamp no further: inside a range they
// could not anyway, and with a Min above Max the two would call each other without end.
void ApplyPosition(host::Handle handle, std::int32_t value, bool clamp) {
    TzControlData* data = LiveRecord(handle);
    if (data == nullptr) return;
    data->Position = value;
    if (clamp && value < data->Min) {
        ApplyPosition(handle, data->Min, false);
        if ((data = LiveRecord(handle)) == nullptr) return;
    }
    if (clamp && data->Max < data->Position) {
        ApplyPosition(handle, data->Max, false);
        if ((data = LiveRecord(handle)) == nullptr) return;
    }
    data->Percent = PercentOf(*data);
    if (host::Control* control = host::ControlFromHandle(handle)) {
        host::NotifyAccess(*control, host::AccessChange::Value);
    }
    // Watchers of the message may destroy the control.
    host::SendMessage(handle, TZ_POSITION_CHANGED, static_cast<std::uint32_t>(data->Position), 0);
    if (host::Control* control = host::ControlFromHandle(handle)) control->Invalidate();
}

}  // namespace

std::int32_t GetPosition(host::Control& control) {
    return ReadRecordField(control, &TzControlData::Position);
}

std::int32_t GetPercent(host::Control& control) {
    return ReadRecordField(control, &TzControlData::Percent);
}

std::int32_t GetMax(host::Control& control) {
    return ReadRecordField(control, &TzControlData::Max);
}

std::int32_t GetMin(host::Control& control) {
    return ReadRecordField(control, &TzControlData::Min);
}

}  // namespace zova

using namespace zova;

void SetPosition(host::Control& control, std::int32_t value) {
    if (GetControlData(control) != nullptr) ApplyPosition(control.GetHandle(), value, true);
}
