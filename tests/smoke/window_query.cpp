/*
 * Answers questions about other programs' windows through Xlib. Each public function opens its own
 * display connection and closes it on return, so calls share no state. An empty optional means
 * failure with the reason in *error, while 0 is an ordinary answer. IsAbove climbs from each
 * window to its top-level ancestor and compares the places of the two in the root's child list.
 */
#include "tests/smoke/window_query.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace smoke {
namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

DisplayPtr Open(std::string* error) {
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) *error = "cannot open the X display";
    return display;
}

// The children of a window, bottom first; with parent set to its parent.
std::vector<Window> Children(Display* display, Window window, Window& parent) {
    Window root = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    parent = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return {};
    std::vector<Window> list(children, children + count);
    // Xlib allocated the array, so it is freed here once copied; with no children the pointer
    // stays null.
    if (children != nullptr) XFree(children);
    return list;
}

// The child of the root that holds the window; 0 for a window that is not there.
Window TopLevel(Display* display, Window window) {
    const Window root = XDefaultRootWindow(display);
    // Climbs parent by parent. Under a window manager that goes client, frame, root, and the frame
    // is returned. The root itself has parent 0, which ends the loop.
    for (Window at = window; at != 0;) {
        Window parent = 0;
        Children(display, at, parent);
        if (parent == root) return at;
        at = parent;
    }
    return 0;
}

}  // namespace

std::optional<std::uint64_t> TransientFor(std::uint64_t window, std::string* error) {
    const DisplayPtr display = Open(error);
    if (!display) return std::nullopt;
    Window owner = 0;
    // A zero status means the property is not set, which is reported as 0 and not as a failure.
    if (XGetTransientForHint(display.get(), window, &owner) == 0) return 0;
    return owner;
}

std::optional<bool> IsAbove(std::uint64_t upper, std::uint64_t lower, std::string* error) {
    const DisplayPtr display = Open(error);
    if (!display) return std::nullopt;
    Window none = 0;
    const std::vector<Window> stack =
        Children(display.get(), XDefaultRootWindow(display.get()), none);
    const auto place = [&](std::uint64_t window) {
        return std::find(stack.begin(), stack.end(), TopLevel(display.get(), window));
    };
    const auto upperAt = place(upper);
    const auto lowerAt = place(lower);
    // TopLevel's 0 is never in the stack, so it ends up here as well.
    if (upperAt == stack.end() || lowerAt == stack.end()) {
        *error = "a window is not on the screen";
        return std::nullopt;
    }
    // Later in the list is nearer the front. Two windows in one frame share a place, which gives
    // false.
    return upperAt > lowerAt;
}

std::optional<std::uint64_t> KeyboardFocus(std::string* error) {
    const DisplayPtr display = Open(error);
    if (!display) return std::nullopt;
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display.get(), &focus, &revertTo);
    return focus;
}

}  // namespace smoke
