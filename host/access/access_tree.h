#pragma once
// The shape of the accessibility tree: the application at the root, its shown forms below it,
// each control's shown child controls below the control, and a list box's rows (and its scroll
// bar while it shows one) below the list.
//
// An object is named by an AccessRef (a control's handle, and a row for a list box's rows), so
// a reference a client keeps to a destroyed control simply stops resolving. Positions are in
// screen pixels: the host's pixels at the backend's factor (Backend::Scale), by the one rounding
// rule of host/gfx/device_scale.h.

#include <cstdint>
#include <optional>
#include <vector>

#include "host/gfx/device_scale.h"
#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"
#include "host/ui/application.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// Names one object of the tree: the application, a control, or a part of a list box.
struct AccessRef {
    static constexpr std::int32_t kScrollBar = -2;  // Row of a list box's scroll bar

    Handle ControlHandle = 0;  // 0: the application
    // A row of the list box ControlHandle names, its scroll bar (kScrollBar), or -1: the control
    std::int32_t Row = -1;
    bool IsApplication() const { return ControlHandle == 0; }
    // A part of a control (a row, a scroll bar) rather than the control itself.
    bool IsPart() const { return Row != -1; }
    friend bool operator==(const AccessRef&, const AccessRef&) = default;
};

// The tree over an application's forms and controls, read from them whenever it is asked.
class AccessTree {
  public:
    // The tree of app, which must outlive it.
    explicit AccessTree(Application& app) : app_(&app) {}

    // The application at the root.
    Application& App() const { return *app_; }
    // The control of a control or row reference that still exists; null for the application
    // and for anything gone (a destroyed control, a row beyond the list's end).
    Control* ControlOf(AccessRef ref) const;
    bool Exists(AccessRef ref) const { return ref.IsApplication() || ControlOf(ref) != nullptr; }

    // Navigation, empty or -1 for an object that does not exist (and the application's parent).
    std::optional<AccessRef> Parent(AccessRef ref) const;
    std::vector<AccessRef> Children(AccessRef ref) const;
    std::int32_t IndexInParent(AccessRef ref) const;

    // Where the object lies on the screen (empty for the application and what is not shown).
    Rect ScreenExtents(AccessRef ref) const;
    // The deepest shown object under a screen point, searched from within (its own extents
    // included); none when the point is outside it.
    std::optional<AccessRef> ObjectAt(AccessRef within, Point screen) const;
    // Between host and screen pixels: the backend's factor now (it may change while running).
    DeviceScale Screen() const { return DeviceScale(app_->GetBackend().Scale()); }

  private:
    Application* app_;
};

}  // namespace host

ZOVA_PUBLIC_END
