/*
 * Builds a form's tab order from its control tree and moves the focus along it. The order is
 * collected afresh for a move, so controls shown, hidden or disabled since are accounted for.
 */
#include "host/ui/navigation.h"

#include <algorithm>

namespace host {
namespace {

// A hidden or disabled child is skipped with its whole subtree.
void CollectTabStops(const Control& parent, std::vector<Control*>& out) {
    for (Control* child : parent.Children()) {
        if (child->IsDestroyed() || !child->Visible() || !child->Enabled()) continue;
        if (child->TabStop()) out.push_back(child);
        CollectTabStops(*child, out);
    }
}

}  // namespace

std::vector<Control*> Form::TabOrder() const {
    std::vector<Control*> order;
    CollectTabStops(*this, order);
    // The walk yields parents before their children, so sorting restores creation order across
    // containers.
    std::sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->CreationSerial() < b->CreationSerial();
    });
    return order;
}

void MoveFocus(Form& form, bool forward) {
    const std::vector<Control*> order = form.TabOrder();
    if (order.empty()) return;
    const Control* focused = form.FocusedControl();
    // This is the wrap-round target, kept when the search finds nothing: with serials 3, 5, 8 and
    // the focus on 8, forward goes to 3.
    Control* target = forward ? order.front() : order.back();
    if (focused != nullptr) {
        const std::uint64_t at = focused->CreationSerial();
        if (forward) {
            const auto next = std::find_if(order.begin(), order.end(), [at](const Control* c) {
                return c->CreationSerial() > at;
            });
            if (next != order.end()) target = *next;
        } else {
            const auto previous =
                std::find_if(order.rbegin(), order.rend(),
                             [at](const Control* c) { return c->CreationSerial() < at; });
            if (previous != order.rend()) target = *previous;
        }
    }
    target->SetFocus();
}

}  // namespace host
