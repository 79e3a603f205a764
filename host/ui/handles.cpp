#include "host/ui/handles.h"

#include <unordered_map>

#include "host/ui/window_api.h"

namespace host {
namespace {

struct HandleTable {
    std::unordered_map<Handle, Control*> Controls;
    Handle Next = 1;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Handle RegisterHandle(Control& control) {
    HandleTable& table = Table();
    // The counter would need four billion controls in one run to come round; should it ever,
    // it skips 0 and every value still in use.
    while (table.Next == 0 || table.Controls.contains(table.Next)) ++table.Next;
    const Handle handle = table.Next++;
    table.Controls.emplace(handle, &control);
    return handle;
}

void UnregisterHandle(Handle handle) {
    Table().Controls.erase(handle);
}

Control* ControlFromHandle(Handle handle) {
    const auto& controls = Table().Controls;
    const auto found = controls.find(handle);
    return found == controls.end() ? nullptr : found->second;
}

}  // namespace host
