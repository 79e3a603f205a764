/*
 * Passes news about controls to the current application's access observer, and provides the key
 * press and the fixed traits that controls' owners can use. Both notify functions look the
 * observer up at every call and do nothing without one. A replaced text is cut down to the single
 * stretch that differs before it is told.
 */
#include "host/ui/accessible.h"

#include <algorithm>

#include "host/ui/application.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

AccessObserver* CurrentObserver() {
    const Application* app = Application::Current();
    return app != nullptr ? app->GetAccessObserver() : nullptr;
}

class RoleTraits : public AccessibleTraits {
  public:
    RoleTraits(AccessRole role, std::uint32_t states) : role_(role), states_(states) {}
    AccessRole Role(const Control&) const override { return role_; }
    std::uint32_t States(const Control&) const override { return states_; }

  private:
    AccessRole role_;
    std::uint32_t states_;
};

}  // namespace

bool PressAsSpace(Control& control) {
    constexpr std::uint32_t kKeyDownBits = 1;         // pressed once, not a repeat
    constexpr std::uint32_t kKeyUpBits = 0xC0000001;  // previous state down, being released
    if (control.IsDestroyed() || !control.VisibleInForm() || !control.EnabledInForm()) return false;
    // Taken before the first message, because the key-down handler may destroy the control; the
    // key-up then needs no access to it.
    const Handle target = control.GetHandle();
    SendMessage(target, WM_KEYDOWN, VK_SPACE, kKeyDownBits);
    SendMessage(target, WM_KEYUP, VK_SPACE, kKeyUpBits);
    return true;
}

std::shared_ptr<const AccessibleTraits> MakeRoleTraits(AccessRole role, std::uint32_t states) {
    return std::make_shared<RoleTraits>(role, states);
}

void NotifyAccess(Control& control, AccessChange change) {
    if (AccessObserver* observer = CurrentObserver()) observer->ControlChanged(control, change);
}

void NotifyAccessTextReplaced(Control& control, std::u32string_view before,
                              std::u32string_view after) {
    AccessObserver* observer = CurrentObserver();
    if (observer == nullptr) return;
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t start = 0;
    while (start < shorter && before[start] == after[start]) ++start;
    std::size_t end = 0;
    // The common end must not overlap the common start. From "aa" to "aaa" start is 2, which
    // leaves no room for an end, so one "a" is added at offset 2. From "abcd" to "abXd" start is 2
    // and end 1: "c" goes, "X" comes.
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    const std::u32string_view removed = before.substr(start, before.size() - start - end);
    const std::u32string_view added = after.substr(start, after.size() - start - end);
    const Handle self = control.GetHandle();
    if (!removed.empty()) observer->TextChanged(control, false, start, removed);
    // The observer may have destroyed the control while hearing of the removal, so the handle must
    // still lead to this same control.
    if (!added.empty() && ControlFromHandle(self) == &control) {
        observer->TextChanged(control, true, start, added);
    }
}

}  // namespace host
