#include "host/ui/window_api.h"

namespace host {
namespace {

// A system-wide setting, as on the desktop: it outlives any one application.
std::uint32_t doubleClickTimeMs = 500;

}  // namespace

std::uint32_t GetDoubleClickTime() {
    return doubleClickTimeMs;
}

void SetDoubleClickTime(std::uint32_t ms) {
    doubleClickTimeMs = ms;
}

}  // namespace host
