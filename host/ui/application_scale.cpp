// The application's factor: the density every form's back buffer is drawn at, and how a change
// of it reaches the forms and their controls.
#include <cmath>
#include <vector>

#include "host/gfx/device_scale.h"
#include "host/ui/application.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

constexpr double kDotsPerInchAtOne = 96.0;

void CollectDescendants(const Control& control, std::vector<Handle>& handles) {
    for (const Control* child : control.Children()) {
        handles.push_back(child->GetHandle());
        CollectDescendants(*child, handles);
    }
}

}  // namespace

double Application::Scale() const {
    return backend_->Scale();
}

// Handles, not pointers: a handler may destroy controls or forms while the messages go round.
void Application::SetScale(double factor) {
    if (ClampedScale(factor) == Scale()) return;
    backend_->SetScale(factor);
    const auto dpi = static_cast<std::uint32_t>(std::lround(kDotsPerInchAtOne * Scale()));
    std::vector<Handle> forms;
    for (const Form* form : formList_) forms.push_back(form->GetHandle());
    for (const Handle handle : forms) {
        auto* form = static_cast<Form*>(ControlFromHandle(handle));
        if (form == nullptr) continue;
        form->MatchBackBuffer();
        form->Invalidate();
        std::vector<Handle> controls;
        CollectDescendants(*form, controls);
        SendMessage(handle, WM_DPICHANGED, dpi | (dpi << 16), 0);
        for (const Handle control : controls) {
            SendMessage(control, WM_DPICHANGED_AFTERPARENT, 0, 0);
        }
    }
}

}  // namespace host
