#include "demo/scale_keys.h"

#include <cmath>

#include "host/ui/application.h"
#include "host/ui/messages.h"

namespace demo {
namespace {

// A factor a hair off a quarter counts as that quarter.
constexpr double kSlack = 1e-9;

// The quarter after or before scale (a factor between quarters goes to the nearer one that
// way).
double NextQuarter(double scale, bool up) {
    const double quarters = scale * 4.0;
    return up ? (std::floor(quarters + kSlack) + 1.0) / 4.0
              : (std::ceil(quarters - kSlack) - 1.0) / 4.0;
}

bool ChangeScale(host::Application& app, std::uint32_t key) {
    switch (key) {
        case host::VK_OEM_PLUS:
        case host::VK_ADD:
            app.SetScale(NextQuarter(app.Scale(), true));
            return true;
        case host::VK_OEM_MINUS:
        case host::VK_SUBTRACT:
            app.SetScale(NextQuarter(app.Scale(), false));
            return true;
        case '0':
        case host::VK_NUMPAD0:
            app.SetScale(app.GetBackend().DesktopScale());
            return true;
        default:
            return false;
    }
}

}  // namespace

void AddScaleKeys(host::Form& form) {
    host::Application& app = form.GetApplication();
    form.OnShortcut = [&app](std::uint32_t key) { return ChangeScale(app, key); };
}

}  // namespace demo
