#pragma once
// Reading one field of a control's record through the control, for the pack's getters.

#include "host/ui/control.h"
#include "pack/core/control_data.h"

namespace zova {

// The field's value, or the type's zero for a control without a record.
template <class T>
T ReadRecordField(host::Control& control, T TzControlData::*field) {
    const TzControlData* data = GetControlData(control);
    return data != nullptr ? data->*field : T{};
}

}  // namespace zova
