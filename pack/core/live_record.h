#pragma once
// Finding a control again after calling out: an event handler, or a handler of a message the
// control sent itself, may have destroyed the control (or closed its form), and with it the
// record. Code that called out keeps the handle and asks here before going on.

#include "host/ui/window_api.h"
#include "pack/core/control_data.h"

namespace zova {

// The record of the control the handle names; null when the control is gone or has no record.
inline TzControlData* LiveRecord(host::Handle handle) {
    host::Control* control = host::ControlFromHandle(handle);
    return control != nullptr ? GetControlData(*control) : nullptr;
}

}  // namespace zova
